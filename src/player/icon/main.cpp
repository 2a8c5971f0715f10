// outwit-icon: a build tool that draws the application icon in the sizes a desktop wants,
// as <dir>/<N>x<N>/apps/<name>.png, the layout of an icon theme.
#include <SDL.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "player/AppIcon.h"
#include "player/CommandLine.h"
#include "player/TtfLibrary.h"

// Checks every size before drawing, so a bad one ends the run with status 2 and nothing written.
// Then it opens the fonts once and saves one PNG per size, stopping with status 1 at the first
// failure; icons already saved stay.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 3) {
    std::cerr << "usage: outwit-icon DIR NAME SIZE...\n"
                 "draws the icon as DIR/<SIZE>x<SIZE>/apps/NAME.png for each SIZE\n";
    return 2;
  }
  std::vector<int> sizes;
  for (size_t i = 2; i < args.size(); ++i) {
    int n = 0;
    const std::string& a = args[i];
    auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), n);
    // from_chars stops without an error at the first character it cannot use, so "48px" gives 48;
    // comparing `end` with the end of the text refuses it.
    if (ec != std::errc() || end != a.data() + a.size() || n < player::kSmallestIconSize ||
        n > player::kLargestIconSize) {
      std::cerr << "outwit-icon: a size must be a whole number from " << player::kSmallestIconSize << " to "
                << player::kLargestIconSize << ", not '" << a << "'\n";
      return 2;
    }
    sizes.push_back(n);
  }
  player::PlayerOptions defaults;
  std::string error;
  auto fonts = player::FontLibrary::Open(defaults.fontPath, defaults.emojiFontPath, error);
  int status = 0;
  for (int n : sizes) {
    std::filesystem::path dir = std::filesystem::path(args[0]) / (std::to_string(n) + "x" + std::to_string(n)) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Fonts that failed to open are noticed only here, with the reason still in `error`; a folder
    // error skips the drawing and is reported from `ec` instead.
    if (!fonts || ec || !player::SaveAppIcon(*fonts, n, (dir / (args[1] + ".png")).string(), error)) {
      std::cerr << "outwit-icon: " << (ec ? "cannot create '" + dir.string() + "': " + ec.message() : error) << "\n";
      status = 1;
      break;
    }
  }
  // Fonts have to be closed before SDL_ttf quits, so the library goes first.
  fonts.reset();
  if (const auto* ttf = player::TtfLibrary::Get()) ttf->Quit();
  SDL_Quit();
  return status;
}
