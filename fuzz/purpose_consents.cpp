// The purpose-consent string reader: any bytes give one of its decisions, never a crash or
// a read past the end, and a grant only for a string of '0'/'1' that grants the purposes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/ads/PurposeConsents.h"
#include "FuzzRequire.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  using purpose_consents::Decision;
  Decision d = purpose_consents::Read(text);
  Require(d == Decision::None || d == Decision::Granted || d == Decision::NotGranted || d == Decision::Unchanged);
  Require((d == Decision::None) == (size < purpose_consents::kPurposesRead));
  if (d == Decision::Granted) {
    Require(text.find_first_not_of("01") == std::string_view::npos);
    for (size_t i : {0, 1, 2, 3, 6, 8, 9}) Require(text[i] == '1');
  }
  auto forwarded = purpose_consents::Forwarded(d, '\0');
  Require(!forwarded || *forwarded == '1' || *forwarded == '0' || *forwarded == '\0');
  Require(purpose_consents::Read(std::nullopt) == Decision::None);
  return 0;
}
