#include "game/ads/PurposeConsents.h"

#include <algorithm>
#include <initializer_list>

namespace purpose_consents {

namespace {

bool AllGranted(std::string_view p, std::initializer_list<size_t> positions) {
  return std::all_of(positions.begin(), positions.end(), [p](size_t i) { return i < p.size() && p[i] == '1'; });
}

}  // namespace

Decision Read(std::optional<std::string_view> purposes) {
  if (!purposes || purposes->size() < kPurposesRead) return Decision::None;
  std::string_view p = *purposes;
  // A string that is not the framework's is no consent.
  if (p.find_first_not_of("01") != std::string_view::npos) return Decision::NotGranted;
  if (AllGranted(p, {0, 1, 2, 3, 6, 8, 9})) return Decision::Granted;
  // Refusing more than purposes 3 and 4 (the form's "Do not consent" refuses them all) is no
  // less a refusal: keeping an earlier grant here would make a withdrawal impossible.
  return Decision::NotGranted;
}

std::optional<char> Forwarded(Decision decision, char previous) {
  switch (decision) {
    case Decision::None: return std::nullopt;
    case Decision::Granted: return '1';
    case Decision::NotGranted: return '0';
    case Decision::Unchanged: break;
  }
  return previous;
}

}  // namespace purpose_consents
