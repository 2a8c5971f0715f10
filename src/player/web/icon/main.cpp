// outwit-web-icon: a build tool of the web build that draws the web app's icons with the
// desktop icon's own drawing: DIR/icon-192.png, DIR/icon-512.png and DIR/icon-maskable-512.png,
// the last with the picture inside the middle 80 % on the tile's blue (the manifest's theme
// colour), so that a launcher may cut any shape from it.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "player/AppIcon.h"
#include "player/CommandLine.h"
#include "scenes/GameArt.h"

namespace {

bool SaveMaskable(player::FontLibrary& fonts, int size, const std::string& file, std::string& error) {
  const int inner = size * 4 / 5;
  SDL_Surface* picture = player::DrawAppIcon(fonts, inner, error);
  if (!picture) return false;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = out != nullptr;
  if (ok) {
    const eng::Color& c = scenes::art::kBlue;
    auto byte = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, byte(c.r), byte(c.g), byte(c.b), 255));
    SDL_Rect at{(size - inner) / 2, (size - inner) / 2, inner, inner};
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    ok = SDL_BlitSurface(picture, nullptr, out, &at) == 0 && IMG_SavePNG(out, file.c_str()) == 0;
    if (!ok) error = "cannot write '" + file + "': " + SDL_GetError();
  }
  if (out) SDL_FreeSurface(out);
  SDL_FreeSurface(picture);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: outwit-web-icon DIR\n";
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  player::PlayerOptions defaults;
  std::string error;
  auto fonts = player::FontLibrary::Open(defaults.fontPath, defaults.emojiFontPath, error);
  bool ok = fonts && !ec && player::SaveAppIcon(*fonts, 192, (dir / "icon-192.png").string(), error) &&
            player::SaveAppIcon(*fonts, 512, (dir / "icon-512.png").string(), error) &&
            SaveMaskable(*fonts, 512, (dir / "icon-maskable-512.png").string(), error);
  if (!ok) std::cerr << "outwit-web-icon: " << (ec ? ec.message() : error) << "\n";
  fonts.reset();
  TTF_Quit();
  SDL_Quit();
  return ok ? 0 : 1;
}
