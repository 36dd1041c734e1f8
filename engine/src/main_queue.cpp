/*
 * Collects tasks under a mutex and runs them, in posting order, on the thread that calls Drain().
 */
#include "engine/main_queue.hpp"

#include <exception>
#include <string>

#include "engine/services.hpp"

namespace eng {

void MainThreadQueue::Post(std::function<void()> task) {
  if (!task) return;
  std::lock_guard<std::mutex> lock(mutex_);
  tasks_.push_back(std::move(task));
}

void MainThreadQueue::Drain() {
  std::deque<std::function<void()>> now;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Tasks run after the lock is released, so a task may call Post() without deadlock; what it
    // posts waits for the next Drain().
    now.swap(tasks_);
  }
  for (auto& task : now) {
    try {
      task();
    } catch (const std::exception& e) {
      LogError(std::string("main queue: a task failed: ") + e.what());
    } catch (...) {
      LogError("main queue: a task failed");
    }
  }
}

bool MainThreadQueue::empty() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return tasks_.empty();
}

}  // namespace eng
