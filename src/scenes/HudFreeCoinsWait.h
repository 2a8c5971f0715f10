#pragma once
// The shop's line under "Watch an ad" says when the free coins come back: the free grant
// returns 24 hours after the stored claim, so the line counts the hours ("in 23 h"), and the
// minutes in the last hour, from the stored claim time and the clock.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace scenes {

class FreeCoinsWait : public eng::Component {
 public:
  eng::Handle<eng::Text> line;

  // The line for `hoursLeft` hours until the next free claim (nothing known: "soon").
  static std::string Line(std::optional<double> hoursLeft);
  // Hours from now until the free coins return, from the stored claim; nothing when no
  // claim is stored or it does not read as a time.
  std::optional<double> HoursLeft() const;

 protected:
  void OnUpdate() override;
};

}  // namespace scenes
