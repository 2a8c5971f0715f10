#pragma once
// Opens web addresses in the system browser through SDL, for eng::Platform::urlOpener.
#include <string>

namespace player {

// SDL starts the desktop's URL handler with the address as one argument, never through a
// shell. False, with SDL's reason in `error`, when it could not.
bool OpenInBrowser(const std::string& url, std::string& error);

}  // namespace player
