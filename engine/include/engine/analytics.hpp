#pragma once
// The analytics client. There is no real service: LocalAnalytics appends each event as one
// JSON line to a local file; failures can be injected.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

enum class DependencyStatus { Available, Unavailable };

struct AnalyticsEvent {
  std::string contentType;
  std::string itemId;
  int64_t value = 0;
};

class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;
  // The continuation may run on another thread.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> continuation) = 0;
  // Throws std::runtime_error on failure; callers guard it.
  virtual void LogSelectContent(const std::string& contentType, const std::string& itemId, int64_t value) = 0;
};

class LocalAnalytics final : public AnalyticsClient {
 public:
  explicit LocalAnalytics(std::string eventsFile = "");
  ~LocalAnalytics() override;

  void CheckDependencies(std::function<void(DependencyStatus)> continuation) override;
  void LogSelectContent(const std::string& contentType, const std::string& itemId, int64_t value) override;

  // Failure injection.
  std::atomic<bool> failStartup{false};
  std::atomic<bool> failEvents{false};

  std::vector<AnalyticsEvent> events() const;
  // Waits until every dependency check has answered, so that what it answered is known.
  void WaitForAnswers();

 private:
  std::string file_;
  mutable std::mutex mutex_;
  std::vector<AnalyticsEvent> events_;
  std::vector<std::thread> workers_;
};

}  // namespace eng
