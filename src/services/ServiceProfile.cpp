/*
 * Builds service profiles from their names and rolls the outcomes, delays and revenues of a
 * simulated service. Named changes only the defaults that set a profile apart and returns nothing
 * for an unknown name. ServiceDice keeps a reference, so the profile must outlive it. Its load
 * counter, script positions and generator move on as it is asked, so a run repeats only if the
 * same questions come in the same order.
 */
#include "services/ServiceProfile.h"

#include <algorithm>

namespace svc {

std::optional<ServiceProfile> ServiceProfile::Named(const std::string& name, uint64_t seed) {
  ServiceProfile p;
  p.name = name;
  p.seed = seed;
  if (name == "fill") return p;
  if (name == "nofill") {
    p.fillRate = 0;
    return p;
  }
  if (name == "flaky") {
    p.failures = FailureMode::Random;
    p.failureChance = 0.5;
    p.displayFailureChance = 0.2;
    p.loadSeconds = 1.5f;
    p.loadJitter = 1.0f;
    return p;
  }
  if (name == "slow") {
    p.initSeconds = 4;
    p.loadSeconds = 8;
    p.loadJitter = 2;
    return p;
  }
  if (name == "off") {
    p.unreachable = true;
    return p;
  }
  return std::nullopt;
}

std::vector<std::string> ServiceProfile::Names() { return {"fill", "nofill", "flaky", "slow", "off"}; }

std::string ServiceProfile::Describe() {
  return "fill: every ad loads in about a second (default); nofill: every load comes back unfilled; "
         "flaky: half the loads and a fifth of the shows fail; slow: loads take about 8 s; "
         "off: the ad services cannot be reached";
}

// The salt gives services that share a seed different random streams; the product wraps modulo
// 2^64.
ServiceDice::ServiceDice(const ServiceProfile& profile, uint64_t salt)
    : profile_(profile), gen_(profile.seed * 0x9E3779B97F4A7C15ull + salt) {}

bool ServiceDice::NextLoadFills(const std::string& format) {
  // Counted for all formats together and before any early return, so scripted loads count too:
  // with failEveryNth 3, two scripted loads are followed by a failure.
  ++loads_;
  std::uniform_real_distribution<double> u(0, 1);
  if (profile_.unreachable) return false;
  if (auto it = profile_.scriptedFills.find(format); it != profile_.scriptedFills.end()) {
    size_t& used = scriptUsed_[format];
    if (used < it->second.size()) return it->second[used++];
  }
  switch (profile_.failures) {
    case FailureMode::None: break;
    case FailureMode::Every: return false;
    case FailureMode::EveryNth:
      if (profile_.failEveryNth > 0 && loads_ % static_cast<uint64_t>(profile_.failEveryNth) == 0) return false;
      break;
    case FailureMode::Random:
      if (u(gen_) < profile_.failureChance) return false;
      break;
  }
  // A rate of 1 or more fills without drawing, which leaves the generator where it was.
  return profile_.fillRate >= 1 || u(gen_) < profile_.fillRate;
}

float ServiceDice::NextLoadSeconds() {
  std::uniform_real_distribution<float> u(-1, 1);
  // For flaky this is 1.5 ± 1.0, so 0.5 to 2.5 s; the floor stops a large jitter from giving a
  // negative delay.
  return std::max(0.05f, profile_.loadSeconds + profile_.loadJitter * u(gen_));
}

bool ServiceDice::NextDisplayFails() {
  if (profile_.displayFailureChance <= 0) return false;
  std::uniform_real_distribution<double> u(0, 1);
  return u(gen_) < profile_.displayFailureChance;
}

int64_t ServiceDice::RevenueMicros(int64_t lo, int64_t hi) {
  // The distribution needs its lower bound not above its upper one, so a hi below lo yields lo.
  std::uniform_int_distribution<int64_t> u(lo, std::max(lo, hi));
  return u(gen_);
}

std::optional<NetworkProfile> NetworkProfile::Named(const std::string& name) {
  if (name == "on") return NetworkProfile{"on", true};
  if (name == "off") return NetworkProfile{"off", false};
  return std::nullopt;
}

std::vector<std::string> NetworkProfile::Names() { return {"on", "off"}; }

}  // namespace svc
