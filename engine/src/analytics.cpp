#include "engine/analytics.hpp"

#include <cinttypes>
#include <cstdio>
#include <stdexcept>

namespace eng {

namespace {

std::string JsonString(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char esc[8];
          std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(c));
          out += esc;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::string eventsFile) : file_(std::move(eventsFile)) {}

LocalAnalytics::~LocalAnalytics() {
  for (auto& t : workers_)
    if (t.joinable()) t.join();
}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> continuation) {
  const DependencyStatus status = failStartup ? DependencyStatus::Unavailable : DependencyStatus::Available;
  std::lock_guard<std::mutex> lock(mutex_);
  workers_.emplace_back([continuation = std::move(continuation), status] {
    if (continuation) continuation(status);
  });
}

void LocalAnalytics::LogSelectContent(const std::string& contentType, const std::string& itemId, int64_t value) {
  if (failEvents) throw std::runtime_error("analytics: the event could not be logged (injected failure)");
  std::lock_guard<std::mutex> lock(mutex_);
  if (!file_.empty()) {
    char number[32];
    std::snprintf(number, sizeof number, "%" PRId64, value);
    const std::string line = "{\"contentType\":" + JsonString(contentType) + ",\"itemId\":" + JsonString(itemId) +
                             ",\"value\":" + number + "}\n";
    std::FILE* f = std::fopen(file_.c_str(), "a");
    if (f == nullptr) throw std::runtime_error("analytics: cannot open " + file_);
    const bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed) throw std::runtime_error("analytics: cannot write " + file_);
  }
  events_.push_back(AnalyticsEvent{contentType, itemId, value});
}

std::vector<AnalyticsEvent> LocalAnalytics::events() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return events_;
}

}  // namespace eng
