#pragma once
// A new, empty folder under the system's temporary folder, removed with everything in it
// when the object goes away (a replay's data folder).
#include <filesystem>
#include <memory>
#include <string>

namespace player {

class ScratchFolder {
 public:
  static std::unique_ptr<ScratchFolder> Create(std::string& error);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  explicit ScratchFolder(std::filesystem::path p) : path_(std::move(p)) {}
  std::filesystem::path path_;
};

}  // namespace player
