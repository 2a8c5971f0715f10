#pragma once
// The small control surface every tween component shares.
class ITweenBase {
 public:
  virtual ~ITweenBase() = default;
  // Resumes the component's paused tweens.
  virtual void PlayTween() = 0;
  // Pauses them.
  virtual void PauseTween() = 0;
  // Kills them and cancels starts that have not happened yet.
  virtual void StopTween() = 0;
};
