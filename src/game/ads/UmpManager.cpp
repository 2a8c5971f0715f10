#include "game/ads/UmpManager.h"

#include "engine/core/Engine.h"
#include "game/ads/PrivacyGate.h"
#include "game/ads/PurposeConsents.h"
#include "game/telemetry/FirebaseManager.h"
#include "services/CatchAll.h"
#include "services/ServiceHub.h"

svc::ConsentClient& UmpManager::client() { return svc::ServiceHub::Of(engine()).consent(); }

void UmpManager::OnCreate() {
  engine().KeepAcrossLoads(object());
  // A returning player's stored answer holds from the first frame, and reaches the
  // config-analytics service as soon as it is set up, on every start.
  if (auto stored = PrivacyGate::Of(engine()).OpenFromStore()) {
    ispersonlizd = *stored;
    StartRoutine(ForwardOnceTheServiceIsUp(ispersonlizd));
  }
}

void UmpManager::OpenIfWaiting(svc::DataConsent consent) {
  auto& gate = PrivacyGate::Of(engine());
  if (gate.state() != PrivacyGate::State::Waiting) return;
  gate.Open(consent);
  // Refused for want of an answer: the config-analytics service is told so as well, rather
  // than keep its own default.
  if (consent == svc::DataConsent::Refused()) StartRoutine(ForwardOnceTheServiceIsUp('0'));
}

void UmpManager::OnStart() {
  svc::ConsentDebugSettings debug;
  debug.geography = svc::DebugGeography::EEA;
  debug.testDeviceHashedIds.push_back("");
  if (isTestMode) debug.testDeviceHashedIds.push_back(testDeviceHashedId);
  svc::ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = false;
  request.debugSettings = debug;
  eng::Handle<UmpManager> self(this);
  svc::CatchAll([&] {
    client().Update(request, [self](std::optional<svc::FormError> error) {
      if (auto* me = self.get()) me->OnUpdated(std::move(error));
    });
  });
}

void UmpManager::OnUpdated(std::optional<svc::FormError> error) {
  if (error) {
    eng::Debug::LogError("Consent Info Update Error: " + error->Message);
    // Nobody could be asked: the game plays on with everything refused.
    OpenIfWaiting(svc::DataConsent::Refused());
    return;
  }
  bool available = false;
  svc::CatchAll([&] { available = client().IsConsentFormAvailable(); });
  if (available) StartRoutine(FormRoutine());
  else if (Status() == svc::ConsentStatus::NotRequired) OpenIfWaiting(svc::DataConsent::Granted());
  else OpenIfWaiting(svc::DataConsent::Refused());
}

bool UmpManager::ShowPrivacyChoices() {
  if (askedAgain_ || svc::ServiceHub::Of(engine()).consentScreen().showing()) return false;
  bool available = false;
  svc::CatchAll([&] { available = client().IsConsentFormAvailable(); });
  if (!available) return false;
  askedAgain_ = true;
  StartRoutine(FormRoutine(true));
  return true;
}

eng::Routine UmpManager::FormRoutine(bool asked) {
  _consentForm.reset();
  eng::Handle<UmpManager> self(this);
  svc::CatchAll([&] {
    client().LoadConsentForm([self](std::shared_ptr<svc::ConsentForm> form, std::optional<svc::FormError> error) {
      auto* me = self.get();
      if (!me) return;
      if (error) {
        eng::Debug::LogError("Consent Form Load Error: " + error->Message);
        me->askedAgain_ = false;
        me->OpenIfWaiting(svc::DataConsent::Refused());  // nobody can be asked: everything refused
        return;  // the routine keeps waiting for a form that never comes
      }
      me->_consentForm = std::move(form);
    });
  });
  // A named awaiter: a temporary one holding a capturing lambda does not live through the wait.
  eng::WaitUntil loaded{[this] { return _consentForm != nullptr; }};
  co_await loaded;
  const svc::ConsentStatus status = Status();
  if ((asked || status == svc::ConsentStatus::Required) && _consentForm) {
    svc::CatchAll([&] {
      _consentForm->Show([self](std::optional<svc::FormError> error) {
        if (auto* me = self.get()) me->OnDismissed(std::move(error));
      });
    });
  } else {
    // No form to answer: what is stored holds (applied at creation), else no form is needed.
    OpenIfWaiting(status == svc::ConsentStatus::NotRequired ? svc::DataConsent::Granted()
                                                            : svc::DataConsent::Refused());
  }
}

svc::ConsentStatus UmpManager::Status() {
  svc::ConsentStatus status = svc::ConsentStatus::Unknown;
  svc::CatchAll([&] { status = client().consentStatus(); });
  return status;
}

void UmpManager::OnDismissed(std::optional<svc::FormError> error) {
  askedAgain_ = false;
  if (error) {
    eng::Debug::LogError("Consent Form Show Error: " + error->Message);
    OpenIfWaiting(svc::DataConsent::Refused());
    return;
  }
  auto& prefs = engine().sharedPreferences();
  std::optional<std::string> purposes;
  if (prefs.HasKey(svc::kPurposeConsentsKey)) purposes = prefs.GetString(svc::kPurposeConsentsKey);
  if (auto forwarded = purpose_consents::Forwarded(purpose_consents::Read(purposes), ispersonlizd)) {
    ispersonlizd = *forwarded;
    // The answer applies from the next request on (the first one also lets out what was held).
    PrivacyGate::Of(engine()).Open(PrivacyGate::FlagsOf(ispersonlizd));
    StartRoutine(ForwardOnceTheServiceIsUp(ispersonlizd));
  } else {
    OpenIfWaiting(svc::DataConsent::Refused());
  }
  if (Status() == svc::ConsentStatus::Required) StartRoutine(FormRoutine());
}

// The service drops a decision that comes before its set-up (a few seconds after the
// start), and a player answers the form well before that: it is held until then.
eng::Routine UmpManager::ForwardOnceTheServiceIsUp(char decision) {
  // A missing manager also ends the wait, so the routine finishes without forwarding instead of
  // waiting forever.
  eng::WaitUntil serviceUp{[] {
    auto* manager = FirebaseManager::Instance.get();
    return !manager || manager->_firebaseInitialized;
  }};
  co_await serviceUp;
  // Looked up again because the manager seen before the wait may be gone by now.
  if (auto* manager = FirebaseManager::Instance.get()) manager->SendFirebaseConsentDetail(decision);
}

void UmpManager::Restart() {
  engine().settings().DeleteAll();
  engine().LoadScene(engine().activeSceneName());
}
