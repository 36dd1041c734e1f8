#pragma once
#include <string>
#include <vector>

namespace eng {

// Only absolute http and https addresses with a host and no spaces or control characters.
bool IsWebLink(const std::string& url);

// Opens links in the system browser; no shell is involved.
class Browser {
 public:
  virtual ~Browser() = default;
  // Refuses anything but a web link with an error-log line; true when handed on.
  bool Open(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  virtual bool OpenChecked(const std::string& url) = 0;

 private:
  std::vector<std::string> opened_;
};

// Headless: remembers what it was asked to open.
class RecordingBrowser final : public Browser {
 protected:
  bool OpenChecked(const std::string&) override { return true; }
};

}  // namespace eng
