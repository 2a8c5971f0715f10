#pragma once
// The bytes of a file, read-only, for as long as the object lives: mapped on the desktop (only
// the pages that are read come in), read in whole on the web, whose files live in memory
// anyway. A font opened from these bytes reads its glyphs without a seek and a read each.
#include <cstddef>
#include <memory>
#include <string>

namespace player {

class MappedFile {
 public:
  // Nothing, and why in `error`, when the file cannot be opened, is not a regular file, is
  // empty or cannot be mapped.
  static std::unique_ptr<MappedFile> Open(const std::string& path, std::string& error);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const void* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  MappedFile() = default;
  void* data_ = nullptr;
  size_t size_ = 0;
  bool mapped_ = false;
};

}  // namespace player
