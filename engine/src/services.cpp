/*
 * Holds one process-wide pointer to the current set of platform services. A set built while none
 * is current installs itself, SetCurrentServices replaces the pointer outright, and a dying set
 * clears it only if it is still the one named.
 */
#include "engine/services.hpp"

#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {
Services* g_current = nullptr;
}

Services::Services()
    : audio(std::make_unique<RecordingAudio>()),
      browser(std::make_unique<RecordingBrowser>()),
      analytics(std::make_unique<LocalAnalytics>()),
      ads(std::make_unique<LocalAds>(mainQueue)) {
  if (g_current == nullptr) g_current = this;
}

Services::~Services() {
  // Adverts may still post to the queue from their threads; stop them first.
  ads.reset();
  analytics.reset();
  if (g_current == this) g_current = nullptr;
}

Services& services() {
  if (g_current == nullptr) {
    std::fprintf(stderr, "kobushi: no platform services are current\n");
    std::abort();
  }
  return *g_current;
}

bool HasServices() { return g_current != nullptr; }

void SetCurrentServices(Services* s) { g_current = s; }

// Falls back to stderr when no set is current, where services() would abort.
void LogError(const std::string& line) {
  if (g_current != nullptr) {
    g_current->errorLog.Write(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace eng
