#pragma once
// What the player has allowed the outside services: personalised ads, and analytics
// (measurement). The game sets it on the hub once the age gate and the consent form are
// answered, and again whenever the answer changes; every line an ad or analytics service
// writes to the event log from then on carries the flags it went out under. A line
// without them left the device before the player had answered.
#include <string_view>

#include <nlohmann/json.hpp>

namespace svc {

struct DataConsent {
  bool personalisedAds = false;
  bool analytics = false;

  // Everything refused: what applies when nobody could ask (the consent client failed).
  static DataConsent Refused() { return {}; }
  static DataConsent Granted() { return {true, true}; }
  bool operator==(const DataConsent&) const = default;

  nlohmann::json ToJson() const {
    return {{"ads", personalisedAds ? "personalised" : "non_personalised"},
            {"analytics", analytics ? "granted" : "denied"}};
  }
};

// The services whose lines say under which consent they went out: all but the consent
// client itself and the store's review dialog, which the player answers in person.
inline bool CarriesConsent(std::string_view service) { return service != "consent" && service != "review"; }

}  // namespace svc
