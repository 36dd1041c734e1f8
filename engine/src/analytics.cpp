/*
 * Keeps logged events in memory and, when a file path was given, also appends each one to that
 * file as a line of JSON. Availability answers arrive on worker threads, which WaitForAnswers or
 * the destructor joins. One mutex guards the events, the file writes and the list of workers.
 */
#include "engine/analytics.hpp"

#include <cinttypes>
#include <cstdio>
#include <stdexcept>

#include "engine/json.hpp"

namespace eng {

LocalAnalytics::LocalAnalytics(std::string eventsFile) : file_(std::move(eventsFile)) {}

LocalAnalytics::~LocalAnalytics() {
  // Destroying a std::thread that is still joinable ends the program, so the remaining workers are
  // joined here.
  for (auto& t : workers_)
    if (t.joinable()) t.join();
}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> continuation) {
  const DependencyStatus status = failStartup ? DependencyStatus::Unavailable : DependencyStatus::Available;
  std::lock_guard<std::mutex> lock(mutex_);
  // The continuation runs on the worker thread, not the caller's; the status is fixed before that
  // thread starts.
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
    const std::string line = "{\"contentType\":" + JsonEscape(contentType) + ",\"itemId\":" + JsonEscape(itemId) +
                             ",\"value\":" + number + "}\n";
    std::FILE* f = std::fopen(file_.c_str(), "a");
    if (f == nullptr) throw std::runtime_error("analytics: cannot open " + file_);
    const bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    // Writes are buffered, so a full disk may show only when the file is closed.
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed) throw std::runtime_error("analytics: cannot write " + file_);
  }
  // Reached only after a successful write: an event that throws is not kept in memory either.
  events_.push_back(AnalyticsEvent{contentType, itemId, value});
}

void LocalAnalytics::WaitForAnswers() {
  std::vector<std::thread> workers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Joining happens outside the lock, since a continuation that logs an event needs the mutex
    // and would otherwise deadlock.
    workers.swap(workers_);
  }
  for (auto& t : workers)
    if (t.joinable()) t.join();
}

std::vector<AnalyticsEvent> LocalAnalytics::events() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return events_;
}

}  // namespace eng
