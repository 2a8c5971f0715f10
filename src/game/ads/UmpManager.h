#pragma once
// The consent flow: when its scene starts it updates the consent information with the
// consent client, loads and shows the consent form while consent is required, reads the
// stored purpose consents into the decision on personalised use and forwards that decision
// to the config-analytics service. Kept across scene loads, so that a form the player
// answers after the first level has loaded still reaches it.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "services/DataConsent.h"
#include "services/consent/ConsentClient.h"

class UmpManager : public eng::Component {
 public:
  bool isTestMode = false;
  std::shared_ptr<svc::ConsentForm> _consentForm;
  char ispersonlizd = '\0';  // '1' granted; '0' and the zero character: not granted
  // The developer's test device, as the consent client hashes it (32 hexadecimal digits).
  std::string testDeviceHashedId = "5f3c2a9be0d14e7786a1c04b29d8e6f1";

  // Deletes every stored key and loads the running scene again.
  void Restart();
  // "Privacy choices" in the settings panel: loads and shows the consent form again whatever
  // the status, so an answer can be changed (withdrawn as easily as given). Its dismissal is
  // handled as the first one's: the new answer applies from the next request on. False when
  // the consent client has no form here or one is on its way or showing already.
  bool ShowPrivacyChoices();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnUpdated(std::optional<svc::FormError> error);
  // `asked`: the player asked for the form (shown whatever the status).
  eng::Routine FormRoutine(bool asked = false);
  bool askedAgain_ = false;
  void OnDismissed(std::optional<svc::FormError> error);
  eng::Routine ForwardOnceTheServiceIsUp(char decision);
  // Opens the privacy gate with `consent` unless an answer (stored or given) opened it.
  void OpenIfWaiting(svc::DataConsent consent);
  svc::ConsentStatus Status();
  svc::ConsentClient& client();
};
