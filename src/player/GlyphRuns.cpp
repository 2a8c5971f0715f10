/*
 * Splits a string into runs by which font has the glyphs, lays the runs out in lines and blends
 * them onto one surface. SplitGlyphRuns decodes the bytes and groups code points into clusters, so
 * that a joined or modified emoji reaches its font whole. RenderTextWithFallback leaves strings
 * without emoji runs to SDL_ttf; for others it measures runs, breaks lines and composes the pieces
 * itself. InkBounds is separate and finds the visible part of a finished surface.
 */
#include "player/GlyphRuns.h"

#include <algorithm>
#include <cmath>

#include "player/TtfLibrary.h"

namespace player {

namespace {

struct CodePoint {
  uint32_t cp;
  size_t start, length;  // bytes in the text
};

// UTF-8 to code points; a byte that does not start a valid sequence is a code point of its
// own (0xFFFD stands for it, its byte is kept).
std::vector<CodePoint> Decode(const std::string& s) {
  std::vector<CodePoint> out;
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the sequence length, 0 for a byte that cannot lead. E2 82 AC
    // has length 3: `cp` starts as 2, becomes 0x82 after the second byte and 0x20AC after the
    // third.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    uint32_t cp = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    bool ok = n > 0 && i + n <= s.size();
    for (size_t k = 1; ok && k < n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      ok = (c >> 6) == 0x2;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Only one byte is consumed on failure, so a valid character right after a broken sequence is
    // still found.
    if (!ok) {
      out.push_back({0xFFFD, i, 1});
      ++i;
      continue;
    }
    out.push_back({cp, i, n});
    i += n;
  }
  return out;
}

// Marks that belong to the code point before them: variation selectors, the keycap,
// skin tones, tag characters.
bool IsModifier(uint32_t cp) {
  return cp == 0xFE0E || cp == 0xFE0F || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
         (cp >= 0xE0020 && cp <= 0xE007F);
}

bool Provides(const TtfLibrary& ttf, TTF_Font* font, uint32_t cp) {
  return font && ttf.GlyphIsProvided32(font, cp) != 0;
}

// Straight-alpha "over" of `src` onto `dst` at (x, y); both ARGB8888.
void Over(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  // Rows and columns outside `dst` are skipped, so `x` and `y` may be negative or the piece may
  // overhang.
  for (int sy = 0; sy < src->h; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= dst->h) continue;
    const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
    auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
    for (int sx = 0; sx < src->w; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= dst->w) continue;
      const Uint32 sp = s[sx], dp = d[dx];
      const float sa = static_cast<float>(sp >> 24) / 255.0f, da = static_cast<float>(dp >> 24) / 255.0f;
      // Colours are weighted by alpha and divided by the resulting one, since straight alpha
      // stores them unmultiplied. Half-opaque white over opaque black gives alpha 1 and a grey of
      // 128; over an empty pixel the source colour stays as it is. Zero alpha is skipped before it
      // can divide.
      const float a = sa + da * (1 - sa);
      if (a <= 0) continue;
      auto mix = [&](int shift) {
        const float sc = static_cast<float>((sp >> shift) & 0xFF), dc = static_cast<float>((dp >> shift) & 0xFF);
        return static_cast<Uint32>(std::lround((sc * sa + dc * da * (1 - sa)) / a)) << shift;
      };
      d[dx] = (static_cast<Uint32>(std::lround(a * 255)) << 24) | mix(16) | mix(8) | mix(0);
    }
  }
}

// Takes ownership of `s`: the result is either the same surface or a conversion with the original
// freed, so the caller frees only what comes back, which may be null.
SDL_Surface* Argb(SDL_Surface* s) {
  if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

}  // namespace

std::vector<GlyphRun> SplitGlyphRuns(const std::string& utf8, TTF_Font* text, TTF_Font* emoji) {
  std::vector<GlyphRun> runs;
  // A font exists only once SDL_ttf is loaded.
  const TtfLibrary* loaded = TtfLibrary::Get();
  if (!loaded) return runs;
  const TtfLibrary& ttf = *loaded;
  // Continues the last run only if it is a text run of the same kind, so neighbouring spaces end
  // up in a single run. The line breaking relies on that when it looks one run back for a word's
  // spacing.
  auto textRun = [&](bool space) -> GlyphRun& {
    if (runs.empty() || runs.back().emoji || runs.back().lineBreak || runs.back().space != space) runs.push_back({});
    runs.back().space = space;
    return runs.back();
  };
  const auto cps = Decode(utf8);
  for (size_t i = 0; i < cps.size();) {
    const uint32_t cp = cps[i].cp;
    if (cp == '\n') {
      runs.push_back({"\n", false, false, true});
      ++i;
      continue;
    }
    if (cp == ' ') {
      textRun(true).utf8 += ' ';
      ++i;
      continue;
    }
    // One cluster: the code point, its modifiers, and what zero-width joiners join to it.
    size_t end = i + 1;
    bool asksForEmoji = false;
    while (end < cps.size()) {
      const uint32_t c = cps[end].cp;
      if (IsModifier(c)) {
        // 0xFE0E requests text style, so it alone among the modifiers does not ask for the emoji
        // font.
        asksForEmoji |= c != 0xFE0E;
        ++end;
      } else if (c == 0x200D && end + 1 < cps.size()) {
        asksForEmoji = true;
        end += 2;
      } else {
        break;
      }
    }
    const bool inText = Provides(ttf, text, cp);
    // A glyph in both fonts goes to the text font unless the cluster asks for emoji: 0x2764 alone
    // or with 0xFE0E stays text, with 0xFE0F it becomes emoji. Without a text glyph the emoji font
    // is used whatever the modifiers say. A null `emoji` provides nothing, so no emoji run can
    // arise.
    if (Provides(ttf, emoji, cp) && (!inText || asksForEmoji)) {
      runs.push_back({utf8.substr(cps[i].start, cps[end - 1].start + cps[end - 1].length - cps[i].start), true});
    } else {
      // The text font's glyph; modifiers it has no glyph for would show as boxes.
      auto& run = textRun(false);
      // The first code point is kept even if neither font has it, so unsupported characters are
      // not silently dropped.
      for (size_t k = i; k < end; ++k)
        if (k == i || Provides(ttf, text, cps[k].cp)) run.utf8 += utf8.substr(cps[k].start, cps[k].length);
    }
    i = end;
  }
  return runs;
}

SDL_Surface* RenderTextWithFallback(TTF_Font* text, TTF_Font* emoji, const std::string& utf8, SDL_Color color,
                                    int wrapWidth, int align) {
  const TtfLibrary* loaded = TtfLibrary::Get();
  if (!text || !loaded) return nullptr;
  const TtfLibrary& ttf = *loaded;
  ttf.SetFontWrappedAlign(text, align);
  const auto runs = SplitGlyphRuns(utf8, text, emoji);
  // Past this return at least one emoji run exists, which implies a non-null `emoji`; the code
  // below uses it unchecked.
  if (std::none_of(runs.begin(), runs.end(), [](const GlyphRun& r) { return r.emoji; }))
    return ttf.RenderUTF8_Blended_Wrapped(text, utf8.c_str(), color, static_cast<Uint32>(std::max(1, wrapWidth)));

  // The emoji at the text's line height, on its baseline.
  const double scale = static_cast<double>(ttf.FontHeight(text)) / std::max(1, ttf.FontHeight(emoji));
  // Widths are in output pixels. With a text height of 40 and an emoji height of 128 the scale is
  // 0.3125, so an emoji 160 wide counts as 50.
  auto width = [&](const GlyphRun& r) {
    int w = 0, h = 0;
    if (r.lineBreak) return 0;
    ttf.SizeUTF8(r.emoji ? emoji : text, r.utf8.c_str(), &w, &h);
    return r.emoji ? static_cast<int>(std::lround(w * scale)) : w;
  };

  // Lines of runs, broken at spaces as the wrapped rendering does (a word longer than the
  // width keeps its own line).
  struct Line {
    std::vector<size_t> runs;
    int width = 0;
  };
  std::vector<Line> lines(1);
  size_t i = 0;
  while (i < runs.size()) {
    if (runs[i].lineBreak) {
      lines.emplace_back();
      ++i;
      continue;
    }
    if (runs[i].space) {
      ++i;  // counted when the next word joins the line
      continue;
    }
    // A word is everything up to the next space or break, and may mix text and emoji runs; it
    // moves to a new line as a whole.
    size_t end = i;
    int wordWidth = 0;
    for (; end < runs.size() && !runs[end].space && !runs[end].lineBreak; ++end) wordWidth += width(runs[end]);
    const bool spaced = i > 0 && runs[i - 1].space;
    const int spaceWidth = spaced ? width(runs[i - 1]) : 0;
    Line* line = &lines.back();
    // The space counts towards the fit but is dropped at a break: 80 used, a space of 5 and a word
    // of 20 exceed a wrap width of 100, so the word starts the next line at width 20. The check
    // for an empty line stops an overlong word from leaving a blank line before it.
    if (!line->runs.empty() && line->width + spaceWidth + wordWidth > wrapWidth) {
      lines.emplace_back();
      line = &lines.back();
    } else if (!line->runs.empty() && spaced) {
      line->runs.push_back(i - 1);
      line->width += spaceWidth;
    }
    for (size_t k = i; k < end; ++k) line->runs.push_back(k);
    line->width += wordWidth;
    i = end;
  }

  // The surface is as wide as its widest line, not as `wrapWidth`, and at least one pixel when
  // nothing has a width.
  int surfaceWidth = 1;
  for (const auto& l : lines) surfaceWidth = std::max(surfaceWidth, l.width);
  const int skip = ttf.FontLineSkip(text), ascent = ttf.FontAscent(text);
  // Line tops are `skip` apart and the last line needs its full height: three lines with a skip of
  // 50 and a height of 48 take 148.
  const int height = std::max(ttf.FontHeight(text), skip * static_cast<int>(lines.size() - 1) + ttf.FontHeight(text));
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, surfaceWidth, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  for (size_t n = 0; n < lines.size(); ++n) {
    const auto& line = lines[n];
    int x = align == TTF_WRAPPED_ALIGN_CENTER  ? (surfaceWidth - line.width) / 2
            : align == TTF_WRAPPED_ALIGN_RIGHT ? surfaceWidth - line.width
                                               : 0;
    const int top = skip * static_cast<int>(n);
    for (size_t r : line.runs) {
      const GlyphRun& run = runs[r];
      // The same measure as in the layout, so the pieces advance by exactly what the line widths
      // were summed from, even when a piece fails to render.
      const int w = width(run);
      if (!run.space) {
        SDL_Surface* piece = Argb(ttf.RenderUTF8_Blended(run.emoji ? emoji : text, run.utf8.c_str(),
                                                         run.emoji ? SDL_Color{255, 255, 255, 255} : color));
        if (piece && run.emoji) {
          const int h = std::max(1, static_cast<int>(std::lround(piece->h * scale)));
          SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), h, 32, SDL_PIXELFORMAT_ARGB8888);
          if (scaled && SDL_SoftStretchLinear(piece, nullptr, scaled, nullptr) == 0) {
            // Puts the scaled emoji's baseline on the text's. With a text ascent of 38, an emoji
            // ascent of 96 and a scale of 0.3125, the emoji starts 38 - 30 = 8 pixels below the
            // line's top.
            const int y = top + ascent - static_cast<int>(std::lround(ttf.FontAscent(emoji) * scale));
            Over(out, scaled, x, y);
          }
          // Reached with null too when the surface could not be created; SDL_FreeSurface ignores
          // null.
          SDL_FreeSurface(scaled);
        } else if (piece) {
          Over(out, piece, x, top);
        }
        SDL_FreeSurface(piece);
      }
      x += w;
    }
  }
  return out;
}

SDL_Rect InkBounds(const SDL_Surface* s, int margin) {
  if (!s || !s->pixels || s->format->format != SDL_PIXELFORMAT_ARGB8888) return {0, 0, 0, 0};
  // The bounds start inverted, so the first inked row sets them all; `x1` still at -1 afterwards
  // means no ink was found.
  int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    // Eight pixels at a time over the transparent stretches, which are most of a text's.
    auto clear8 = [row](int x) {
      // The OR of eight pixels has a zero top byte only if all eight alphas are zero.
      Uint32 any = 0;
      for (int k = 0; k < 8; ++k) any |= row[x + k];
      return (any >> 24) == 0;
    };
    int first = 0;
    while (first + 8 <= s->w && clear8(first)) first += 8;
    while (first < s->w && (row[first] >> 24) == 0) ++first;
    if (first == s->w) continue;
    // The scan from the right needs no lower bound of its own: the pixel at `first` has ink and
    // stops it.
    int last = s->w - 1;
    while (last - 8 >= first && clear8(last - 7)) last -= 8;
    while ((row[last] >> 24) == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0) return {0, 0, 0, 0};
  x0 = std::max(0, x0 - margin);
  y0 = std::max(0, y0 - margin);
  x1 = std::min(s->w - 1, x1 + margin);
  y1 = std::min(s->h - 1, y1 + margin);
  // Both ends are inclusive, hence the + 1: ink from 10 to 20 with a margin of 2 spans 8 to 22, a
  // width of 15.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace player
