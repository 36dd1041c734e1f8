#pragma once
// The one way the game reports analytics events. Reporting never disturbs the game: a failed
// event is dropped.
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/object.hpp"

class AnalyticsLogManager final : public eng::ComponentOf<AnalyticsLogManager> {
 public:
  static inline bool isLoad = false;

  // One content-selection event; every caller passes the value 1.
  static void LogSelectContent(const std::string& contentType, const std::string& ItemId, int32_t value);

  // Starts the client's dependency check. Its answer may come on another thread, so the failure
  // goes to an atomic flag (and one line to the error log); a check that cannot even start sets
  // the flag at once.
  static void CheckDependencies(std::atomic<bool>& errorFlag);

  void Awake() override;
  void OnDestroy() override;

 private:
  bool claimed_ = false;
};
