#pragma once
// The application icon, drawn with the game's own painter: the thinking mascot on a blue
// tile with a coin, on a transparent square. The build makes the installed icon sizes
// with it, so no picture is kept or downloaded.
#include <SDL.h>

#include <string>

#include "player/FontLibrary.h"

namespace player {

inline constexpr int kSmallestIconSize = 8;
inline constexpr int kLargestIconSize = 1024;

// An ARGB surface of `size` x `size` pixels (caller frees), or nothing and `error`.
// Drawn four times larger and averaged down, so edges stay smooth at every size.
SDL_Surface* DrawAppIcon(FontLibrary& fonts, int size, std::string& error);

// Draws the icon and writes it as a PNG file.
bool SaveAppIcon(FontLibrary& fonts, int size, const std::string& file, std::string& error);

}  // namespace player
