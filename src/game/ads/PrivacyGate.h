#pragma once
// Nothing leaves the device before the player has answered. Until the age gate is accepted
// and the consent form answered (or the consent client says no form is needed), the ad
// services are not started and every report the game wants to send waits here, in memory
// and in order; the answer opens the gate: its flags go to the service hub and the held
// reports go out, oldest first, under them. A player who leaves through the gate's Exit has
// nothing sent and nothing kept. One per engine (an engine system), reached with Of().
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Signal.h"
#include "services/DataConsent.h"

namespace eng {
class Engine;
}

class PrivacyGate : public eng::EngineSystem {
 public:
  enum class State { Waiting, Open, Left };
  // Reports held at most; older ones go first (a run whose form never loads plays on).
  static constexpr size_t kMostHeld = 512;

  explicit PrivacyGate(eng::Engine& engine) : engine_(engine) {}
  static PrivacyGate& Of(eng::Engine& engine);

  // Runs `send` now once the gate is open; until then keeps it; never once the player left.
  void Send(std::function<void()> send);
  // The answer is known or has changed: its flags apply to every request from now on; the
  // first answer also sends what was held and raises opened().
  void Open(svc::DataConsent consent);
  // The player left at the gate: whatever was held is forgotten, and nothing is sent later.
  void Leave();
  // A returning player's stored answers, applied before anything goes out: the age gate
  // accepted on this device and a stored purpose string of at least 10 purposes. Returns
  // the stored decision ('1', '0', or the zero character: not granted) when it opened (or
  // re-flagged) the gate, nothing otherwise.
  std::optional<char> OpenFromStore();
  // The flags of a decision as the consent flow forwards it: only '1' grants.
  static svc::DataConsent FlagsOf(char decision) {
    return decision == '1' ? svc::DataConsent::Granted() : svc::DataConsent::Refused();
  }

  State state() const { return state_; }
  bool open() const { return state_ == State::Open; }
  const std::optional<svc::DataConsent>& consent() const { return consent_; }
  size_t held() const { return held_.size(); }
  size_t dropped() const { return dropped_; }
  eng::Signal<>& opened() { return opened_; }

 private:
  eng::Engine& engine_;
  State state_ = State::Waiting;
  std::optional<svc::DataConsent> consent_;
  std::vector<std::function<void()>> held_;
  size_t dropped_ = 0;
  eng::Signal<> opened_;
};
