#include "services/ServiceHub.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "services/ads/SimulatedAdNetwork.h"
#include "services/ads/SimulatedMediation.h"
#include "services/consent/SimulatedConsent.h"
#include "services/telemetry/SimulatedConfigAnalytics.h"
#include "services/review/SimulatedReview.h"
#include "services/telemetry/SimulatedReporting.h"

namespace svc {

ServiceHub::ServiceHub(eng::Engine& engine)
    : engine_(engine),
      // A copy without the folder's lock keeps its log in memory: two runs never interleave.
      events_(std::make_unique<EventLog>(engine.dataDir().empty() || !engine.ownsDataFolder()
                                             ? std::filesystem::path()
                                             : engine.dataDir() / kEventLogFile)),
      screen_(engine),
      consentScreen_(engine, screen_) {
  // The clients receive this hub, so they are made here, once every member exists. The setters
  // take their profile by value, which is why a member can be passed to the setter that assigns
  // it.
  SetAdsProfile(adsProfile_);
  SetTelemetryProfile(telemetryProfile_);
  SetReviewProfile(reviewProfile_);
  SetConsentProfile(consentProfile_);
}

ServiceHub::~ServiceHub() {
  // Pending answers may hold game callbacks; drop them before the clients go.
  deliveries_.clear();
}

ServiceHub& ServiceHub::Of(eng::Engine& engine) { return engine.system<ServiceHub>(); }

void ServiceHub::SetAdsProfile(ServiceProfile profile) {
  // The copy is made on its own line because the original is moved from in the call.
  ServiceProfile copy = profile;
  SetAdsProfiles(std::move(profile), std::move(copy));
}

void ServiceHub::SetAdsProfiles(ServiceProfile network, ServiceProfile mediation) {
  adsProfile_ = std::move(network);
  mediationProfile_ = std::move(mediation);
  adNetwork_ = std::make_unique<SimulatedAdNetwork>(*this, adsProfile_);
  mediation_ = std::make_unique<SimulatedMediation>(*this, mediationProfile_);
}

// A reachable network only sets the platform's flag and leaves the profiles as they are. Otherwise
// changed copies go through the setters, so that the clients are rebuilt with them.
void ServiceHub::SetNetworkProfile(const NetworkProfile& network) {
  engine_.platform().networkReachable = network.reachable;
  if (network.reachable) return;
  ServiceProfile ads = adsProfile_, mediation = mediationProfile_;
  ads.unreachable = mediation.unreachable = true;
  SetAdsProfiles(std::move(ads), std::move(mediation));
  TelemetryProfile telemetry = telemetryProfile_;
  telemetry.fetch = FetchOutcome::NoNetwork;
  SetTelemetryProfile(std::move(telemetry));
}

void ServiceHub::SetTelemetryProfile(TelemetryProfile profile) {
  // The parameter is moved from here, so the four clients below are built from the stored member.
  telemetryProfile_ = std::move(profile);
  configAnalytics_ = std::make_unique<SimulatedConfigAnalytics>(*this, telemetryProfile_);
  progressionAnalytics_ = std::make_unique<SimulatedProgressionAnalytics>(*this, telemetryProfile_);
  appMetrics_ = std::make_unique<SimulatedAppMetrics>(*this, telemetryProfile_);
  attribution_ = std::make_unique<SimulatedAttribution>(*this, telemetryProfile_);
}

ConfigAnalyticsClient& ServiceHub::configAnalytics() { return *configAnalytics_; }
ProgressionAnalyticsClient& ServiceHub::progressionAnalytics() { return *progressionAnalytics_; }
AppMetricsClient& ServiceHub::appMetrics() { return *appMetrics_; }
AttributionClient& ServiceHub::attribution() { return *attribution_; }

void ServiceHub::SetReviewProfile(ReviewProfile profile) {
  reviewProfile_ = std::move(profile);
  review_ = std::make_unique<SimulatedReview>(*this, reviewProfile_);
}

ReviewClient& ServiceHub::review() { return *review_; }
SimulatedReview& ServiceHub::reviewScreen() { return *review_; }
void ServiceHub::SetConsentProfile(ConsentProfile profile) {
  consentProfile_ = std::move(profile);
  consent_ = std::make_unique<SimulatedConsent>(*this, consentProfile_);
}

ConsentClient& ServiceHub::consent() { return *consent_; }

AdNetworkClient& ServiceHub::adNetwork() { return *adNetwork_; }
MediationClient& ServiceHub::mediation() { return *mediation_; }

void ServiceHub::Record(std::string_view service, std::string_view event, nlohmann::json args) {
  // Null before the player has answered, and for services that carry no consent; Append then
  // leaves the field out of the line.
  nlohmann::json consent = dataConsent_ && CarriesConsent(service) ? dataConsent_->ToJson() : nlohmann::json();
  events_->Append(service, event, std::move(args), engine_.time().time, std::move(consent));
}

void ServiceHub::After(float seconds, DeliverOn where, std::function<void()> fn) {
  // A negative delay counts as zero. Even then nothing runs inside this call: the answer waits for
  // Late, so a caller can finish its own work first.
  deliveries_.push_back({engine_.time().realtime + std::max(0.0f, seconds), ++deliverySeq_, where, std::move(fn)});
}

// Exceptions from the worker come back as a list and are reported from the calling thread. The
// batch has been moved from, so it is cleared before it is filled again.
void ServiceHub::RunWorkerBatch(std::vector<std::function<void()>>& batch) {
  for (auto& error : worker_.RunAndWait(std::move(batch))) engine_.ReportException("service callback", error);
  batch.clear();
}

void ServiceHub::Late() {
  screen_.Tick();
  if (deliveries_.empty()) return;
  double now = engine_.time().realtime;
  // Due answers leave the queue before any of them runs. A callback may call After, which would
  // otherwise grow the vector during the walk; what it adds waits for a later frame, even with no
  // delay.
  std::vector<Delivery> due;
  for (auto it = deliveries_.begin(); it != deliveries_.end();) {
    // The small tolerance keeps a rounding error in the summed times from holding an answer back a
    // frame.
    if (it->due <= now + 1e-9) {
      due.push_back(std::move(*it));
      it = deliveries_.erase(it);
    } else {
      ++it;
    }
  }
  // std::sort does not keep the order of equal elements, so the sequence number settles equal
  // times.
  std::sort(due.begin(), due.end(), [](const Delivery& a, const Delivery& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  // Answers keep their order across threads: a run of worker answers goes over as one batch.
  std::vector<std::function<void()>> batch;
  for (auto& d : due) {
    if (d.where == DeliverOn::Worker) {
      batch.push_back(std::move(d.fn));
      continue;
    }
    // Worker answers collected so far must finish before this main one. With main A, worker B and
    // C, then main D, the order is A, B and C as one batch, D.
    RunWorkerBatch(batch);
    // One failing callback must not take the rest with it: they have already left the queue and
    // would be lost.
    try {
      d.fn();
    } catch (...) {
      engine_.ReportException("service callback", std::current_exception());
    }
  }
  // Worker answers at the end have no main answer after them to send them off.
  RunWorkerBatch(batch);
}

}  // namespace svc
