/*
 * Makes a folder with a random name for one owner, whose destructor deletes the whole tree and
 * swallows errors rather than throw.
 */
#include "player/ScratchFolder.h"

#include <random>

namespace player {

std::unique_ptr<ScratchFolder> ScratchFolder::Create(std::string& error) {
  std::error_code ec;
  auto base = std::filesystem::temp_directory_path(ec);
  if (ec) {
    error = "no temporary folder: " + ec.message();
    return nullptr;
  }
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto p = base / ("outwit-replay-" + std::to_string(rd()));
    // An existing name gives false without an error, so another number is tried and a folder is
    // never shared.
    if (std::filesystem::create_directory(p, ec)) return std::unique_ptr<ScratchFolder>(new ScratchFolder(p));
  }
  error = "cannot make a folder under " + base.string() + ": " + ec.message();
  return nullptr;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace player
