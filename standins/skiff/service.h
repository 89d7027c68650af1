// The cloud service behind the entries: one session for this process, its answers queued and
// handed to the game only from inside the per-frame update, on the caller's thread.
#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "store.h"
#include "wire.h"

namespace skiff_standin {

using MessageFn = void (*)(uint64_t, const char*, const char*);
using StructFn = void (*)(uint64_t, const char*, const void*);
using ResultFn = void (*)(uint64_t, const char*, int32_t);
using ResultStructFn = void (*)(uint64_t, const char*, const uint8_t*, int32_t);
using BufferFn = void (*)(uint64_t, const char*, const uint8_t*, int32_t);
using ResultBufferFn = void (*)(uint64_t, const char*, int32_t, const uint8_t*, int32_t);
using ResultStructBufferFn = void (*)(uint64_t, const char*, const uint8_t*, int32_t,
                                      const uint8_t*, int32_t);
using VoidMethodFn = void (*)(uint64_t, int32_t);

// Error codes this service answers with.
enum Code : int32_t {
  kSuccess = 0,
  kInnerError = 1,
  kInvalidArgument = 4,
  kUninitialized = 9,
  kNeedSignIn = 20,
  kAuthFailed = 22,
  kAuthExpired = 23,
  kFlushInvalidData = 42,
  kLoadNoData = 44,
  kProfileIndexNotExists = 90,
  kReportNoSchedule = 147,
  kVoteInvalidIndex = 183,
  kAlreadyVoted = 184,
  kNoVoteRecords = 185,
};

// The object classes the game registers, whose methods the answers call.
inline constexpr const char* kClient = "Skiff.SkiffClientImpl";
inline constexpr const char* kProfile = "Skiff.ProfileService";
inline constexpr const char* kExtend = "Skiff.ExtendService";

struct Service {
  std::recursive_mutex mutex;
  // The game's callbacks.
  MessageFn message = nullptr;
  StructFn structure = nullptr;
  ResultFn result = nullptr;
  ResultStructFn resultStruct = nullptr;
  BufferFn buffer = nullptr;
  ResultBufferFn resultBuffer = nullptr;
  ResultStructBufferFn resultStructBuffer = nullptr;
  VoidMethodFn voidMethod = nullptr;
  // The game's objects, by id, and the newest id of each class.
  std::map<uint64_t, std::string> peers;
  std::map<std::string, uint64_t> newest;

  Store store;
  bool initialized = false;
  int64_t gameId = 0;
  bool haveLogin = false;
  std::string openId, accessToken, refreshToken;
  int32_t platform = 0;
  bool signedIn = false;
  int32_t channel = 0;
  int64_t nextAsync = 1;
  int64_t clockOffset = 0;                // moved by the side door, so tokens can expire in a test
  bool holding = false;                   // answers stay queued while set
  std::map<std::string, Outcome> faults;  // the next request of that kind fails so
  std::deque<std::function<void()>> answers;

  static Service& Get();
  int64_t Now() const { return int64_t(std::time(nullptr)) + clockOffset; }
  int64_t NextAsync() { return nextAsync++; }
  // Takes the fault armed for `kind`, if any.
  bool TakeFault(const std::string& kind, Outcome& out);

  // Queues a byte-array answer to the newest object of `cls`.
  void SendBuffer(const char* cls, const char* method, Bytes bytes);
  void SendState(int32_t state, const Outcome& outcome);
  void Deliver();
  void Reset();
};

}  // namespace skiff_standin
