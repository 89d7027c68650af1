#include "answer_thread.h"

#include <chrono>
#include <cstdio>
#include <exception>

namespace sg::standin {

void AnswerThread::Post(std::function<void()> job) {
  std::unique_lock lock(mutex_);
  if (synchronous_) {
    lock.unlock();
    job();
    return;
  }
  if (!started_) {
    started_ = true;
    // Never joined: it waits for work until the process ends (the library stays mapped).
    std::thread([this] { Run(); }).detach();
  }
  jobs_.push_back(std::move(job));
  wake_.notify_one();
}

void AnswerThread::SetSynchronous(bool synchronous) {
  std::lock_guard lock(mutex_);
  synchronous_ = synchronous;
}

bool AnswerThread::WaitIdle(int milliseconds) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                        [this] { return jobs_.empty() && running_ == 0; });
}

void AnswerThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return !jobs_.empty(); });
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    ++running_;
    lock.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      // A failed job has answered what it could; the thread goes on.
      std::fprintf(stderr, "TesselCorvoAdapter: %s\n", e.what());
    }
    lock.lock();
    --running_;
    if (jobs_.empty() && running_ == 0) idle_.notify_all();
  }
}

}  // namespace sg::standin
