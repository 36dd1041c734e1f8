#include "engine/prefs.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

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

void Prefs::Load() {
  values_.clear();
  dirty_ = false;
  if (path_.empty()) return;

  std::string reason;
  std::string text;
  bool readable = true;
  std::FILE* f = std::fopen(path_.c_str(), "rb");
  if (f == nullptr) {
    if (errno == ENOENT) return;  // missing: empty, nothing to keep aside
    reason = std::string("unreadable: ") + std::strerror(errno);
    readable = false;
  } else {
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
      text.append(buf, n);
      if (text.size() > MAX_FILE_BYTES) break;
    }
    if (std::ferror(f)) {
      reason = std::string("unreadable: ") + std::strerror(errno);
      readable = false;
    } else if (text.size() > MAX_FILE_BYTES) {
      reason = "too large";
      readable = false;
    }
    std::fclose(f);
  }

  std::map<std::string, Value> parsed;
  if (readable && Parse(text, parsed, reason)) {
    values_ = std::move(parsed);
    return;
  }
  const std::string aside = path_ + ".corrupt";
  std::string line = "prefs: " + path_ + " is " + (readable ? "corrupt (" + reason + ")" : reason) +
                     "; starting with empty preferences";
  if (std::rename(path_.c_str(), aside.c_str()) == 0) {
    line += ", the file is kept as " + aside;
  } else {
    line += std::string(", and it could not be kept aside: ") + std::strerror(errno);
  }
  LogError(line);
}

bool Prefs::Save() {
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  const std::string data = Serialize(values_);
  std::string tmp = path_ + ".tmp-XXXXXX";
  std::vector<char> name(tmp.begin(), tmp.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    LogError("prefs: cannot save " + path_ + ": " + std::strerror(errno));
    return false;
  }
  tmp = name.data();
  ::fchmod(fd, 0644);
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
  if (ok && std::rename(tmp.c_str(), path_.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    LogError("prefs: cannot save " + path_ + ": " + std::strerror(err));
    return false;
  }
  // Make the rename itself durable.
  const int dir = ::open(DirOf(path_).c_str(), O_RDONLY | O_DIRECTORY);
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

std::string Prefs::DataFolder() {
  if (char* sdl = SDL_GetPrefPath("kobushi", "kobushi")) {
    std::string dir = sdl;
    SDL_free(sdl);
    if (!dir.empty()) {
      if (dir.back() != '/') dir += '/';
      return dir;
    }
  }
  std::string base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home != nullptr && home[0] != '\0' ? home : ".") + "/.local/share";
  }
  std::string dir = base + "/kobushi";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) LogError("prefs: cannot create the data folder " + dir + ": " + ec.message());
  return dir + "/";
}

}  // namespace eng
