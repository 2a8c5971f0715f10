#pragma once
// The consent-management client (IAB Transparency and Consent Framework, version 2):
// consent information update, consent form load and show, consent status. The form writes
// the player's choices as the purpose-consent string "IABTCF_PurposeConsents" into the
// platform's default shared preferences, where the game reads it. Shaped by what the game calls.
//
// Threads: every answer arrives on the main thread. Every call may throw; callers wrap it
// in svc::CatchAll.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace svc {

// Where the purpose consents are stored: one '0'/'1' character per purpose, purpose 1 first.
inline constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
const char* Name(ConsentStatus status);

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
  DebugGeography geography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings debugSettings;
};

struct FormError {
  int ErrorCode = 0;
  std::string Message;
};

using ConsentDone = std::function<void(std::optional<FormError> error)>;

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  // Puts the form in front of the player; `onDismissed` runs once it has gone.
  virtual void Show(ConsentDone onDismissed) = 0;
};

class ConsentClient {
 public:
  virtual ~ConsentClient() = default;
  virtual void Update(const ConsentRequestParameters& parameters, ConsentDone done) = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual ConsentStatus consentStatus() const = 0;
  virtual void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm> form, std::optional<FormError> error)> done) = 0;
};

}  // namespace svc
