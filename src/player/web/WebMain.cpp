// outwit in a web browser: the desktop player's windowed run, stepped from the browser's
// frame callback. The page (web/outwit-page.js) mounts the saves' folder from IndexedDB,
// writes the fonts, turns the address's parameters into the command line and calls main;
// after each frame it copies changed saves back to IndexedDB.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <cmath>
#include <numeric>
#include <optional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/SoundLibrary.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "player/ConsentOverlay.h"
#include "player/Letterbox.h"
#include "player/SafeAreaOption.h"
#include "scenes/Autopilot.h"
#include "scenes/TouchReach.h"
#include "services/ServiceHub.h"
#include "player/AppLifecycle.h"
#include "player/CommandLine.h"
#include "player/FocusPause.h"
#include "player/Player.h"
#include "player/Video.h"
#include "player/web/WebOptions.h"

extern "C" void outwit_web_link_sdl_helpers();  // src/player/web/outwit-library.js

// What the page offers the game (web/outwit-page.js sets these up on Module).
EM_JS(void, PageRunEnded, (int status, double gameSeconds), {
  if (Module.outwitEnded) Module.outwitEnded(status, gameSeconds);
});
EM_JS(void, PageAfterFrame, (), { if (Module.outwitAfterFrame) Module.outwitAfterFrame(); });
EM_JS(void, PageSaveNow, (), { if (Module.outwitSaveNow) Module.outwitSaveNow(); });
EM_JS(void, PageKnowSession, (void* session), { Module.outwitSession = session; });
EM_JS(void, PageOpenTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
EM_JS(void, PageProblem, (const char* line), { if (Module.outwitProblem) Module.outwitProblem(UTF8ToString(line)); });
// A progress backup code, kept where a player finds it again once the browser's storage is
// gone: downloaded as a small text file, and put on the clipboard where the page may.
EM_JS(int, PageKeepBackup, (const char* code), {
  const text = UTF8ToString(code);
  try {
    const file = new Blob(["Outwit progress backup: restore it in the game's settings.\n" + text + "\n"],
                          { type: "text/plain" });
    const link = document.createElement("a");
    link.href = URL.createObjectURL(file);
    link.download = "outwit-backup.txt";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  } catch (e) {
    return 0;
  }
  try { if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {}); } catch (e) {}
  return 1;
});
// Asks the player for a code (the browser's own text box, where pasting works): 1 with the
// answer in `out`, 0 when they cancel, -1 when it does not fit.
EM_JS(int, PageAskBackup, (char* out, int size), {
  let text = null;
  try { text = window.prompt("Paste or type your backup code:", ""); } catch (e) { text = null; }
  if (text === null) return 0;
  const bytes = new TextEncoder().encode(text);
  if (bytes.length >= size) return -1;
  HEAPU8.set(bytes, out);
  HEAPU8[out + bytes.length] = 0;
  return 1;
});

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.1f;
// A fast autoplay runs game frames for this long per browser frame, then draws the last.
constexpr double kAutoplaySliceMs = 12;
constexpr double kAutoplayDrawEveryMs = 250;
// Sounds are synthesized between frames while the frame took less than this.
constexpr double kWarmUpBudgetMs = 8;

// What the game says about the player's data (a store mended, set aside, unreadable) goes to
// the console as on the desktop's stderr, and on screen: in a page the player sees no stderr.
class ProblemLines : public std::streambuf {
 protected:
  int overflow(int c) override {
    if (c == traits_type::eof()) return 0;
    if (c == '\n') {
      std::cerr << line_ << std::endl;
      PageProblem(line_.c_str());
      line_.clear();
    } else if (line_.size() < 4096) {
      line_.push_back(static_cast<char>(c));
    }
    return c;
  }

 private:
  std::string line_;
};

// One run of the game in the page, from main until the run ends.
struct WebSession {
  ProblemLines problemLines;
  std::ostream problems{&problemLines};
  player::PlayerOptions options;
  player::GameSetup game = player::GameSetup::Outwit();
  std::unique_ptr<player::Video> video;
  std::unique_ptr<player::WindowedRun> run;
  double lastFrameMs = 0;
  double lastDrawMs = 0;
  bool ended = false;
  // How long the last frames took to run and draw (milliseconds), for the benchmarks.
  std::array<double, 120> stepMs{};
  size_t steps = 0;
  std::string probeAnswer;  // the last answer of outwit_web_probe, read by the page
};

// A logical canvas point (origin top-left) to a point of the page (CSS pixels), through the
// letterbox as the input translator maps the other way.
nlohmann::json PagePoint(WebSession& s, eng::Vec2 logical) {
  eng::Vec2 window = s.video->windowSize(), drawable = s.video->drawableSize();
  auto box = player::Letterbox::Fit(drawable, {player::kLogicalWidth, player::kLogicalHeight + s.run->reservedBottom()});
  eng::Vec2 d = box.ToDrawable(logical);
  return {{"x", d.x * window.x / drawable.x}, {"y", d.y * window.y / drawable.y},
          {"scale", box.scale * window.x / drawable.x}};
}

// What a finger hits when it presses `o` where a player would (its press point), by the rule
// the native touch test measures by (scenes/TouchReach.h): the object the press goes to (a
// graphic's touch outset and a collider's shape included) and how far around the point a
// press still goes there, in CSS pixels of the page, looked at up to `kMeasureUpToCss` either
// way. Nothing without a press point (no camera).
struct PressedSpan {
  const eng::Object* taker = nullptr;
  eng::Vec2 size;
};
constexpr double kMeasureUpToCss = 96;
std::optional<PressedSpan> PressedSize(WebSession& s, const eng::Object& o) {
  auto at = scenes::PressPointOf(o);
  if (!at) return std::nullopt;
  const double toCss = PagePoint(s, {0, 0})["scale"].get<double>();
  if (!(toCss > 0)) return std::nullopt;
  auto reach = scenes::MeasurePressReach(s.run->engine(), *at, static_cast<float>(kMeasureUpToCss / toCss));
  return PressedSpan{reach.taker, {static_cast<float>(reach.across * toCss), static_cast<float>(reach.up * toCss)}};
}

// The objects the running level's solve script presses (taps, holds, the start of a drag, a
// pinch), with what a finger hits there on the page as the level stands: what the
// touch-target test measures. A drag's drop target is not pressed: the level judges a drop
// (colliders meeting, a swipe's way), not the finger's hit test.
nlohmann::json SolveTargets(WebSession& s) {
  eng::Engine& engine = s.run->engine();
  nlohmann::json targets = nlohmann::json::array();
  for (const auto& entry : s.game.levels) {
    if (entry.name != engine.activeSceneName()) continue;
    for (const auto& step : entry.solve) {
      using K = scenes::SolveStep::Kind;
      if (step.object.empty() || step.kind == K::Wait || step.kind == K::WaitFor) continue;
      nlohmann::json t{{"name", step.object}};
      if (eng::Object* o = scenes::FindObjectForInput(engine, step.object)) {
        t["active"] = o->activeInHierarchy();
        if (auto span = o->activeInHierarchy() ? PressedSize(s, *o) : std::nullopt) {
          t["takenBy"] = span->taker ? nlohmann::json(span->taker->name()) : nlohmann::json();
          if (span->taker) t["size"] = {span->size.x, span->size.y};
        }
      }
      targets.push_back(t);
    }
  }
  return targets;
}

// What the browser tests ask of the running game: the scene, the game time, and where a
// named object (or "consent:Consent", the consent form's button) is on the page, whether it
// is active and what its text says.
std::string Probe(WebSession& s, const std::string& name) {
  nlohmann::json out;
  if (!s.run) return "{\"ended\":true}";
  eng::Engine& engine = s.run->engine();
  out["scene"] = engine.activeSceneName();
  out["levelCount"] = s.game.levels.size();
  if (name == "solve:targets") out["targets"] = SolveTargets(s);
  out["time"] = engine.time().time;
  out["paused"] = s.run->focus().paused();
  const eng::Rect& safe = engine.platform().safeArea;
  out["safeArea"] = {safe.x, safe.y, safe.width, safe.height};
  size_t n = std::min(s.steps, s.stepMs.size());
  out["frames"] = s.steps;
  out["frameMs"] = n ? std::accumulate(s.stepMs.begin(), s.stepMs.begin() + static_cast<std::ptrdiff_t>(n), 0.0) /
                           static_cast<double>(n)
                     : 0.0;
  if (name == "consent:Consent" || name == "consent:Refuse") {
    auto& screen = svc::ServiceHub::Of(engine).consentScreen();
    player::ConsentOverlay overlay(screen);
    eng::Rect r = name == "consent:Consent" ? overlay.ConsentButton() : overlay.RefuseButton();
    out["found"] = true;
    out["active"] = screen.showing();
    out["at"] = PagePoint(s, {r.x + r.width / 2, r.y + r.height / 2});
  } else if (!name.empty()) {
    eng::Object* o = scenes::FindObjectForInput(engine, name);
    out["found"] = o != nullptr;
    if (o) {
      out["active"] = o->activeInHierarchy();
      if (auto p = scenes::PressPointOf(*o)) out["at"] = PagePoint(s, {p->x, player::kLogicalHeight - p->y});
      if (auto* text = o->GetComponent<eng::Text>()) out["text"] = text->text;
    }
  }
  return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void EndRun(WebSession& s) {
  s.ended = true;
  emscripten_cancel_main_loop();
  double gameSeconds = s.run->engine().time().time;
  int status = s.run->Finish();
  s.run.reset();
  std::cout.flush();
  PageRunEnded(status, gameSeconds);
}

void Frame(void* arg) {
  auto& s = *static_cast<WebSession*>(arg);
  if (s.ended) return;
  const double start = emscripten_get_now();
  // The sound opens after the first drawn frame: the music's samples, made when it starts,
  // would hold back the first picture (the browser plays nothing before a touch anyway).
  if (s.steps > 0) s.run->StartSound();
  bool running = true;
  if (s.options.headless) {
    // The headless autoplay inside the page: fixed 1/60 s frames, as many as fit in a slice,
    // the last one drawn now and then so that the page shows where the run is.
    for (;;) {
      bool last = emscripten_get_now() - start >= kAutoplaySliceMs;
      bool draw = last && start - s.lastDrawMs >= kAutoplayDrawEveryMs;
      running = s.run->Step(kStep, draw);
      if (draw) s.lastDrawMs = start;
      if (!running || last) break;
    }
  } else {
    float dt = s.lastFrameMs > 0 ? static_cast<float>((start - s.lastFrameMs) / 1000.0) : kStep;
    running = s.run->Step(std::min(kLongestFrame, std::max(0.0f, dt)));
  }
  s.lastFrameMs = start;
  s.stepMs[s.steps++ % s.stepMs.size()] = emscripten_get_now() - start;
  if (!running) {
    EndRun(s);
    return;
  }
  if (emscripten_get_now() - start < kWarmUpBudgetMs) s.run->engine().system<eng::SoundLibrary>().WarmUpNext();
  PageAfterFrame();
}

// The tab hidden or shown: the app going to the background and coming back.
void SetBackground(WebSession& s, bool background) {
  if (!s.run) return;
  SDL_Event e{};
  if (background) {
    e.type = SDL_APP_WILLENTERBACKGROUND;
    player::HandleAppEvent(e, s.run->engine(), s.run->focus(), [&s] { s.run->ReleaseCaches(); });
    e.type = SDL_APP_DIDENTERBACKGROUND;
  } else {
    e.type = SDL_APP_DIDENTERFOREGROUND;
    s.lastFrameMs = 0;  // no catching up on the time away
  }
  player::HandleAppEvent(e, s.run->engine(), s.run->focus(), [&s] { s.run->ReleaseCaches(); });
  s.run->FocusChanged();
  // The stores were flushed: copy them to IndexedDB now, the tab may never come back.
  if (background) PageSaveNow();
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* arg) {
  SetBackground(*static_cast<WebSession*>(arg), e->hidden);
  return EM_FALSE;
}

// The privacy policy opens in a new tab. With noopener the browser gives no window back even
// when it opened one, so there is no failure to tell.
bool OpenInNewTab(const std::string& url, std::string&) {
  PageOpenTab(url.c_str());
  return true;
}

bool KeepBackupCode(const std::string& code, std::string& whereOrError) {
  if (!PageKeepBackup(code.c_str())) {
    whereOrError = "the browser refused the download";
    return false;
  }
  whereOrError = "Downloaded as outwit-backup.txt and copied.";
  return true;
}

bool AskBackupCode(std::string& code, std::string& error) {
  std::array<char, 512> answer{};
  const int got = PageAskBackup(answer.data(), static_cast<int>(answer.size()));
  if (got <= 0) {
    error = got == 0 ? "No code was given." : "That is far too long for a backup code.";
    return false;
  }
  code = answer.data();
  return true;
}

}  // namespace

extern "C" {

// The page says the tab was hidden (1) or shown (0) by other means than visibilitychange
// (pagehide, pageshow from the back-forward cache).
EMSCRIPTEN_KEEPALIVE void outwit_web_visibility(void* session, int hidden) {
  if (session) SetBackground(*static_cast<WebSession*>(session), hidden != 0);
}

// The phone's Back (the page's history): what Escape does, through the same input path, so
// that an open dialog or panel closes first.
EMSCRIPTEN_KEEPALIVE void outwit_web_back(void* session) {
  if (!session) return;
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
  }
}

// The screen's safe area: the page's env(safe-area-inset-*) insets in CSS pixels. What of
// them lies over the letterboxed picture becomes the game's safe area (the HUD keeps clear
// of a notch from the next scene on).
EMSCRIPTEN_KEEPALIVE void outwit_web_safe_area(void* session, double topCss, double bottomCss) {
  if (!session) return;
  auto& s = *static_cast<WebSession*>(session);
  if (!s.run) return;
  eng::Vec2 window = s.video->windowSize(), drawable = s.video->drawableSize();
  if (window.y <= 0 || drawable.y <= 0) return;
  auto box = player::Letterbox::Fit(drawable, {player::kLogicalWidth, player::kLogicalHeight + s.run->reservedBottom()});
  const double toDrawable = drawable.y / window.y;
  auto inset = [&](double css) {
    double logical = (std::max(0.0, css) * toDrawable - box.offsetY) / box.scale;
    return static_cast<float>(std::clamp(logical, 0.0, static_cast<double>(player::kMaxSafeAreaInset)));
  };
  const float t = inset(topCss), b = inset(bottomCss);
  // The safe area's y counts from the bottom edge.
  s.run->engine().platform().safeArea = {0, b, player::kLogicalWidth, player::kLogicalHeight - t - b};
}

// What the browser said of the saves' storage: whether it keeps them even when short of
// space (persistent storage granted). The settings say it from the next scene on.
EMSCRIPTEN_KEEPALIVE void outwit_web_storage(void* session, int persisted) {
  if (!session) return;
  auto& s = *static_cast<WebSession*>(session);
  if (!s.run) return;
  s.run->engine().platform().storageNote =
      persisted ? "Progress is kept in this browser, and it has agreed to keep it."
                : "Progress is kept in this browser, which may clear it when it runs short of space.";
}

// The answer (JSON) stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* outwit_web_probe(void* session, const char* name) {
  if (!session || !name) return "{}";
  auto& s = *static_cast<WebSession*>(session);
  s.probeAnswer = Probe(s, name);
  return s.probeAnswer.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  outwit_web_link_sdl_helpers();
  std::vector<std::string> args(argv, argv + argc);
  auto parsed = player::ParseWebCommandLine(args, std::cout, std::cerr);
  if (parsed.exitStatus) return *parsed.exitStatus;
  auto* session = new WebSession();  // lives as long as the page: the frame callback holds it
  session->options = parsed.options;
  std::string error;
  session->video = player::Video::OpenWindow(error);
  if (!session->video) {
    std::cerr << "outwit: cannot draw in the page: " << error << "\n";
    return 1;
  }
  session->run = player::WindowedRun::Start(session->options, session->game, player::kWebDataFolder, *session->video,
                                            std::cout, session->problems, nullptr);
  if (!session->run) return 1;
  session->run->engine().platform().urlOpener = OpenInNewTab;
  session->run->engine().platform().backup = {KeepBackupCode, AskBackupCode};
  session->run->engine().platform().desktop = false;  // no Quit, no window modes in a page
  emscripten_set_visibilitychange_callback(session, EM_FALSE, OnVisibility);
  PageKnowSession(session);
  emscripten_set_main_loop_arg(Frame, session, 0, EM_FALSE);
  // The fast autoplay does not wait for the screen: its slices follow one another at once
  // (between them the browser still handles its events).
  if (session->options.headless) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
  return 0;
}
