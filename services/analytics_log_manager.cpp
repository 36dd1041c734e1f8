/*
 * Passes events and a dependency check to the services' analytics client, turning absent services,
 * a null client or an exception into a quiet return or a raised flag. Both calls are static and
 * work without the component's claim, which Awake requests and OnDestroy gives back.
 */
#include "services/analytics_log_manager.hpp"

#include "engine/services.hpp"
#include "services/service_claim.hpp"

namespace {

const char* StatusName(eng::DependencyStatus status) {
  switch (status) {
    case eng::DependencyStatus::Available:
      return "Available";
    case eng::DependencyStatus::Unavailable:
      return "Unavailable";
  }
  // Reached only by a value outside the listed cases.
  return "Unknown";
}

}  // namespace

void AnalyticsLogManager::Awake() { claimed_ = svc::ClaimService(isLoad, *this); }

void AnalyticsLogManager::OnDestroy() {
  // An instance whose claim failed leaves the flag alone, so destroying it cannot release
  // another's claim.
  if (claimed_) isLoad = false;
}

void AnalyticsLogManager::LogSelectContent(const std::string& contentType, const std::string& ItemId, int32_t value) {
  if (!eng::HasServices()) return;
  eng::AnalyticsClient* client = eng::services().analytics.get();
  if (client == nullptr) return;
  try {
    client->LogSelectContent(contentType, ItemId, static_cast<int64_t>(value));
  } catch (...) {
    // Dropped on purpose: no retry, no record, nothing shown.
  }
}

void AnalyticsLogManager::CheckDependencies(std::atomic<bool>& errorFlag) {
  eng::AnalyticsClient* client = eng::HasServices() ? eng::services().analytics.get() : nullptr;
  if (client == nullptr) {
    errorFlag.store(true);
    return;
  }
  // The client is joined before the services' error log goes, so the reference outlives the answer.
  eng::ErrorLog& errorLog = eng::services().errorLog;
  try {
    // Both captures are references, so the caller's flag must also outlive a late answer. Success
    // leaves the flag untouched, so it has to start out false.
    client->CheckDependencies([&errorFlag, &errorLog](eng::DependencyStatus status) {
      if (status == eng::DependencyStatus::Available) return;
      // Written before the flag is set, so whoever sees the flag raised by this answer finds the
      // write already done.
      errorLog.Write(std::string("Could not resolve all analytics dependencies: ") + StatusName(status));
      errorFlag.store(true);
    });
  } catch (...) {
    errorFlag.store(true);
  }
}
