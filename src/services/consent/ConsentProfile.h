#pragma once
// How the simulated consent client behaves. The player picks one by name (--consent):
//   required      the player is in a region where consent is asked: the form is shown
//                 until a choice has been stored, then not again
//   not-required  no consent is asked and no form is available
//   error         the consent information update fails
// Tests also make the form's load or show fail, change the timings and the strings the
// two choices write, or make every call throw.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svc {

enum class ConsentMode { Required, NotRequired, Error };

struct ConsentProfile {
  ConsentMode mode = ConsentMode::Required;
  float updateSeconds = 0.4f;
  float loadSeconds = 0.5f;
  float dismissSeconds = 0.1f;  // from the player's choice to the dismissal callback
  bool formLoadFails = false;
  bool formShowFails = false;
  bool throws = false;
  // The purpose-consent strings the form's two choices write (purposes 1 to 11).
  std::string consentString = "11111111111";
  std::string refuseString = "00000000000";

  static std::optional<ConsentProfile> Named(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace svc
