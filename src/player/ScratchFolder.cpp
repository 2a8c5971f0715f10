/*
 * Makes a uniquely named folder and ties it to an object whose destructor deletes it; a failure
 * gives null and a message in `error`.
 */
#include "player/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace player {

std::unique_ptr<ScratchFolder> ScratchFolder::Create(std::string& error) {
  std::error_code ec;
  auto base = std::filesystem::temp_directory_path(ec);
  if (ec) {
    error = "no temporary folder: " + ec.message();
    return nullptr;
  }
  // mkdtemp: a new folder of a name nobody could guess, readable by this user only (0700).
  const std::string pattern = (base / "outwit-replay-XXXXXX").string();
  // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) {
    error = "cannot make a folder under " + base.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<ScratchFolder>(new ScratchFolder(std::filesystem::path(name.data())));
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal does not throw from the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace player
