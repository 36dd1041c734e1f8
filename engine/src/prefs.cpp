#include "engine/prefs.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/services.hpp"

// File format, one entry a line, '\n' line ends:
//   kobushi-prefs 1
//   i KEY VALUE      (decimal 32-bit integer)
//   f KEY VALUE      (shortest decimal that reads back as the same float; nan, inf, -inf)
// KEY is written byte for byte when it is printable ASCII other than space and '%'; any other
// byte is written as %XX (two upper-case hex digits). Anything else in the file is corrupt.

namespace eng {

namespace {

constexpr const char* HEADER = "kobushi-prefs 1";
constexpr size_t MAX_FILE_BYTES = 16u << 20;

bool PlainKeyByte(unsigned char c) { return c > 0x20 && c < 0x7F && c != '%'; }

std::string EncodeKey(const std::string& key) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : key) {
    if (PlainKeyByte(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool DecodeKey(const std::string& text, std::string& key) {
  key.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '%') {
      if (i + 2 >= text.size()) return false;
      const int hi = HexDigit(text[i + 1]);
      const int lo = HexDigit(text[i + 2]);
      if (hi < 0 || lo < 0) return false;
      key += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else if (PlainKeyByte(c)) {
      key += static_cast<char>(c);
    } else {
      return false;
    }
  }
  return !key.empty();
}

std::string FloatText(float v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

bool ParseFloat(const std::string& text, float& out) {
  if (text == "nan" || text == "-nan") {
    out = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  if (text == "inf") {
    out = std::numeric_limits<float>::infinity();
    return true;
  }
  if (text == "-inf") {
    out = -std::numeric_limits<float>::infinity();
    return true;
  }
  const char* end = text.data() + text.size();
  const auto res = std::from_chars(text.data(), end, out);
  return res.ec == std::errc() && res.ptr == end;
}

bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  const auto res = std::from_chars(text.data(), end, out);
  return res.ec == std::errc() && res.ptr == end && !text.empty();
}

// Parses the whole text; false (with a reason) when anything in it is malformed.
bool Parse(const std::string& text, std::map<std::string, Prefs::Value>& values, std::string& reason) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) nl = text.size();
    std::string line = text.substr(pos, nl - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    pos = nl + 1;
  }
  if (lines.empty() || lines[0] != HEADER) {
    reason = "no header";
    return false;
  }
  for (size_t n = 1; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (line.empty()) continue;
    const size_t s1 = line.find(' ');
    const size_t s2 = s1 == std::string::npos ? std::string::npos : line.find(' ', s1 + 1);
    if (s1 != 1 || s2 == std::string::npos || line.find(' ', s2 + 1) != std::string::npos) {
      reason = "bad line " + std::to_string(n + 1);
      return false;
    }
    std::string key;
    if (!DecodeKey(line.substr(s1 + 1, s2 - s1 - 1), key)) {
      reason = "bad key on line " + std::to_string(n + 1);
      return false;
    }
    const std::string valueText = line.substr(s2 + 1);
    if (line[0] == 'i') {
      int v = 0;
      if (!ParseInt(valueText, v)) {
        reason = "bad integer on line " + std::to_string(n + 1);
        return false;
      }
      values[key] = v;
    } else if (line[0] == 'f') {
      float v = 0.0f;
      if (!ParseFloat(valueText, v)) {
        reason = "bad float on line " + std::to_string(n + 1);
        return false;
      }
      values[key] = v;
    } else {
      reason = "bad type on line " + std::to_string(n + 1);
      return false;
    }
  }
  return true;
}

std::string Serialize(const std::map<std::string, Prefs::Value>& values) {
  std::string out = HEADER;
  out += '\n';
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      out += "i " + EncodeKey(key) + " " + std::to_string(*i) + "\n";
    } else {
      out += "f " + EncodeKey(key) + " " + FloatText(std::get<float>(value)) + "\n";
    }
  }
  return out;
}

std::string DirOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

// The file a path leads to once the symlinks of its last part are followed; a dangling link
// leads to the file it would make. False (with the reason) on a loop.
bool FollowLinks(const std::string& path, std::string& target, std::string& why) {
  constexpr int MAX_LINKS = 40;  // as the kernel allows
  target = path;
  for (int i = 0; i < MAX_LINKS; ++i) {
    struct stat st {};
    // Any other failure shows again, with its reason, when the file is opened.
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::vector<char> buf(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = ::readlink(target.c_str(), buf.data(), buf.size());
    if (n < 0 || static_cast<size_t>(n) >= buf.size()) return true;
    const std::string link(buf.data(), static_cast<size_t>(n));
    target = !link.empty() && link[0] == '/' ? link : DirOf(target) + "/" + link;
  }
  why = "a loop of symbolic links";
  return false;
}

// Names in `dir` that start with `prefix`, with what follows it.
template <class Visit>
void ForEachNamed(const std::string& dir, const std::string& prefix, Visit visit) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0)
      visit(name, name.substr(prefix.size()));
  }
  ::closedir(d);
}

bool IsRegular(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool AllDigits(const std::string& s, size_t maxLength) {
  return !s.empty() && s.size() <= maxLength &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A save writes "<file>.tmp-<pid>-XXXXXX" and renames it: one that is still there belongs to a
// save whose process died, unless that process still runs (two games open at once).
// Temporaries of the older form "<file>.tmp-XXXXXX" name no process and are removed too.
void RemoveStaleTemporaries(const std::string& target) {
  const std::string dir = DirOf(target);
  ForEachNamed(dir, BaseOf(target) + ".tmp-", [&](const std::string& name, const std::string& rest) {
    const size_t dash = rest.find('-');
    if (dash != std::string::npos && AllDigits(rest.substr(0, dash), 9)) {
      const auto pid = static_cast<pid_t>(std::stol(rest.substr(0, dash)));
      if (pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM)) return;
    }
    const std::string path = dir + "/" + name;
    if (IsRegular(path)) ::unlink(path.c_str());
  });
}

// rename() that never replaces what is already there.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the flag: the check and the rename are not one step, which only a
  // second game saving the same corrupt file at the same moment could notice.
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return -1;
  }
  return std::rename(from.c_str(), to.c_str());
}

bool ValidKey(const std::string& key) {
  if (!key.empty()) return true;
  LogError("prefs: an empty key was refused");
  return false;
}

}  // namespace

Prefs::Prefs(std::string path) : path_(std::move(path)) { Load(); }

Prefs::~Prefs() {
  if (dirty_) Save();
}

void Prefs::Open(std::string path) {
  if (dirty_) Save();
  path_ = std::move(path);
  Load();
}

bool Prefs::Close() {
  const bool saved = !dirty_ || Save();
  path_.clear();
  target_.clear();
  values_.clear();
  dirty_ = false;
  refused_ = false;
  return saved;
}

void Prefs::Load() {
  values_.clear();
  dirty_ = false;
  refused_ = false;
  target_.clear();
  if (path_.empty()) return;

  auto refuse = [this](const std::string& what) {
    refused_ = true;
    LogError("prefs: " + path_ + " is " + what + "; it is left as it is and the preferences are kept in memory, " +
             "unsaved");
  };
  std::string why;
  if (!FollowLinks(path_, target_, why)) {
    refuse(why);
    return;
  }
  const std::string via = target_ == path_ ? "" : "a symbolic link to " + target_ + ", which is ";
  RemoveStaleTemporaries(target_);

  // Looked at before it is opened: opening a FIFO waits for a writer, and opening a device
  // may start it.
  struct stat st {};
  if (::stat(target_.c_str(), &st) != 0) {
    if (errno == ENOENT) return;  // missing: empty, nothing to keep aside
    refuse(via + "out of reach (" + std::strerror(errno) + ")");
    return;
  }
  if (!S_ISREG(st.st_mode)) {
    refuse(via + KindOf(st.st_mode) + ", not a regular file");
    return;
  }

  std::string reason;
  std::string text;
  bool readable = true;
  const int fd = ::open(target_.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return;
    if (errno == ELOOP) {
      refuse(via + "a symbolic link made while it was opened");
      return;
    }
    reason = std::string("unreadable: ") + std::strerror(errno);
    readable = false;
  } else {
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != st.st_dev ||
        opened.st_ino != st.st_ino) {
      ::close(fd);
      refuse(via + "a file replaced while it was opened");
      return;
    }
    char buf[8192];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        reason = std::string("unreadable: ") + std::strerror(errno);
        readable = false;
        break;
      }
      if (n == 0) break;
      text.append(buf, static_cast<size_t>(n));
      if (text.size() > MAX_FILE_BYTES) {
        reason = "too large";
        readable = false;
        break;
      }
    }
    ::close(fd);
  }

  std::map<std::string, Value> parsed;
  if (readable && Parse(text, parsed, reason)) {
    values_ = std::move(parsed);
    return;
  }
  KeepAside(readable ? "corrupt (" + reason + ")" : reason);
}

void Prefs::KeepAside(const std::string& why) {
  std::string line = "prefs: " + path_ + (target_ == path_ ? "" : " (" + target_ + ")") + " is " + why +
                     "; starting with empty preferences";
  // Every copy keeps its own name: "<file>.corrupt-N", N above every N already there.
  const std::string stem = BaseOf(target_) + ".corrupt-";
  std::vector<uint64_t> kept;
  ForEachNamed(DirOf(target_), stem, [&](const std::string&, const std::string& rest) {
    if (AllDigits(rest, 18)) kept.push_back(std::stoull(rest));
  });
  std::sort(kept.begin(), kept.end());
  for (size_t i = 0; i + MAX_CORRUPT_COPIES <= kept.size(); ++i) {
    const std::string old = target_ + ".corrupt-" + std::to_string(kept[i]);
    if (IsRegular(old)) ::unlink(old.c_str());
  }
  uint64_t next = kept.empty() ? 1 : kept.back() + 1;
  int err = 0;
  for (int attempt = 0; attempt < 100; ++attempt, ++next) {
    const std::string aside = target_ + ".corrupt-" + std::to_string(next);
    if (RenameNoReplace(target_, aside) == 0) {
      LogError(line + ", the file is kept as " + aside);
      return;
    }
    err = errno;
    if (err != EEXIST) break;
  }
  LogError(line + ", and it could not be kept aside: " + std::strerror(err));
}

bool Prefs::Save() {
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  if (!dirty_) return true;
  if (refused_) {
    LogError("prefs: the preferences are not saved: " + path_ + " is not a regular file");
    return false;
  }
  // Followed again: the link may have been made or moved since the load.
  std::string target;
  std::string why;
  if (!FollowLinks(path_, target, why)) {
    LogError("prefs: cannot save " + path_ + ": " + why);
    return false;
  }
  struct stat st {};
  const bool exists = ::lstat(target.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    LogError("prefs: cannot save " + path_ + ": " + target + " is " + KindOf(st.st_mode) + ", not a regular file");
    return false;
  }
  const std::string data = Serialize(values_);
  std::string tmp = target + ".tmp-" + std::to_string(::getpid()) + "-XXXXXX";
  std::vector<char> name(tmp.begin(), tmp.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    LogError("prefs: cannot save " + path_ + ": " + std::strerror(errno));
    return false;
  }
  tmp = name.data();
  // The file keeps the permissions it had.
  ::fchmod(fd, exists ? (st.st_mode & 07777) : 0644);
  bool ok = WriteAll(fd, data);
  int err = errno;
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && std::rename(tmp.c_str(), target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    LogError("prefs: cannot save " + path_ + ": " + std::strerror(err));
    return false;
  }
  // Make the rename itself durable.
  const int dir = ::open(DirOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  dirty_ = false;
  return true;
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* v = std::get_if<int>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) {
  if (!ValidKey(key)) return;
  auto it = values_.find(key);
  if (it != values_.end() && std::holds_alternative<int>(it->second) && std::get<int>(it->second) == value) return;
  values_[key] = value;
  dirty_ = true;
}

void Prefs::SetFloat(const std::string& key, float value) {
  if (!ValidKey(key)) return;
  auto it = values_.find(key);
  if (it != values_.end() && std::holds_alternative<float>(it->second)) {
    const float old = std::get<float>(it->second);
    if (std::memcmp(&old, &value, sizeof value) == 0) return;
  }
  values_[key] = value;
  dirty_ = true;
}

bool Prefs::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void Prefs::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0) dirty_ = true;
}

void Prefs::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

std::string Prefs::DataFolderFor(const char* xdgDataHome, const char* home, const std::string& accountHome) {
  auto absolute = [](const std::string& p) { return !p.empty() && p[0] == '/'; };
  // Without its trailing slashes; the root becomes empty, to be followed by "/...".
  auto trimmed = [](std::string p) {
    while (!p.empty() && p.back() == '/') p.pop_back();
    return p;
  };
  std::string base;
  if (xdgDataHome != nullptr && absolute(xdgDataHome)) {
    base = trimmed(xdgDataHome);
  } else {
    const std::string h = home != nullptr && absolute(home) ? home : accountHome;
    if (!absolute(h)) return "";
    base = trimmed(h) + "/.local/share";
  }
  // The folder SDL_GetPrefPath("kobushi", "kobushi") names, where earlier builds kept the data.
  return base + "/kobushi/kobushi/";
}

namespace {

std::string AccountHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buf(static_cast<size_t>(size > 0 ? size : 16384));
  passwd entry {};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr)
    return "";
  return found->pw_dir;
}

// Each missing folder on the way is made private to the user, as the base-directory rules ask.
bool MakeFolders(const std::string& dir, std::string& why) {
  for (size_t slash = dir.find('/', 1); slash != std::string::npos; slash = dir.find('/', slash + 1)) {
    const std::string part = dir.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      why = part + ": " + std::strerror(errno);
      return false;
    }
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    why = dir + " is not a folder";
    return false;
  }
  return true;
}

}  // namespace

std::string Prefs::DataFolder() {
  const std::string dir = DataFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), AccountHome());
  if (dir.empty()) {
    LogError("prefs: the user has no home folder; the preferences are kept in memory, unsaved");
    return "";
  }
  std::string why;
  if (!MakeFolders(dir, why)) {
    LogError("prefs: cannot make the data folder " + dir + " (" + why +
             "); the preferences are kept in memory, unsaved");
    return "";
  }
  return dir;
}

}  // namespace eng
