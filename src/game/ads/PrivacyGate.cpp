#include "game/ads/PrivacyGate.h"

#include "engine/core/Engine.h"
#include "game/ads/AgeCheckPanel.h"
#include "game/ads/PurposeConsents.h"
#include "services/consent/ConsentClient.h"
#include "services/CatchAll.h"
#include "services/ServiceHub.h"

PrivacyGate& PrivacyGate::Of(eng::Engine& engine) { return engine.system<PrivacyGate>(); }

void PrivacyGate::Send(std::function<void()> send) {
  if (!send) return;
  switch (state_) {
    case State::Open: svc::CatchAll(send); return;
    case State::Left: return;
    case State::Waiting:
      if (held_.size() >= kMostHeld) {
        held_.erase(held_.begin());
        ++dropped_;
      }
      held_.push_back(std::move(send));
      return;
  }
}

void PrivacyGate::Open(svc::DataConsent consent) {
  if (state_ == State::Left) return;
  consent_ = consent;
  svc::ServiceHub::Of(engine_).SetDataConsent(consent);
  if (state_ == State::Open) return;
  state_ = State::Open;
  auto held = std::move(held_);
  held_.clear();
  for (auto& send : held) svc::CatchAll(send);
  opened_.Emit();
}

void PrivacyGate::Leave() {
  if (state_ == State::Open) return;  // answered already: leaving now is an ordinary quit
  state_ = State::Left;
  held_.clear();
}

std::optional<char> PrivacyGate::OpenFromStore() {
  if (state_ == State::Left || engine_.settings().GetInt(AgeCheckPanel::kAcceptedKey, 0) != 1) return std::nullopt;
  auto& prefs = engine_.sharedPreferences();
  if (!prefs.HasKey(svc::kPurposeConsentsKey)) return std::nullopt;
  const std::string purposes = prefs.GetString(svc::kPurposeConsentsKey);
  switch (purpose_consents::Read(purposes)) {
    case purpose_consents::Decision::Granted: Open(FlagsOf('1')); return '1';
    case purpose_consents::Decision::NotGranted: Open(FlagsOf('0')); return '0';
    // Any other mix keeps the decision before it, and at a start there is none: not granted
    // (what the form's refusal writes reads so).
    case purpose_consents::Decision::Unchanged: Open(FlagsOf('\0')); return '\0';
    case purpose_consents::Decision::None: break;  // nothing stored that decides: the consent flow asks
  }
  return std::nullopt;
}
