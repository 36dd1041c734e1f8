/*
 * Checks that analytics calls pass their data on unchanged and that no failure of the client
 * reaches the caller. Events go through the static AnalyticsLogManager to the client held in
 * services, which the tests make fail, replace or remove. The start-up check reports through an
 * atomic flag and may finish on another thread, so the tests destroy the client to join that
 * thread before they read the result.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "services_test_support.hpp"

namespace servicestest {
namespace {

class AnalyticsLogManagerTest : public ServicesTest {
 protected:
  // Valid only while services.analytics holds the local client; it must not be called after a test
  // has replaced or reset it.
  eng::LocalAnalytics& local() { return static_cast<eng::LocalAnalytics&>(*services.analytics); }
};

TEST_F(AnalyticsLogManagerTest, EventsReachTheClientAsGiven) {
  const std::pair<const char*, const char*> events[] = {
      {"hint", "hint_Stage12_3"},
      {"stage_first_clear", "stage_first_clear_Stage07"},
      {"stage_first_clear", "stage_first_clear_StageEnd"},
      {"stage_first_clear", "stage_first_clear_StageBonus"},
      {"secret_command", "SecretCommand"},
      {"debug_mode", "DebugMode"},
  };
  for (const auto& [type, item] : events) AnalyticsLogManager::LogSelectContent(type, item, 1);
  const auto logged = local().events();
  // Stops the test on a wrong count, because the loop below indexes both arrays with the same
  // counter.
  ASSERT_EQ(logged.size(), std::size(events));
  for (size_t i = 0; i < logged.size(); ++i) {
    EXPECT_EQ(logged[i].contentType, events[i].first);
    EXPECT_EQ(logged[i].itemId, events[i].second);
    EXPECT_EQ(logged[i].value, 1);
  }
}

// The event sent during the failure is lost and not repeated later: of the two calls, just the
// second is recorded.
TEST_F(AnalyticsLogManagerTest, AFailedEventIsDroppedAndLoggingGoesOn) {
  local().failEvents = true;
  EXPECT_NO_THROW(AnalyticsLogManager::LogSelectContent("credit", "Credit", 1));
  local().failEvents = false;
  AnalyticsLogManager::LogSelectContent("twitter", "Twitter", 1);
  const auto logged = local().events();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].itemId, "Twitter");
}

// A client that fails in every way it can, not only with std::runtime_error.
class BrokenClient final : public eng::AnalyticsClient {
 public:
  // An int and a string literal do not derive from std::exception, so a handler for that type
  // would let them through.
  void CheckDependencies(std::function<void(eng::DependencyStatus)>) override { throw 42; }
  void LogSelectContent(const std::string&, const std::string&, int64_t) override { throw "unreachable"; }
};

TEST_F(AnalyticsLogManagerTest, AnyErrorOfTheClientIsSwallowed) {
  services.analytics = std::make_unique<BrokenClient>();
  EXPECT_NO_THROW(AnalyticsLogManager::LogSelectContent("init_data", "InitData", 1));
  std::atomic<bool> failed{false};
  EXPECT_NO_THROW(AnalyticsLogManager::CheckDependencies(failed));
  // Can be read at once, since this client throws inside the call and starts no thread.
  EXPECT_TRUE(failed.load());
  // Logging with no client at all must be just as harmless.
  services.analytics.reset();
  EXPECT_NO_THROW(AnalyticsLogManager::LogSelectContent("other_games", "OtherGames", 1));
}

TEST_F(AnalyticsLogManagerTest, AFailedStartUpCheckSetsTheFlagFromItsThread) {
  std::atomic<bool> failed{false};
  local().failStartup = true;
  AnalyticsLogManager::CheckDependencies(failed);
  services.analytics.reset();  // joins the check's thread
  EXPECT_TRUE(failed.load());
  ASSERT_EQ(services.errorLog.lines().size(), 1u);
  EXPECT_NE(services.errorLog.lines()[0].find("Unavailable"), std::string::npos);
}

TEST_F(AnalyticsLogManagerTest, ASuccessfulStartUpCheckLeavesTheFlag) {
  std::atomic<bool> failed{false};
  AnalyticsLogManager::CheckDependencies(failed);
  // Without this join the flag could be false merely because the check had not finished.
  services.analytics.reset();
  EXPECT_FALSE(failed.load());
  EXPECT_TRUE(services.errorLog.lines().empty());
}

// Each scene gets a step before the count, so that a surplus wrapper has had its chance to go.
// Logging is static and works through whichever wrapper remains.
TEST_F(AnalyticsLogManagerTest, ASecondWrapperRemovesItselfAndLoggingWorks) {
  world.LoadSceneNow("TitleScene");
  world.Step();
  world.LoadSceneNow("GameMainScene");
  world.Step();
  EXPECT_EQ(CountLive<AnalyticsLogManager>(), 1);
  EXPECT_TRUE(AnalyticsLogManager::isLoad);
  AnalyticsLogManager::LogSelectContent("hint", "hint_Stage01_1", 1);
  EXPECT_EQ(local().events().size(), 1u);
}

}  // namespace
}  // namespace servicestest
