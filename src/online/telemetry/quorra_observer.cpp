/*
 * Matches the results of finished uploads to the observers waiting for them. Add queues an entry
 * and starts the polling thread when none runs; DoRun fetches result texts, PostNotifyUploadResult
 * parses them, and PopOBXFileData takes the matching entry out before its observer is called. One
 * mutex guards the queue, the flags, the thread handle and the test hooks. It is not held during
 * fetches, observer calls or joins, which may take long or need the manager themselves.
 */
#include "online/telemetry/quorra_observer.h"

#include <nlohmann/json.hpp>

#include "online/telemetry/quorra.h"
#include "online/telemetry/tlog.h"

namespace sg::telemetry {
namespace {
bool Valid(int32_t srcID, const std::string& eventName, const std::string& fileName) {
  return srcID > 0 && !eventName.empty() && !fileName.empty();
}

void Name(std::thread& thread) {
#ifdef __linux__
  pthread_setname_np(thread.native_handle(), "QRA_File_Observer");
#endif
}
}  // namespace

QuorraOberverManager& QuorraOberverManager::GetInstance() {
  static QuorraOberverManager instance;
  return instance;
}

QuorraOberverManager::~QuorraOberverManager() {
  std::thread running;
  {
    std::lock_guard lock(mLockObj);
    mStopping = true;
    // Taken out under the lock but joined after it: the thread needs the same lock in KeepRunning
    // to see the stop, so joining while holding it would hang.
    running = std::move(mThread);
  }
  mWake.notify_all();
  if (running.joinable()) running.join();
}

void QuorraOberverManager::Add(int32_t srcID, const std::string& eventName,
                               const std::string& fileName,
                               std::shared_ptr<IQuorraObserver> callback) {
  std::thread finished;
  {
    std::lock_guard lock(mLockObj);
    if (mObserverSet.size() > kMaxPending) return;
    OBXFileData entry{-1, eventName, fileName, std::move(callback)};
    if (Valid(srcID, eventName, fileName)) entry.mSrcID = srcID;
    mObserverSet.push_back(std::move(entry));
    // An observer that adds an upload from the polling thread returns here, because that run still
    // counts as running, and so never tries to join itself.
    if (mIsRunning || mStopping) return;
    mIsRunning = true;
    // Assigning over a thread object that is still joinable would terminate the process, so the
    // old handle is moved out first.
    finished = std::move(mThread);  // a run that ended by itself, done but for its return
    mThread = std::thread([this] { DoRun(); });
    Name(mThread);
  }
  if (finished.joinable()) finished.join();
}

int32_t QuorraOberverManager::NotifyUploadResult(int32_t srcID, const std::string& eventName,
                                                 const std::string& fileName, int32_t result) {
  if (!Valid(srcID, eventName, fileName)) return -1;
  // Removing the entry before the call means one notice per entry, even if a failed start and a
  // fetched result meet.
  std::optional<OBXFileData> entry = PopOBXFileData(srcID, eventName, fileName);
  if (!entry) return -1;
  if (entry->mCallback) entry->mCallback->OnFileNotify(srcID, eventName, fileName, result);
  return 0;
}

void QuorraOberverManager::PostNotifyUploadResult(const std::string& text) {
  try {
    auto json = nlohmann::json::parse(text);
    // A missing result code is still delivered, as -1; a missing id or name fails Valid and the
    // text is dropped.
    auto number = [&](const char* key) {
      return json.contains(key) ? json[key].get<int32_t>() : int32_t{-1};
    };
    auto name = [&](const char* key) {
      return json.contains(key) ? json[key].get<std::string>() : std::string();
    };
    int32_t result = number("qra_result"), srcID = number("qra_srcID");
    std::string eventName = name("qra_eventName"), fileName = name("qra_fileName");
    if (!Valid(srcID, eventName, fileName)) return;
    std::optional<OBXFileData> entry = PopOBXFileData(srcID, eventName, fileName);
    if (entry && entry->mCallback)
      entry->mCallback->OnFileNotify(srcID, eventName, fileName, result);
  } catch (const std::exception& e) {
    // Malformed text, wrong value types and standard exceptions out of an observer end here, so
    // one bad result does not stop the polling.
    std::string message = e.what();
    if (!message.empty()) TLog::TError("json serila error, " + message);
  }
}

std::optional<OBXFileData> QuorraOberverManager::PopOBXFileData(int32_t srcID,
                                                                const std::string& eventName,
                                                                const std::string& fileName) {
  std::lock_guard lock(mLockObj);
  // Searched from the oldest entry, so equal uploads are answered in the order they were added.
  for (auto it = mObserverSet.begin(); it != mObserverSet.end(); ++it) {
    if (it->mSrcID == srcID && it->mEventName == eventName && it->mFileName == fileName) {
      OBXFileData found = std::move(*it);
      mObserverSet.erase(it);
      return found;
    }
  }
  return std::nullopt;
}

size_t QuorraOberverManager::PendingCount() {
  std::lock_guard lock(mLockObj);
  return mObserverSet.size();
}

bool QuorraOberverManager::IsRunning() {
  std::lock_guard lock(mLockObj);
  return mIsRunning;
}

void QuorraOberverManager::SetPauseForTests(Pause pause) {
  std::lock_guard lock(mLockObj);
  mPause = std::move(pause);
}

void QuorraOberverManager::SetFetchForTests(Fetch fetch) {
  std::lock_guard lock(mLockObj);
  mFetch = std::move(fetch);
}

void QuorraOberverManager::Wait(std::chrono::milliseconds pause) {
  Pause stepped;
  {
    std::unique_lock lock(mLockObj);
    if (!mPause) {
      mWake.wait_for(lock, pause, [this] { return mStopping; });
      return;
    }
    stepped = mPause;
  }
  stepped(pause);
}

bool QuorraOberverManager::KeepRunning(int idle) {
  std::lock_guard lock(mLockObj);
  // With nothing pending, 60 empty polls bring `idle` from 60 to 0 and end the run; with an entry
  // pending it goes on below 0.
  if (!mStopping && (idle > 0 || !mObserverSet.empty())) return true;
  mIsRunning = false;
  return false;
}

void QuorraOberverManager::DoRun() {
  int idle = kIdlePolls, results = 0;
  while (KeepRunning(idle)) {
    std::optional<std::string> text;
    try {
      Fetch fetch;
      {
        std::lock_guard lock(mLockObj);
        fetch = mFetch;
      }
      text = fetch ? fetch() : Quorra::GetUploadFileResult();
    } catch (const std::exception& e) {
      // `text` stays absent, so a failed fetch counts as an empty poll and pauses; retrying at
      // once would spin.
      TLog::TError(std::string("upload results cannot be fetched: ") + e.what());
    }
    if (!text) {
      Wait(kPollPause);
      results = 0;
      --idle;
      continue;
    }
    PostNotifyUploadResult(*text);
    // Results in a row are handled without a pause, except after the 1000th, the 2000th and so on;
    // an empty poll restarts the count.
    if (++results % 1000 == 0) Wait(kPollPause);
    idle = kIdlePolls;
  }
}

}  // namespace sg::telemetry
