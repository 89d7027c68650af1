// The bridge by which the cloud client's native library talks back to game-side objects by
// number. Each object takes a process-wide id from 1 and is registered with the native side
// under that id and its full class name; the native side then calls one of eight callbacks with
// an object id, a method name and a payload, and the bridge invokes that object's method of the
// name and shape at once, on the calling thread. The native library makes every callback from
// inside its per-frame update, so they all arrive on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "online/skiff/quillon_buffer.h"

namespace sg::skiff {

// The bridge's own result record, carried by the two result-structure callbacks.
enum class ErrorCode : int32_t {
  Success = 0,
  InnerError = 1,
  NetworkException = 2,
  Timeout = 3,
  InvalidArgument = 4,
  LengthError = 5,
  Unknown = 6,
  Empty = 7,
  NotInitialized = 9,
  NotSupported = 10,
  NotInstalled = 11,
  SystemError = 12,
  NoPermission = 13,
  InvalidGameId = 14,
  Others = 10000,
};
std::string ToString(ErrorCode code);

struct Result : QuillonRecord<Result> {
  skiff::ErrorCode ErrorCode = skiff::ErrorCode::Success;
  std::string Reason;
  int32_t Extend = 0;
  int32_t Extend2 = 0;
  static void Describe(auto& self, auto& io) {
    io(self.ErrorCode, self.Reason, self.Extend, self.Extend2);
  }

  Result() = default;
  explicit Result(skiff::ErrorCode code, int32_t extend = 0, int32_t extend2 = 0,
                  std::string reason = {})
      : ErrorCode(code), Reason(std::move(reason)), Extend(extend), Extend2(extend2) {}
  bool IsSuccess() const { return ErrorCode == skiff::ErrorCode::Success; }
  bool operator==(const Result& o) const { return ErrorCode == o.ErrorCode; }
  bool operator==(skiff::ErrorCode code) const { return ErrorCode == code; }
  // "Timeout, 1, 2" and the reason straight after, when there is one.
  std::string ToString() const;

  static const Result& Success();
  static const Result& Unknown();
};

// The callbacks' C shapes, as the native library is handed them.
using QuillonSendMessageDelegate = void (*)(uint64_t, const char*, const char*);
using QuillonSendStructDelegate = void (*)(uint64_t, const char*, const void*);
using QuillonSendResultDelegate = void (*)(uint64_t, const char*, int32_t);
using QuillonSendResultStructDelegate = void (*)(uint64_t, const char*, const uint8_t*, int32_t);
using QuillonSendBufferDelegate = void (*)(uint64_t, const char*, const uint8_t*, int32_t);
using QuillonSendResultBufferDelegate = void (*)(uint64_t, const char*, int32_t, const uint8_t*,
                                                 int32_t);
using QuillonSendResultStructBufferDelegate = void (*)(uint64_t, const char*, const uint8_t*,
                                                       int32_t, const uint8_t*, int32_t);
using QuillonSendVoidMethodDelegate = void (*)(uint64_t, int32_t);

// The payload shapes a method can take, one per callback.
enum class MethodShape { Text, Pointer, Int, ResultRecord, Buffer, IntBuffer, ResultBuffer };

struct MethodCall {
  std::string text;
  const void* pointer = nullptr;
  int32_t value = 0;
  Result result;
  Bytes bytes;
};

// Base of every object the native side addresses.
class QuillonObject {
 public:
  // `className` is the full name the native side knows the object by ("Skiff.ProfileService").
  explicit QuillonObject(std::string className, bool reflectible = true,
                         bool acceptUpdates = false);
  virtual ~QuillonObject();
  QuillonObject(const QuillonObject&) = delete;
  QuillonObject& operator=(const QuillonObject&) = delete;

  virtual void OnUpdate(float deltaSeconds) {}
  virtual void OnTimeOut() {}
  virtual void PerformVoidMethodWithId(int32_t methodId) {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnDisable() {}

  // One frame: OnUpdate, then the time-out countdown, which fires OnTimeOut once.
  void Update(float deltaSeconds);
  // Marks the object for removal; the manager unregisters it on its next frame.
  void Destroy() { Removable = true; }
  // Sets the two flags again and registers as at construction.
  void Initialize(bool reflectible, bool acceptUpdates);

  uint64_t ObjectId() const { return objectId_; }
  const std::string& ClassName() const { return className_; }
  bool AcceptUpdates() const { return acceptUpdates_; }
  bool Reflectible() const { return reflectible_; }
  float UpdateTimeLeft = -1;  // seconds; -1 is no time-out
  bool Removable = false;

  // Runs the method of that name and shape; false when the object has none.
  bool Invoke(const std::string& method, MethodShape shape, const MethodCall& call);

 protected:
  // The methods the native side may call, by name and shape.
  void Method(std::string name, MethodShape shape, std::function<void(const MethodCall&)> fn);
  void BufferMethod(std::string name, std::function<void(const Bytes&)> fn);

 private:
  void Register();
  static uint64_t NextId();

  std::string className_;
  uint64_t objectId_ = 0;
  bool reflectible_ = true;
  bool acceptUpdates_ = false;
  std::map<std::pair<std::string, MethodShape>, std::function<void(const MethodCall&)>> methods_;
};

// Owns the registry: drives the per-frame update of the objects that asked for it, drops those
// marked removable and passes on the application's quit, pause and disable notices. It lives on
// a persistent object of the running application.
class QuillonObjectManager : public Component {
 public:
  static void Describe(Schema<QuillonObjectManager>&) {}
  // Made on first use, with the eight callbacks registered with the native library.
  static QuillonObjectManager& Instance();
  // The manager of the running application, or null when none was made.
  static QuillonObjectManager* Existing();

  void AddObject(QuillonObject* object);
  void RemoveObject(QuillonObject* object);
  void ClearObjects();
  void AddAcceptUpdatedObject(QuillonObject* object);
  void RemoveAcceptUpdatedObject(QuillonObject* object);
  // Drops an object that is going away, without telling the native side.
  void Forget(QuillonObject* object);

  QuillonObject* Find(uint64_t id) const;
  size_t updatedCount() const { return acceptUpdatedObjectList.size(); }

  void Update() override;
  void OnApplicationQuit() override;
  void OnApplicationPause(bool paused) override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- The callbacks, as the native library calls them.
  static void onSendMessage(uint64_t id, const char* method, const char* param);
  static void onSendStruct(uint64_t id, const char* method, const void* param);
  static void onSendResult(uint64_t id, const char* method, int32_t result);
  static void onSendResultStruct(uint64_t id, const char* method, const uint8_t* result,
                                 int32_t resultLength);
  static void onSendBuffer(uint64_t id, const char* method, const uint8_t* bytes, int32_t length);
  static void onSendResultBuffer(uint64_t id, const char* method, int32_t result,
                                 const uint8_t* bytes, int32_t length);
  static void onSendResultStructBuffer(uint64_t id, const char* method, const uint8_t* result,
                                       int32_t resultLength, const uint8_t* bytes, int32_t length);
  static void onSendVoidMethod(uint64_t id, int32_t methodId);

 private:
  void RegisterCallbacks();
  static void Dispatch(uint64_t id, const char* method, MethodShape shape, const MethodCall& call);

  std::map<uint64_t, QuillonObject*> dictObjectCollection;
  std::vector<QuillonObject*> acceptUpdatedObjectList;
  std::vector<QuillonObject*> removedUpdatableList;
  std::vector<QuillonObject*> removedReflectibleList;
};

}  // namespace sg::skiff
