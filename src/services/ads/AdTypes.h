#pragma once
// Plain values the two ad clients hand to the game.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace svc {

// What a stand-in throws when its profile says it is broken.
class ServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A paid impression as the ad network reports it: value in micros of the currency.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode = "USD";
  int precision = 1;  // 0 unknown, 1 estimated, 2 publisher-provided, 3 precise
};

struct AdError {
  int code = 0;
  std::string message;
};

struct Reward {
  std::string type = "coins";
  double amount = 1;
};

enum class AppState { Foreground, Background };
inline const char* Name(AppState s) { return s == AppState::Foreground ? "Foreground" : "Background"; }

enum class AdPosition { Top, Bottom, Center };

// Ad sizes in density-independent points; the player scales them like the canvas.
struct AdSize {
  int width = 320;
  int height = 50;
  static AdSize Banner() { return {320, 50}; }
  static AdSize MediumRectangle() { return {300, 250}; }
};

struct InitStatus {
  bool ready = true;
  std::string description;
};

// An impression or a loaded ad as the mediation service describes it; revenue in currency units.
struct MediationAdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // "INTER", "REWARDED", "BANNER", "MREC"
  std::string networkName;
  std::string placement;
  double revenue = 0;
};

struct MediationErrorInfo {
  int code = 0;
  std::string message;
};

struct MediationReward {
  std::string label = "coins";
  int amount = 1;
};

}  // namespace svc
