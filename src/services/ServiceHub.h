#pragma once
// The outside services of one game run: the stand-in clients, the profile they follow, the
// event log they write, the worker thread some of their callbacks arrive on, and the timed
// deliveries of their answers. It is an engine system, so every run (headless, windowed,
// tests) pumps it once per frame, in the late phase; answers are timed in real seconds of
// the engine clock, so a headless run is the same for the same seed.
//
//   auto& hub = svc::ServiceHub::Of(engine);
//   hub.SetAdsProfile(*svc::ServiceProfile::Named("nofill"));   // before the first scene
//   svc::CatchAll([&] { hub.adNetwork().LoadInterstitial(id, onLoaded); });
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EngineSystem.h"
#include "services/DataConsent.h"
#include "services/EventLog.h"
#include "services/ServiceProfile.h"
#include "services/ServiceWorker.h"
#include "services/ads/AdScreen.h"
#include "services/review/ReviewProfile.h"
#include "services/consent/ConsentProfile.h"
#include "services/consent/ConsentScreen.h"
#include "services/telemetry/TelemetryProfile.h"

namespace eng {
class Engine;
}

namespace svc {

class AdNetworkClient;
class MediationClient;
class SimulatedAdNetwork;
class SimulatedMediation;
class ConfigAnalyticsClient;
class ProgressionAnalyticsClient;
class AppMetricsClient;
class AttributionClient;
class SimulatedConfigAnalytics;
class SimulatedProgressionAnalytics;
class SimulatedAppMetrics;
class SimulatedAttribution;
class ReviewClient;
class SimulatedReview;
class ConsentClient;
class SimulatedConsent;

enum class DeliverOn { Main, Worker };

class ServiceHub : public eng::EngineSystem {
 public:
  explicit ServiceHub(eng::Engine& engine);
  ~ServiceHub() override;
  static ServiceHub& Of(eng::Engine& engine);

  // The ad services' behaviour. Set it before the first scene; the clients are made anew.
  void SetAdsProfile(ServiceProfile profile);
  // The two ad services behaving differently (tests).
  void SetAdsProfiles(ServiceProfile network, ServiceProfile mediation);
  const ServiceProfile& adsProfile() const { return adsProfile_; }

  AdNetworkClient& adNetwork();
  MediationClient& mediation();
  AdScreen& screen() { return screen_; }

  // The telemetry services' behaviour (remote values, fetch outcome). Set it before the
  // first scene; the four telemetry clients are made anew.
  void SetTelemetryProfile(TelemetryProfile profile);
  const TelemetryProfile& telemetryProfile() const { return telemetryProfile_; }

  ConfigAnalyticsClient& configAnalytics();
  ProgressionAnalyticsClient& progressionAnalytics();
  AppMetricsClient& appMetrics();
  AttributionClient& attribution();

  // The device's network. Set it after the ads and telemetry profiles: off makes both
  // unreachable (their clients are made anew) and the platform's network flag false.
  void SetNetworkProfile(const NetworkProfile& network);

  // The in-app review service's behaviour; the client is made anew.
  void SetReviewProfile(ReviewProfile profile);
  const ReviewProfile& reviewProfile() const { return reviewProfile_; }
  ReviewClient& review();
  // The same stand-in, for what is on screen: the player paints its dialog and answers it.
  SimulatedReview& reviewScreen();
  // The consent client's behaviour. Set it before the first scene; the client is made anew.
  void SetConsentProfile(ConsentProfile profile);
  const ConsentProfile& consentProfile() const { return consentProfile_; }
  ConsentClient& consent();
  ConsentScreen& consentScreen() { return consentScreen_; }

  // What the player allowed; empty until the answers are known. The game sets it, the
  // ad and analytics lines of the event log carry it.
  void SetDataConsent(DataConsent consent) { dataConsent_ = consent; }
  const std::optional<DataConsent>& dataConsent() const { return dataConsent_; }

  EventLog& events() { return *events_; }
  // Appends to the event log, stamped with the game time.
  void Record(std::string_view service, std::string_view event, nlohmann::json args = nlohmann::json::object());

  // Runs `fn` after `seconds` of real time, on the main thread or on the worker thread,
  // in the late phase of a frame. Equal times keep the order they were asked in.
  void After(float seconds, DeliverOn where, std::function<void()> fn);
  size_t pendingDeliveries() const { return deliveries_.size(); }
  std::thread::id workerThread() const { return worker_.id(); }

  eng::Engine& engine() { return engine_; }
  int order() const override { return 100; }
  void Late() override;

 private:
  struct Delivery {
    double due;
    uint64_t seq;
    DeliverOn where;
    std::function<void()> fn;
  };
  void RunWorkerBatch(std::vector<std::function<void()>>& batch);

  eng::Engine& engine_;
  ServiceProfile adsProfile_;
  ServiceProfile mediationProfile_;
  std::unique_ptr<EventLog> events_;
  ServiceWorker worker_;
  AdScreen screen_;
  std::unique_ptr<SimulatedAdNetwork> adNetwork_;
  std::unique_ptr<SimulatedMediation> mediation_;
  TelemetryProfile telemetryProfile_;
  std::unique_ptr<SimulatedConfigAnalytics> configAnalytics_;
  std::unique_ptr<SimulatedProgressionAnalytics> progressionAnalytics_;
  std::unique_ptr<SimulatedAppMetrics> appMetrics_;
  std::unique_ptr<SimulatedAttribution> attribution_;
  ReviewProfile reviewProfile_;
  std::unique_ptr<SimulatedReview> review_;
  ConsentProfile consentProfile_;
  ConsentScreen consentScreen_;
  std::unique_ptr<SimulatedConsent> consent_;
  std::optional<DataConsent> dataConsent_;
  std::vector<Delivery> deliveries_;
  uint64_t deliverySeq_ = 0;
};

}  // namespace svc
