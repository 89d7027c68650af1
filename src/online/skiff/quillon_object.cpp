/*
 * Routes calls from the native library to game objects through a registry held once per
 * application. Constructing an object registers it with the manager, and later calls to Method
 * fill the table of what may be invoked on it. A callback that names a method packs its payload
 * into a MethodCall; Dispatch then finds the object by id and the handler by name and shape. The
 * id map and the update list hold plain pointers, so the destructor takes the object out of both
 * through Forget. Objects marked Removable are instead dropped by the manager's Update, which
 * erases them only after its loops.
 */
#include "online/skiff/quillon_object.h"

#include <algorithm>
#include <atomic>
#include <map>

#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "online/skiff/skiff_native.h"

namespace sg::skiff {
namespace {
// The manager of one application: a new application starts with none.
struct ManagerSlot {
  Ref<QuillonObjectManager> manager;
};

// Ids start at 1 because 0 is the value objectId_ holds in an object that was never made
// reflectible.
std::atomic<uint64_t> s_objectId{1};

template <class T>
void Erase(std::vector<T*>& list, T* item) {
  std::erase(list, item);
}
}  // namespace

// ---- Result

std::string ToString(ErrorCode code) {
  // The enumeration has no code 8, so 8 is missing here too and comes out as the plain number "8",
  // like any other value outside the table.
  static const std::map<int32_t, const char*> names = {
      {0, "Success"},         {1, "InnerError"},     {2, "NetworkException"}, {3, "Timeout"},
      {4, "InvalidArgument"}, {5, "LengthError"},    {6, "Unknown"},          {7, "Empty"},
      {9, "NotInitialized"},  {10, "NotSupported"},  {11, "NotInstalled"},    {12, "SystemError"},
      {13, "NoPermission"},   {14, "InvalidGameId"}, {10000, "Others"},
  };
  auto it = names.find(int32_t(code));
  return it != names.end() ? it->second : std::to_string(int32_t(code));
}

std::string Result::ToString() const {
  // The qualified name is needed: inside Result, the member ToString hides the free function, and
  // the field ErrorCode hides the enumeration of the same name.
  return skiff::ToString(ErrorCode) + ", " + std::to_string(Extend) + ", " +
         std::to_string(Extend2) + Reason;
}

const Result& Result::Success() {
  static const Result r(skiff::ErrorCode::Success);
  return r;
}
const Result& Result::Unknown() {
  static const Result r(skiff::ErrorCode::Unknown);
  return r;
}

// ---- QuillonObject

QuillonObject::QuillonObject(std::string className, bool reflectible, bool acceptUpdates)
    : className_(std::move(className)), reflectible_(reflectible), acceptUpdates_(acceptUpdates) {
  // Runs after the members are set, since registering passes the class name to the native side.
  // The derived constructor has not run yet, so its methods are not in the table at this point.
  Register();
}

QuillonObject::~QuillonObject() {
  // Existing() goes through app(), so the application must be checked first; an object may outlive
  // it.
  if (Application::Exists())
    if (auto* manager = QuillonObjectManager::Existing()) manager->Forget(this);
}

uint64_t QuillonObject::NextId() {
  uint64_t id = s_objectId.fetch_add(1);
  while (id == 0) id = s_objectId.fetch_add(1);  // after a wrap the ids start again at 1
  return id;
}

void QuillonObject::Register() {
  auto& manager = QuillonObjectManager::Instance();
  // The id has to be taken before AddObject, which uses it as the map key and sends it to the
  // native side. An object that only accepts updates gets no id here and cannot be reached by a
  // callback.
  if (reflectible_) {
    objectId_ = NextId();
    manager.AddObject(this);
  }
  if (acceptUpdates_) manager.AddAcceptUpdatedObject(this);
}

void QuillonObject::Initialize(bool reflectible, bool acceptUpdates) {
  reflectible_ = reflectible;
  acceptUpdates_ = acceptUpdates;
  // Cancels a countdown still running, so a time-out set before this call does not fire.
  UpdateTimeLeft = -1;
  Register();
}

void QuillonObject::Update(float deltaSeconds) {
  OnUpdate(deltaSeconds);
  // With 1.0 s left and frames of 0.5 s, the first frame leaves 0.5 and the second leaves 0 and
  // fires. The value is then no longer positive, so later frames skip this block until someone
  // sets it again. A time-out set inside OnUpdate already loses the current frame's delta.
  if (UpdateTimeLeft > 0) {
    UpdateTimeLeft -= deltaSeconds;
    if (UpdateTimeLeft <= 0) OnTimeOut();
  }
}

void QuillonObject::Method(std::string name, MethodShape shape,
                           std::function<void(const MethodCall&)> fn) {
  // Registering the same name and shape again replaces the earlier handler; the same name with
  // another shape is a separate entry.
  methods_[{std::move(name), shape}] = std::move(fn);
}

void QuillonObject::BufferMethod(std::string name, std::function<void(const Bytes&)> fn) {
  // For a call from onSendBuffer, the handler's reference points at bytes that live only until the
  // callback returns, so a handler that keeps them must copy them.
  Method(std::move(name), MethodShape::Buffer,
         [fn = std::move(fn)](const MethodCall& call) { fn(call.bytes); });
}

bool QuillonObject::Invoke(const std::string& method, MethodShape shape, const MethodCall& call) {
  // Both parts of the key must match: a Text call never reaches a method registered under the same
  // name as Buffer.
  auto it = methods_.find({method, shape});
  if (it == methods_.end()) return false;
  // The native library called in: nothing may unwind back through its frames.
  try {
    it->second(call);
  } catch (const std::exception& e) {
    log::Error(className_ + "." + method + " failed: " + e.what());
  } catch (...) {
    log::Error(className_ + "." + method + " failed");
  }
  // True means the method was found, even when it threw and the failure was only logged.
  return true;
}

// ---- QuillonObjectManager

QuillonObjectManager* QuillonObjectManager::Existing() {
  // Needs a running application, so code that may run after its end checks Application::Exists()
  // first, as Dispatch and the object destructor do.
  return app().Service<ManagerSlot>().manager.get();
}

QuillonObjectManager& QuillonObjectManager::Instance() {
  auto& slot = app().Service<ManagerSlot>();
  if (auto* manager = slot.manager.get()) return *manager;
  Object& holder = app().CreateObject("QuillonObjectManager");
  DontDestroyOnLoad(holder);
  auto& manager = holder.Add<QuillonObjectManager>();
  if (!manager.awake()) app().Wake(manager);  // made while a scene is being built
  // The slot is filled before the callbacks are registered, so Existing() already finds the
  // manager once the native side holds their addresses.
  slot.manager = Ref<QuillonObjectManager>(&manager);
  manager.RegisterCallbacks();
  return manager;
}

void QuillonObjectManager::RegisterCallbacks() {
  // The callbacks are static members and so convert to plain function pointers. They carry no
  // manager with them, and each looks it up again through Existing().
  auto& native = SkiffNative::Get();
  native.Run<void(QuillonSendMessageDelegate)>(
      "SetQuillonSendMessageCallback", "", "dovra_setQuillonSendMessageCallback", &onSendMessage);
  native.Run<void(QuillonSendStructDelegate)>("SetQuillonSendStructCallback", "",
                                              "dovra_setQuillonSendStructCallback", &onSendStruct);
  native.Run<void(QuillonSendResultDelegate)>("SetQuillonSendResultCallback", "",
                                              "dovra_setQuillonSendResultCallback", &onSendResult);
  native.Run<void(QuillonSendResultStructDelegate)>("SetQuillonSendResultStructCallback", "",
                                                    "dovra_setQuillonSendResultStructCallback",
                                                    &onSendResultStruct);
  native.Run<void(QuillonSendBufferDelegate)>("SetQuillonSendBufferCallback", "",
                                              "dovra_setQuillonSendBufferCallback", &onSendBuffer);
  native.Run<void(QuillonSendResultBufferDelegate)>("SetQuillonSendResultBufferCallback", "",
                                                    "dovra_setQuillonSendResultBufferCallback",
                                                    &onSendResultBuffer);
  native.Run<void(QuillonSendResultStructBufferDelegate)>(
      "SetQuillonSendResultStructBufferCallback", "",
      "dovra_setQuillonSendResultStructBufferCallback", &onSendResultStructBuffer);
  native.Run<void(QuillonSendVoidMethodDelegate)>("SetQuillonSendVoidMethodCallback", "",
                                                  "dovra_setQuillonSendVoidMethodCallback",
                                                  &onSendVoidMethod);
}

void QuillonObjectManager::AddObject(QuillonObject* object) {
  if (!object || dictObjectCollection.count(object->ObjectId())) return;
  // Entered before the native side is told, so the id already resolves when that side first learns
  // it.
  dictObjectCollection[object->ObjectId()] = object;
  SkiffNative::Get().Run<void(uint64_t, const char*)>(
      "AddPlatformObject", std::to_string(object->ObjectId()) + " " + object->ClassName(),
      "dovra_addPlatformObject", object->ObjectId(), object->ClassName().c_str());
}

void QuillonObjectManager::RemoveObject(QuillonObject* object) {
  if (!object) return;
  auto it = dictObjectCollection.find(object->ObjectId());
  // The pointer is compared as well as the id, so a different object stored under that id stays
  // registered and the native side is not told to drop it.
  if (it == dictObjectCollection.end() || it->second != object) return;
  dictObjectCollection.erase(it);
  SkiffNative::Get().Run<void(uint64_t)>("RemovePlatformObject", std::to_string(object->ObjectId()),
                                         "dovra_removePlatformObject", object->ObjectId());
}

void QuillonObjectManager::ClearObjects() {
  auto& native = SkiffNative::Get();
  for (auto& [id, object] : dictObjectCollection)
    native.Run<void(uint64_t)>("RemovePlatformObject", std::to_string(id),
                               "dovra_removePlatformObject", id);
  // Cleared in one step after the loop, because erasing the current entry inside it would
  // invalidate the iteration.
  dictObjectCollection.clear();
}

void QuillonObjectManager::AddAcceptUpdatedObject(QuillonObject* object) {
  // A second entry for the same object would update it twice per frame and run its time-out at
  // double speed.
  if (!object ||
      std::ranges::find(acceptUpdatedObjectList, object) != acceptUpdatedObjectList.end())
    return;
  acceptUpdatedObjectList.push_back(object);
}

void QuillonObjectManager::RemoveAcceptUpdatedObject(QuillonObject* object) {
  Erase(acceptUpdatedObjectList, object);
}

void QuillonObjectManager::Forget(QuillonObject* object) {
  auto it = dictObjectCollection.find(object->ObjectId());
  if (it != dictObjectCollection.end() && it->second == object) dictObjectCollection.erase(it);
  Erase(acceptUpdatedObjectList, object);
  // The pending removal lists are purged too: Update later passes their pointers to RemoveObject,
  // which reads the id through them.
  Erase(removedUpdatableList, object);
  Erase(removedReflectibleList, object);
}

QuillonObject* QuillonObjectManager::Find(uint64_t id) const {
  auto it = dictObjectCollection.find(id);
  return it == dictObjectCollection.end() ? nullptr : it->second;
}

void QuillonObjectManager::Update() {
  float delta = float(app().clock().deltaTime);
  // By index: an update may register further objects.
  for (size_t i = 0; i < acceptUpdatedObjectList.size(); ++i) {
    // The pointer is copied out of the list, since an object registered during the update can make
    // the vector reallocate.
    QuillonObject* object = acceptUpdatedObjectList[i];
    // A marked object gets no further update. It is only noted here, as erasing it now would shift
    // the next object into this index and skip it.
    if (object->Removable)
      removedUpdatableList.push_back(object);
    else
      object->Update(delta);
  }
  for (auto* object : removedUpdatableList) RemoveAcceptUpdatedObject(object);
  removedUpdatableList.clear();
  // Checked after the updates, so an object that calls Destroy() in its own OnUpdate leaves the id
  // map this frame but the update list only on the next one.
  for (auto& [id, object] : dictObjectCollection)
    if (object->Removable) removedReflectibleList.push_back(object);
  for (auto* object : removedReflectibleList) RemoveObject(object);
  removedReflectibleList.clear();
}

void QuillonObjectManager::OnApplicationQuit() {
  // The loop runs over a copy, so a handler that registers another object does not invalidate it;
  // the newcomer gets no quit notice.
  auto updated = acceptUpdatedObjectList;
  for (auto* object : updated) object->OnApplicationQuit();
  acceptUpdatedObjectList.clear();
  // Comes after the quit handlers, so objects can still be found by id while those run.
  ClearObjects();
}

void QuillonObjectManager::OnApplicationPause(bool paused) {
  auto updated = acceptUpdatedObjectList;
  // Only objects that accept updates get this notice, and unlike on quit or disable they stay in
  // the list.
  for (auto* object : updated) object->OnApplicationPause(paused);
}

void QuillonObjectManager::OnDisable() {
  auto updated = acceptUpdatedObjectList;
  for (auto* object : updated) object->OnDisable();
  // Only the updates stop: the id map is untouched, so callbacks still reach these objects.
  acceptUpdatedObjectList.clear();
}

// Makes no native call, unlike ClearObjects.
void QuillonObjectManager::OnDestroy() {
  // The objects outlive their manager only at the end of the application; they are forgotten.
  dictObjectCollection.clear();
  acceptUpdatedObjectList.clear();
}

// ---- Callbacks

void QuillonObjectManager::Dispatch(uint64_t id, const char* method, MethodShape shape,
                                    const MethodCall& call) {
  if (!Application::Exists()) return;
  auto* manager = Existing();
  // A null name must stop here, because Invoke takes a std::string and building one from null is
  // undefined. An unknown id, or a method the object lacks, is dropped without a log entry.
  if (!manager || !method) return;
  if (QuillonObject* object = manager->Find(id)) object->Invoke(method, shape, call);
}

namespace {
Bytes Copy(const uint8_t* bytes, int32_t length) {
  // A negative length would turn into a huge range below, so it yields an empty array, as null
  // does.
  if (!bytes || length <= 0) return {};
  return Bytes(bytes, bytes + length);
}
}  // namespace

void QuillonObjectManager::onSendMessage(uint64_t id, const char* method, const char* param) {
  MethodCall call;
  // A null text arrives as "", so the handler cannot tell the two apart.
  if (param) call.text = param;
  Dispatch(id, method, MethodShape::Text, call);
}

void QuillonObjectManager::onSendStruct(uint64_t id, const char* method, const void* param) {
  MethodCall call;
  // Handed on as the native pointer itself, not copied as byte payloads are; the handler must know
  // what type it points to.
  call.pointer = param;
  Dispatch(id, method, MethodShape::Pointer, call);
}

void QuillonObjectManager::onSendResult(uint64_t id, const char* method, int32_t result) {
  MethodCall call;
  call.value = result;
  Dispatch(id, method, MethodShape::Int, call);
}

void QuillonObjectManager::onSendResultStruct(uint64_t id, const char* method,
                                              const uint8_t* result, int32_t resultLength) {
  MethodCall call;
  // An absent record still reaches the method, as Unknown, while one that is present but fails to
  // decode drops the call. Timeout with the reason "ab" and extends 1 and 2 takes 4 + 4 + 2 + 4 +
  // 4 = 18 bytes.
  if (!result || resultLength < 1)
    call.result = Result::Unknown();
  else if (!call.result.Decode(result, size_t(resultLength)))
    return;
  Dispatch(id, method, MethodShape::ResultRecord, call);
}

void QuillonObjectManager::onSendBuffer(uint64_t id, const char* method, const uint8_t* bytes,
                                        int32_t length) {
  MethodCall call;
  call.bytes = Copy(bytes, length);
  Dispatch(id, method, MethodShape::Buffer, call);
}

void QuillonObjectManager::onSendResultBuffer(uint64_t id, const char* method, int32_t result,
                                              const uint8_t* bytes, int32_t length) {
  MethodCall call;
  call.value = result;
  // Missing bytes do not stop the call: the method runs with the number and an empty array.
  call.bytes = Copy(bytes, length);
  Dispatch(id, method, MethodShape::IntBuffer, call);
}

void QuillonObjectManager::onSendResultStructBuffer(uint64_t id, const char* method,
                                                    const uint8_t* result, int32_t resultLength,
                                                    const uint8_t* bytes, int32_t length) {
  // Here an absent result record drops the call, with no Unknown put in its place as in
  // onSendResultStruct.
  if (!result || resultLength < 1) return;
  MethodCall call;
  if (!call.result.Decode(result, size_t(resultLength))) return;
  call.bytes = Copy(bytes, length);
  Dispatch(id, method, MethodShape::ResultBuffer, call);
}

void QuillonObjectManager::onSendVoidMethod(uint64_t id, int32_t methodId) {
  if (!Application::Exists()) return;
  auto* manager = Existing();
  if (!manager) return;
  // Bypasses the method table: the number goes straight to the object's virtual function, which
  // does nothing unless overridden.
  if (QuillonObject* object = manager->Find(id)) object->PerformVoidMethodWithId(methodId);
}

}  // namespace sg::skiff
