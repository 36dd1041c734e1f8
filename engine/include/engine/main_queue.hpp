#pragma once
#include <deque>
#include <functional>
#include <mutex>

namespace eng {

// Hands work from any thread to the frame loop, which runs it at the start of the next frame
// in arrival order, paused or not.
class MainThreadQueue {
 public:
  void Post(std::function<void()> task);
  // Runs what is queued now; tasks posted while draining wait for the next call.
  void Drain();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};

}  // namespace eng
