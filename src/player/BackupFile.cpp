#include "player/BackupFile.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace player {
namespace {

constexpr std::streamsize kMaxFile = 4096;  // a code is a few dozen characters

std::string Trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

bool LooksLikeCode(const std::string& text) {
  std::string t = Trimmed(text);
  return t.size() > 3 && t.size() < 200 && std::toupper(static_cast<unsigned char>(t[0])) == 'O' &&
         std::toupper(static_cast<unsigned char>(t[1])) == 'W' && t[2] == '-';
}

// "$HOME/Documents" style values of user-dirs.dirs.
fs::path Expand(std::string value, const fs::path& home) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (value.rfind("$HOME", 0) == 0) return home / value.substr(value.size() > 5 && value[5] == '/' ? 6 : 5);
  return fs::path(value);
}

}  // namespace

fs::path DocumentsFolder() {
  const char* homeEnv = std::getenv("HOME");
  if (!homeEnv || !*homeEnv) return {};
  fs::path home(homeEnv);
  if (const char* env = std::getenv("XDG_DOCUMENTS_DIR"); env && fs::path(env).is_absolute()) return env;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  fs::path dirs = (config && fs::path(config).is_absolute() ? fs::path(config) : home / ".config") / "user-dirs.dirs";
  std::ifstream in(dirs);
  std::string line;
  while (std::getline(in, line)) {
    const std::string key = "XDG_DOCUMENTS_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    fs::path p = Expand(line.substr(key.size()), home);
    if (p.is_absolute()) return p;
  }
  return home / "Documents";
}

bool SaveBackupCode(const fs::path& folder, const std::string& code, std::string& whereOrError) {
  if (folder.empty()) {
    whereOrError = "no documents folder (HOME is not set)";
    return false;
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path file = folder / kBackupFileName;
  const fs::path temp = folder / (std::string(kBackupFileName) + ".tmp");
  bool written = false;
  {
    std::ofstream out(temp, std::ios::trunc);
    out << "Outwit progress backup: restore it in the game's settings.\n" << code << "\n";
    out.flush();
    written = static_cast<bool>(out);
  }
  if (!written || (fs::rename(temp, file, ec), ec)) {
    fs::remove(temp, ec);
    whereOrError = "cannot write " + file.string();
    return false;
  }
  SDL_SetClipboardText(code.c_str());  // a convenience: the file is the backup
  // Said as a person would write it: ~ for the home folder.
  std::string shown = file.string();
  if (const char* home = std::getenv("HOME"); home && *home && shown.rfind(std::string(home) + "/", 0) == 0)
    shown = std::string("~").append(shown.substr(std::string(home).size()));  // not "~" + ...: GCC 12 sees a false overlap
  whereOrError = "Saved in " + shown + " and copied.";
  return true;
}

bool LoadBackupCode(const fs::path& folder, std::string& code, std::string& error) {
  if (SDL_HasClipboardText()) {
    if (char* text = SDL_GetClipboardText()) {
      std::string clip(text);
      SDL_free(text);
      if (LooksLikeCode(clip)) {
        code = Trimmed(clip);
        return true;
      }
    }
  }
  const fs::path file = folder / kBackupFileName;
  // A regular file only, never a link or a pipe a restore could hang on.
  int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    error = "No backup code on the clipboard or in " + file.string() + ".";
    return false;
  }
  std::string text(static_cast<size_t>(kMaxFile), '\0');
  ssize_t n = ::read(fd, text.data(), text.size());
  ::close(fd);
  text.resize(n > 0 ? static_cast<size_t>(n) : 0);
  // The file's first line is a note for a person; the code is the line that looks like one.
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line))
    if (LooksLikeCode(line)) {
      code = Trimmed(line);
      return true;
    }
  code = Trimmed(text);  // let the reader say what is wrong with it
  return true;
}

}  // namespace player
