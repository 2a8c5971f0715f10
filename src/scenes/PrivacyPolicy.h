#pragma once
// The address of the game's privacy policy, opened in the system browser from the settings
// panel and the age gate. It is a setting of the build: configure with
// -DOUTWIT_PRIVACY_POLICY_URL=https://... to change it.
#ifndef OUTWIT_PRIVACY_POLICY_URL
#error "OUTWIT_PRIVACY_POLICY_URL comes from the build (src/scenes/CMakeLists.txt)"
#endif

namespace scenes {

inline constexpr const char* kPrivacyPolicyUrl = OUTWIT_PRIVACY_POLICY_URL;

}  // namespace scenes
