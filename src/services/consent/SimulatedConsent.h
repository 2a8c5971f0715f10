#pragma once
// The consent client as a stand-in that behaves like the real one: the information update
// and the form load take time and can fail (by the profile), the form is a dialog on the
// ConsentScreen, and the player's choice is stored as the purpose-consent string in the
// platform's default shared preferences, after which consent counts as obtained on this
// device (also in later runs). Every answer arrives on the main thread.
#include <memory>

#include "services/consent/ConsentClient.h"
#include "services/consent/ConsentProfile.h"

namespace svc {

class ServiceHub;

class SimulatedConsent : public ConsentClient {
 public:
  static constexpr const char* kService = "consent";

  SimulatedConsent(ServiceHub& hub, const ConsentProfile& profile);

  void Update(const ConsentRequestParameters& parameters, ConsentDone done) override;
  bool IsConsentFormAvailable() const override;
  ConsentStatus consentStatus() const override;
  void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm> form, std::optional<FormError> error)> done) override;

  // --- used by the simulated form ---
  void Check(const char* operation) const;
  void ShowForm(ConsentDone onDismissed);

 private:
  bool ChoiceStored() const;

  ServiceHub& hub_;
  const ConsentProfile& profile_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  bool formAvailable_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace svc
