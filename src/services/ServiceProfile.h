#pragma once
// How a simulated outside service behaves: how often a load is filled, how long it takes,
// which loads fail, whether the service is reachable at all, and (for tests) whether every
// call throws. The player picks one by name (--ads PROFILE); tests build their own. Draws
// come from the profile's own generator, seeded with the game's seed, so a headless run
// is the same every time and the game's own random numbers are not disturbed.
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace svc {

enum class FailureMode {
  None,      // loads fail only by the fill rate
  Every,     // every load fails
  EveryNth,  // load number N, 2N, 3N ... fails
  Random,    // each load fails with probability failureChance
};

struct ServiceProfile {
  std::string name = "fill";
  double fillRate = 1.0;         // chance that a load that did not fail is filled
  float initSeconds = 0.3f;      // real seconds from initialise to its completion
  float loadSeconds = 0.8f;      // real seconds a load takes (± loadJitter)
  float loadJitter = 0.4f;
  FailureMode failures = FailureMode::None;
  int failEveryNth = 3;
  double failureChance = 0.5;
  double displayFailureChance = 0;  // chance that showing a full-screen ad fails
  bool unreachable = false;      // no answer but errors: initialisation fails, loads fail
  bool throws = false;           // every call into the client throws (tests only)
  float interstitialCloseAfter = 3;  // seconds before an interstitial's close button shows
  float rewardedSeconds = 5;         // a rewarded ad's countdown
  float bannerRefreshSeconds = 30;   // mediation banners reload themselves this often
  uint64_t seed = 1;
  // Tests: the outcomes of the first loads of a format ("interstitial", "banner", ... for the
  // ad network; "INTER", "BANNER", ... for the mediation service), true for filled. Once a
  // script has run out, the rules above apply.
  std::map<std::string, std::vector<bool>> scriptedFills;

  // The named profiles of the player: fill, nofill, flaky, slow, off; nothing for other names.
  static std::optional<ServiceProfile> Named(const std::string& name, uint64_t seed = 1);
  static std::vector<std::string> Names();
  // One line per name for --help.
  static std::string Describe();
};

// The device's network as a run asks for it (outwit --network): "on" (default) or "off". Off,
// the platform says the network is unreachable (the interstitial pacer then asks for no ad),
// the ad services cannot be reached and the remote-config fetch fails for want of a network.
struct NetworkProfile {
  std::string name = "on";
  bool reachable = true;
  static std::optional<NetworkProfile> Named(const std::string& name);
  static std::vector<std::string> Names();
};

// The dice of one simulated service: decides each load's outcome and latency, and each
// impression's revenue, from the profile.
class ServiceDice {
 public:
  explicit ServiceDice(const ServiceProfile& profile, uint64_t salt = 0);
  // The next load's outcome: true when it is filled.
  bool NextLoadFills(const std::string& format = {});
  float NextLoadSeconds();
  bool NextDisplayFails();
  // Revenue of one impression in micros, between lo and hi.
  int64_t RevenueMicros(int64_t lo, int64_t hi);

 private:
  const ServiceProfile& profile_;
  std::mt19937_64 gen_;
  uint64_t loads_ = 0;
  std::map<std::string, size_t> scriptUsed_;
};

}  // namespace svc
