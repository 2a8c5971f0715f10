/*
 * Maps a preset name to a review profile that differs from the defaults in at most one flag; an
 * unknown name gives an empty optional.
 */
#include "services/review/ReviewProfile.h"

namespace svc {

std::optional<ReviewProfile> ReviewProfile::Named(std::string_view name) {
  ReviewProfile p;
  if (name == "shows") return p;
  if (name == "quota") {
    p.showsDialog = false;
    return p;
  }
  if (name == "error") {
    p.requestFails = true;
    return p;
  }
  if (name == "throws") {
    p.throws = true;
    return p;
  }
  return std::nullopt;
}

std::vector<std::string> ReviewProfile::Names() { return {"shows", "quota", "error", "throws"}; }

}  // namespace svc
