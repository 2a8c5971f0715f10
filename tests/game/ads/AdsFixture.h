#pragma once
// The first scene's ad objects on a headless engine, with the ad services following a
// profile the test gives. Timings are fixed (no jitter) so tests can name the seconds.
#include <string>

#include "engine/core/Engine.h"
#include "game/ads/AdCaller.h"
#include "game/ads/AdmobIntilization.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BigBanner.h"
#include "game/ads/PrivacyGate.h"
#include "scenes/AdObjects.h"
#include "scenes/TelemetryObjects.h"
#include "services/ServiceHub.h"
#include "support/Harness.h"

namespace ads_test {

inline svc::ServiceProfile Steady(bool fills = true) {
  svc::ServiceProfile p;
  p.fillRate = fills ? 1 : 0;
  p.initSeconds = 0.2f;
  p.loadSeconds = 0.5f;
  p.loadJitter = 0;
  return p;
}

// Loads a scene holding only the ad and telemetry objects. Settings (device flags) are written first.
inline void Boot(testing_support::Harness& h, const svc::ServiceProfile& network, const svc::ServiceProfile& mediation,
                 int maxAdStop = 0) {
  h->settings().SetInt("MaxAdStop", maxAdStop);
  svc::ServiceHub::Of(h.engine()).SetAdsProfiles(network, mediation);
  PrivacyGate::Of(h.engine()).Open(svc::DataConsent::Granted());  // as if the player had answered
  h.Register("AdsScene", [](eng::Engine& e) {
    scenes::BuildTelemetryObjects(e);
    scenes::BuildAdObjects(e);
  });
  h.Load("AdsScene");
}

inline void Boot(testing_support::Harness& h, const svc::ServiceProfile& both = Steady(), int maxAdStop = 0) {
  Boot(h, both, both, maxAdStop);
}

// As the first scene has them: the device check first, on a device of `memoryMB`, then the
// telemetry and ad objects. The log is switched back on after the check switched it off.
inline void BootDevice(testing_support::Harness& h, int memoryMB, const svc::ServiceProfile& network = Steady(),
                       const svc::ServiceProfile& mediation = Steady()) {
  h->platform().systemMemoryMB = memoryMB;
  svc::ServiceHub::Of(h.engine()).SetAdsProfiles(network, mediation);
  PrivacyGate::Of(h.engine()).Open(svc::DataConsent::Granted());
  h.Register("DeviceScene", [](eng::Engine& e) {
    auto& check = scenes::BuildDeviceCheck(e);
    scenes::BuildTelemetryObjects(e);
    scenes::BuildAdObjects(e, &check);
  });
  h.Load("DeviceScene");
  h->log().SetEnabled(true);
}

inline svc::ServiceHub& Hub(testing_support::Harness& h) { return svc::ServiceHub::Of(h.engine()); }
inline svc::AdScreen& Screen(testing_support::Harness& h) { return Hub(h).screen(); }

// Game time of the first record of service/event, or -1.
inline double FirstAt(testing_support::Harness& h, const std::string& service, const std::string& event) {
  for (auto& r : Hub(h).events().recorded())
    if (r["service"] == service && r["event"] == event) return r["t"].get<double>();
  return -1;
}

inline size_t Count(testing_support::Harness& h, const std::string& service, const std::string& event,
                    const std::string& format = {}) {
  size_t n = 0;
  for (auto& r : Hub(h).events().recorded())
    if (r["service"] == service && r["event"] == event && (format.empty() || r["args"].value("format", "") == format))
      ++n;
  return n;
}

// Closes the full-screen ad as soon as it can be closed (waiting for a rewarded countdown
// when `watch`), then lets the close arrive.
inline void CloseAd(testing_support::Harness& h, bool watch = true) {
  auto& s = Screen(h);
  h.RunUntil([&] { return s.CanClose() && (!watch || s.fullScreen()->kind != svc::FullScreenKind::Rewarded ||
                                           s.rewardEarned()); },
             15);
  s.PressClose();
  h.Advance(0.2f);
}

}  // namespace ads_test
