#pragma once
// How the simulated review service behaves.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svc {

struct ReviewProfile {
  float requestSeconds = 0.4f;   // the ticket request's round trip
  bool requestFails = false;     // the ticket request ends with an error (no store, offline)
  bool showsDialog = true;       // false: the store's quota is used up, the flow ends unseen
  // Seconds after which a shown dialog goes away by itself; empty: it stays until the
  // player answers it (the desktop player's dialog, or Dismiss in tests).
  std::optional<float> dismissAfterSeconds;
  bool throws = false;           // every call throws (tests only)

  // "shows" (default), "quota", "error" and "throws".
  static std::optional<ReviewProfile> Named(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace svc
