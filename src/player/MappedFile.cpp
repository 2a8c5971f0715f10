/*
 * Turns a regular, non-empty file into one read-only block of memory, through mmap on the desktop
 * and through malloc and read on the web. The descriptor is closed on every path, since a mapping
 * outlives it. Whether the block was mapped is remembered, because the destructor must give it
 * back the matching way.
 */
#include "player/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace player {

std::unique_ptr<MappedFile> MappedFile::Open(const std::string& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
    error = st.st_size <= 0 && S_ISREG(st.st_mode) ? "the file is empty" : "not a regular file";
    ::close(fd);
    return nullptr;
  }
  std::unique_ptr<MappedFile> file(new MappedFile());
  file->size_ = static_cast<size_t>(st.st_size);
#ifdef __EMSCRIPTEN__
  file->data_ = std::malloc(file->size_);
  size_t got = 0;
  // A read may return less than asked, so each one continues at got. An interrupted call is
  // retried; end of file or an error leaves got short and the open fails.
  while (file->data_ && got < file->size_) {
    const ssize_t n = ::read(fd, static_cast<char*>(file->data_) + got, file->size_ - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  const bool ok = file->data_ && got == file->size_;
  if (!ok) error = file->data_ ? "cannot read the file" : "out of memory";
#else
  void* p = ::mmap(nullptr, file->size_, PROT_READ, MAP_PRIVATE, fd, 0);
  const bool ok = p != MAP_FAILED;
  if (ok) {
    file->data_ = p;
    file->mapped_ = true;
  } else {
    error = std::strerror(errno);
  }
#endif
  ::close(fd);
  return ok ? std::move(file) : nullptr;
}

MappedFile::~MappedFile() {
  if (mapped_)
    ::munmap(data_, size_);
  else
    std::free(data_);
}

}  // namespace player
