#pragma once
// The value of --safe-area TOP,BOTTOM: a simulated notch (TOP) and home-indicator strip
// (BOTTOM), in pixels of the 1080 x 1920 screen.
#include <optional>
#include <string>
#include <string_view>

namespace player {

inline constexpr int kMaxSafeAreaInset = 600;  // a third of the screen: the HUD still fits

struct SafeAreaInsets {
  int top = 0;
  int bottom = 0;
};

// Two whole numbers from 0 to kMaxSafeAreaInset, comma-separated, nothing else. On a bad
// value: nothing, with what is wrong in `error`.
std::optional<SafeAreaInsets> ParseSafeArea(std::string_view text, std::string& error);

}  // namespace player
