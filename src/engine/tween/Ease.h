#pragma once
// Easing curves. Every curve maps 0 to 0 and 1 to 1 (back and elastic overshoot in between).
// A tween with no ease of its own uses kDefaultEase.
namespace eng {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in 0..1 (clamped).
float EaseValue(Ease ease, float t);

}  // namespace eng
