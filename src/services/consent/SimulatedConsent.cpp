/*
 * Plays the consent flow from a profile: Update sets the status and whether a form is available,
 * LoadConsentForm hands out a form, and showing it puts a dialog on the consent screen whose
 * choice is written to shared preferences. Update has to answer before a form can load, since
 * availability is set there. Answers are delayed through the hub on the main thread and dropped if
 * the client has been destroyed.
 */
#include "services/consent/SimulatedConsent.h"

#include "engine/core/Engine.h"
#include "services/ServiceHub.h"
#include "services/ads/AdTypes.h"

namespace svc {

namespace {

constexpr int kInternalError = 1;
constexpr int kNetworkError = 2;
constexpr int kInvalidOperation = 3;

const char* GeographyName(DebugGeography g) {
  switch (g) {
    case DebugGeography::EEA: return "EEA";
    case DebugGeography::NotEEA: return "not EEA";
    case DebugGeography::Disabled: break;
  }
  return "disabled";
}

// A loaded form may be kept by the game longer than the client lives, so it holds a plain pointer
// guarded by the weak flag.
class SimForm : public ConsentForm {
 public:
  SimForm(SimulatedConsent& client, std::weak_ptr<bool> alive) : client_(&client), alive_(std::move(alive)) {}
  void Show(ConsentDone onDismissed) override {
    // Must come before client_ is touched. The dismissal callback does not run in this case.
    if (alive_.expired()) return;
    client_->Check("ShowConsentForm");
    client_->ShowForm(std::move(onDismissed));
  }

 private:
  SimulatedConsent* client_;
  std::weak_ptr<bool> alive_;
};

}  // namespace

const char* Name(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::NotRequired: return "not required";
    case ConsentStatus::Required: return "required";
    case ConsentStatus::Obtained: return "obtained";
    case ConsentStatus::Unknown: break;
  }
  return "unknown";
}

SimulatedConsent::SimulatedConsent(ServiceHub& hub, const ConsentProfile& profile) : hub_(hub), profile_(profile) {}

void SimulatedConsent::Check(const char* operation) const {
  if (profile_.throws) throw ServiceError(std::string("consent: ") + operation + " failed (broken client)");
}

// Tests for the key, not its content, so a stored refusal counts as a choice just as consent does.
bool SimulatedConsent::ChoiceStored() const {
  return hub_.engine().sharedPreferences().HasKey(kPurposeConsentsKey);
}

void SimulatedConsent::Update(const ConsentRequestParameters& parameters, ConsentDone done) {
  Check("RequestConsentInfoUpdate");
  // The hashed device identifiers are not logged: only how many there are.
  hub_.Record(kService, "update",
              {{"under_age_of_consent", parameters.tagForUnderAgeOfConsent},
               {"debug_geography", GeographyName(parameters.debugSettings.geography)},
               {"test_devices", parameters.debugSettings.testDeviceHashedIds.size()}});
  std::weak_ptr<bool> alive = alive_;
  hub_.After(profile_.updateSeconds, DeliverOn::Main, [this, alive, done] {
    if (alive.expired()) return;
    std::optional<FormError> error;
    // The mode is read when the answer is due, not when Update was called.
    switch (profile_.mode) {
      // Status and form availability keep the values of the last successful update.
      case ConsentMode::Error: error = FormError{kNetworkError, "Error making request: network unreachable"}; break;
      case ConsentMode::NotRequired:
        status_ = ConsentStatus::NotRequired;
        formAvailable_ = false;
        break;
      case ConsentMode::Required:
        // A choice stored in an earlier session gives Obtained at once. The form stays available
        // even then, so callers decide by the status whether to show it.
        status_ = ChoiceStored() ? ConsentStatus::Obtained : ConsentStatus::Required;
        formAvailable_ = true;
        break;
    }
    if (error)
      hub_.Record(kService, "update_failed", {{"code", error->ErrorCode}, {"message", error->Message}});
    else
      hub_.Record(kService, "updated", {{"status", Name(status_)}, {"form_available", formAvailable_}});
    if (done) done(error);
  });
}

bool SimulatedConsent::IsConsentFormAvailable() const {
  Check("IsConsentFormAvailable");
  return formAvailable_;
}

ConsentStatus SimulatedConsent::consentStatus() const {
  Check("ConsentStatus");
  return status_;
}

void SimulatedConsent::LoadConsentForm(
    std::function<void(std::shared_ptr<ConsentForm> form, std::optional<FormError> error)> done) {
  Check("LoadConsentForm");
  hub_.Record(kService, "load_form");
  std::weak_ptr<bool> alive = alive_;
  hub_.After(profile_.loadSeconds, DeliverOn::Main, [this, alive, done] {
    if (alive.expired() || !done) return;
    // Availability is judged at delivery, so an update that answers during the load delay still
    // counts.
    if (!formAvailable_ || profile_.formLoadFails) {
      FormError error{kInternalError, formAvailable_ ? "Form could not be loaded: no fill" : "No available form"};
      hub_.Record(kService, "load_form_failed", {{"code", error.ErrorCode}, {"message", error.Message}});
      done(nullptr, error);
      return;
    }
    done(std::make_shared<SimForm>(*this, alive), std::nullopt);
  });
}

// Every outcome reaches onDismissed through the hub, never from inside this call: with an error if
// the form cannot show, with nullopt after a choice.
void SimulatedConsent::ShowForm(ConsentDone onDismissed) {
  hub_.Record(kService, "show_form");
  std::weak_ptr<bool> alive = alive_;
  // Captures by reference, which holds because it runs only within this call; the delayed callback
  // inside takes copies.
  auto fail = [&](FormError error) {
    hub_.Record(kService, "show_form_failed", {{"code", error.ErrorCode}, {"message", error.Message}});
    hub_.After(0, DeliverOn::Main, [alive, onDismissed, error] {
      if (!alive.expired() && onDismissed) onDismissed(error);
    });
  };
  if (profile_.formShowFails) return fail({kInternalError, "The form could not be presented"});
  bool shown = hub_.consentScreen().Show([this, alive, onDismissed](bool consented) {
    if (alive.expired()) return;
    const std::string& purposes = consented ? profile_.consentString : profile_.refuseString;
    // Stored before the dismissal is scheduled, so the game can read the new choice in its
    // callback. With the default profile, consent writes eleven ones and refusal eleven zeros.
    hub_.engine().sharedPreferences().SetString(kPurposeConsentsKey, purposes);
    hub_.engine().sharedPreferences().SetInt("IABTCF_gdprApplies", 1);
    // Set for a refusal too: Obtained means that the player has answered, not that they agreed.
    status_ = ConsentStatus::Obtained;
    hub_.Record(kService, "dismissed", {{"choice", consented ? "consent" : "do not consent"}, {"purpose_consents", purposes}});
    hub_.After(profile_.dismissSeconds, DeliverOn::Main, [alive, onDismissed] {
      if (!alive.expired() && onDismissed) onDismissed(std::nullopt);
    });
  });
  // The screen refuses a second form while one shows; the first form and its callback are left
  // untouched.
  if (!shown) fail({kInvalidOperation, "A consent form is already showing"});
}

}  // namespace svc
