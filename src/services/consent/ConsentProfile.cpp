/*
 * Turns a name into default settings with the matching mode; unknown names give nullopt.
 */
#include "services/consent/ConsentProfile.h"

namespace svc {

std::optional<ConsentProfile> ConsentProfile::Named(std::string_view name) {
  ConsentProfile p;
  if (name == "required") p.mode = ConsentMode::Required;
  else if (name == "not-required") p.mode = ConsentMode::NotRequired;
  else if (name == "error") p.mode = ConsentMode::Error;
  else return std::nullopt;
  return p;
}

// Keep in step with the names accepted by Named.
std::vector<std::string> ConsentProfile::Names() { return {"required", "not-required", "error"}; }

}  // namespace svc
