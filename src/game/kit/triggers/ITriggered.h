#pragma once
// The receiving side of TriggerEvents: told that its object entered or left the zone whose
// collider is `trigger`.
namespace eng {
class Collider2D;
}

namespace CommonA {

class ITriggered {
 public:
  virtual ~ITriggered() = default;
  virtual void TriggerEnter(eng::Collider2D& trigger) = 0;
  virtual void TriggerExit(eng::Collider2D& trigger) = 0;
};

}  // namespace CommonA
