// Uploads to the firm's object storage finish later: the native library keeps their results,
// and one polling thread ("QRA_File_Observer") fetches them and tells each upload's observer.
// The thread runs while uploads are pending and for 60 empty polls after, one a second.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sg::telemetry {

// Told on the polling thread when a result arrives, or on the caller's thread when an upload
// failed to start: it must not touch the game's state directly.
class IQuorraObserver {
 public:
  virtual ~IQuorraObserver() = default;
  virtual void OnFileNotify(int32_t srcID, const std::string& eventName,
                            const std::string& fileName, int32_t result) = 0;
};

// One pending upload; an id of 0 or below, or an empty name, never matches a result.
struct OBXFileData {
  int32_t mSrcID = -1;
  std::string mEventName, mFileName;
  std::shared_ptr<IQuorraObserver> mCallback;
};

class QuorraOberverManager {
 public:
  static constexpr size_t kMaxPending = 1000;
  static constexpr int kIdlePolls = 60;
  static constexpr std::chrono::milliseconds kPollPause{1000};

  static QuorraOberverManager& GetInstance();
  ~QuorraOberverManager();  // stops the polling thread and joins it

  void Add(int32_t srcID, const std::string& eventName, const std::string& fileName,
           std::shared_ptr<IQuorraObserver> callback);
  // -1 for invalid arguments or when nothing pending matches; else the observer is told and 0.
  int32_t NotifyUploadResult(int32_t srcID, const std::string& eventName,
                             const std::string& fileName, int32_t result);
  // A result text of the native library, as the polling thread fetched it.
  void PostNotifyUploadResult(const std::string& text);
  // Removes and returns the first pending upload with these names.
  std::optional<OBXFileData> PopOBXFileData(int32_t srcID, const std::string& eventName,
                                            const std::string& fileName);

  size_t PendingCount();
  bool IsRunning();

  // Where the thread waits between polls; tests step it instead of letting time pass. Null
  // restores the wall clock. Set it while no thread runs.
  using Pause = std::function<void(std::chrono::milliseconds)>;
  void SetPauseForTests(Pause pause);
  // The result fetch, replaceable for tests of the thread alone.
  using Fetch = std::function<std::optional<std::string>()>;
  void SetFetchForTests(Fetch fetch);

 private:
  QuorraOberverManager() = default;
  void DoRun();
  void Wait(std::chrono::milliseconds pause);
  // Ends the run when there is nothing left to wait for; decided under the lock, so an upload
  // added meanwhile either keeps this thread going or starts the next one.
  bool KeepRunning(int idle);

  std::mutex mLockObj;
  std::condition_variable mWake;
  std::vector<OBXFileData> mObserverSet;
  std::thread mThread;
  bool mIsRunning = false;
  bool mStopping = false;
  Pause mPause;
  Fetch mFetch;
};

}  // namespace sg::telemetry
