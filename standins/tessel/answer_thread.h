// The adapter answers from a thread of its own, in the order the requests came; tests may make
// it answer on the caller's thread instead, or wait (with a bound) until it has nothing to do.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sg::standin {

class AnswerThread {
 public:
  AnswerThread() = default;
  AnswerThread(const AnswerThread&) = delete;

  void Post(std::function<void()> job);
  void SetSynchronous(bool synchronous);
  // True when every posted job has run within the time given.
  bool WaitIdle(int milliseconds);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  int running_ = 0;
  bool synchronous_ = false;
  bool started_ = false;
};

}  // namespace sg::standin
