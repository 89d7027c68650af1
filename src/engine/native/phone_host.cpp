/*
 * Keeps one process-wide host behind a mutex, and on a desktop answers calls by looking names up
 * in tables of functions. A stored class definition is never altered, only replaced: Find copies
 * its shared pointer under the lock, and the function runs after the lock is released, so it may
 * itself call Define or New on the same host. Objects keep the definition they were made with,
 * even after Define or Forget.
 */
#include "engine/native/phone_host.h"

#include <stdexcept>

namespace sg {
namespace {
std::mutex& HostMutex() {
  static std::mutex mutex;
  return mutex;
}
std::shared_ptr<PhoneHost>& Current() {
  // The pointer is allocated and never deleted, so the host stays usable while static objects are
  // destroyed at exit.
  static auto* host = new std::shared_ptr<PhoneHost>(std::make_shared<DesktopPhoneHost>());
  return *host;
}

class DesktopObject : public HostObject {
 public:
  DesktopObject(std::string className, std::shared_ptr<const DesktopPhoneHost::ClassDef> def)
      : className_(std::move(className)), def_(std::move(def)) {}
  const std::string& className() const override { return className_; }
  HostValue Call(const std::string& method, const HostArgs& args) override {
    auto it = def_->methods.find(method);
    if (it == def_->methods.end())
      throw std::runtime_error("no method " + method + " in " + className_);
    // The function receives the arguments alone, not the object, so objects of one class differ
    // only by what the function itself tracks.
    return it->second(args);
  }

 private:
  std::string className_;
  std::shared_ptr<const DesktopPhoneHost::ClassDef> def_;
};
}  // namespace

std::shared_ptr<PhoneHost> phone_host() {
  std::lock_guard lock(HostMutex());
  // Returned as a copy, so a caller's host survives another thread's SetPhoneHost.
  return Current();
}

void SetPhoneHost(std::shared_ptr<PhoneHost> host) {
  std::lock_guard lock(HostMutex());
  // Null puts back a fresh desktop host with no classes defined.
  Current() = host ? std::move(host) : std::make_shared<DesktopPhoneHost>();
}

void DesktopPhoneHost::Define(const std::string& className, ClassDef def) {
  std::lock_guard lock(mutex_);
  classes_[className] = std::make_shared<const ClassDef>(std::move(def));
}

void DesktopPhoneHost::Forget(const std::string& className) {
  std::lock_guard lock(mutex_);
  classes_.erase(className);
}

std::shared_ptr<const DesktopPhoneHost::ClassDef> DesktopPhoneHost::Find(
    const std::string& className) const {
  std::lock_guard lock(mutex_);
  auto it = classes_.find(className);
  // Null means an unknown class: New passes it on, while the static calls throw.
  return it == classes_.end() ? nullptr : it->second;
}

std::shared_ptr<HostObject> DesktopPhoneHost::New(const std::string& className, const HostArgs&) {
  auto def = Find(className);
  if (!def) return nullptr;
  return std::make_shared<DesktopObject>(className, std::move(def));
}

HostValue DesktopPhoneHost::CallStatic(const std::string& className, const std::string& method,
                                       const HostArgs& args) {
  auto def = Find(className);
  if (!def) throw std::runtime_error("no class " + className);
  auto it = def->staticMethods.find(method);
  if (it == def->staticMethods.end())
    throw std::runtime_error("no static method " + method + " in " + className);
  return it->second(args);
}

HostValue DesktopPhoneHost::GetStatic(const std::string& className, const std::string& field) {
  auto def = Find(className);
  if (!def) throw std::runtime_error("no class " + className);
  auto it = def->staticFields.find(field);
  if (it == def->staticFields.end())
    throw std::runtime_error("no static field " + field + " in " + className);
  return it->second;
}

int DesktopPhoneHost::AttachCurrentThread() {
  std::lock_guard lock(mutex_);
  // Only a count is kept, so a thread that attaches twice counts twice.
  ++attached_;
  return 0;
}

void DesktopPhoneHost::DetachCurrentThread() {
  std::lock_guard lock(mutex_);
  --attached_;
}

int DesktopPhoneHost::attached() const {
  std::lock_guard lock(mutex_);
  return attached_;
}

}  // namespace sg
