#include "engine/browser.hpp"

#include <cctype>

#include "engine/services.hpp"

namespace eng {

namespace {

bool IsBadByte(unsigned char c) { return c <= 0x20 || c == 0x7F; }

bool StartsWithNoCase(const std::string& s, const char* prefix) {
  size_t i = 0;
  for (; prefix[i] != '\0'; ++i) {
    if (i >= s.size()) return false;
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

// The address for a log line: control characters and spaces shown as '?', long ones cut.
std::string Printable(const std::string& url) {
  std::string out;
  for (unsigned char c : url) {
    if (out.size() >= 200) {
      out += "...";
      break;
    }
    out += IsBadByte(c) && c != ' ' ? '?' : static_cast<char>(c);
  }
  return out;
}

}  // namespace

bool IsWebLink(const std::string& url) {
  for (size_t i = 0; i < url.size(); ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (IsBadByte(c)) return false;
    // C1 control characters in UTF-8 (U+0080 to U+009F).
    if (c == 0xC2 && i + 1 < url.size()) {
      const auto n = static_cast<unsigned char>(url[i + 1]);
      if (n >= 0x80 && n <= 0x9F) return false;
    }
  }
  size_t rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  // Authority: up to the first '/', '?' or '#'; its host part (after any user info, before
  // any port) must not be empty.
  const size_t end = url.find_first_of("/?#", rest);
  std::string authority = url.substr(rest, end == std::string::npos ? std::string::npos : end - rest);
  const size_t at = authority.rfind('@');
  if (at != std::string::npos) authority = authority.substr(at + 1);
  std::string host = authority;
  if (!host.empty() && host.front() == '[') {
    const size_t close = host.find(']');
    if (close == std::string::npos || close == 1) return false;  // "[" or "[]"
    host = host.substr(0, close + 1);
  } else {
    const size_t colon = host.find(':');
    if (colon != std::string::npos) host = host.substr(0, colon);
  }
  return !host.empty();
}

bool Browser::Open(const std::string& url) {
  if (!IsWebLink(url)) {
    LogError("browser: refused to open \"" + Printable(url) + "\": not an http or https link");
    return false;
  }
  if (!OpenChecked(url)) {
    LogError("browser: could not open \"" + Printable(url) + "\"");
    return false;
  }
  opened_.push_back(url);
  return true;
}

}  // namespace eng
