#pragma once
// Reads the stored purpose-consent string of the consent framework (one '0'/'1' character
// per purpose, purpose 1 first) into the decision on personalised use. The string is
// outside input: any text is read without a crash or a read past its end.
#include <optional>
#include <string_view>

namespace purpose_consents {

// How many purposes the decision looks at.
inline constexpr size_t kPurposesRead = 10;

enum class Decision {
  None,        // missing or shorter than 10 characters: nothing is decided
  Granted,     // purposes 1, 2, 3, 4, 7, 9 and 10 granted: '1'
  NotGranted,  // any of purposes 1, 2, 3, 4, 7, 9, 10 refused; or a character that is not '0'/'1'
  Unchanged,   // kept for the forwarding rule; Read no longer gives it (a refusal is a refusal)
};

Decision Read(std::optional<std::string_view> purposes);

// The character forwarded after `decision`, given the previous one; nothing for None.
std::optional<char> Forwarded(Decision decision, char previous);

}  // namespace purpose_consents
