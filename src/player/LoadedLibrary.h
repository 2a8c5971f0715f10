// A shared library opened on first need and its functions looked up by name: how the desktop
// loads the libraries that only some runs use (text, sound, PNG writing). The web build links
// them instead and has no use for it.
#pragma once

#ifndef __EMSCRIPTEN__
#include <string>

namespace player {

class LoadedLibrary {
 public:
  // Opens `soname`; when it cannot, `error` says why and every lookup finds nothing.
  // `shownName` names the library in a missing function's message.
  LoadedLibrary(const char* soname, const char* shownName, std::string& error);

  // Sets `fn` to the function called `name`, or to null (and says so in `error`).
  template <class Fn>
  void Find(Fn*& fn, const char* name) {
    fn = reinterpret_cast<Fn*>(Symbol(name));
  }
  // True when the library opened and every lookup so far found its function. The library
  // stays open either way: its functions live with the process.
  bool complete() const { return handle_ && complete_; }

 private:
  void* Symbol(const char* name);

  void* handle_ = nullptr;
  bool complete_ = true;
  const char* shownName_;
  std::string& error_;
};

}  // namespace player
#endif
