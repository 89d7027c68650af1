// The phone's own runtime, as a game sees it through the native-interface bridge: objects of
// host classes made by name, their methods called by name with boxed arguments, static methods
// and fields, worker threads attached to the runtime, and a pending host exception cleared.
// A desktop has no such runtime: DesktopPhoneHost stands in, holding only the classes that were
// defined on it (none, unless a test or a port defines some).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace sg {

// The engine's own class on the phone, whose static "currentActivity" is the running activity.
inline constexpr const char* kEnginePlayerClass = "sg.engine.GamePlayer";

class HostObject;
// A boxed value; an absent object or no result is the monostate.
using HostValue = std::variant<std::monostate, bool, int32_t, int64_t, float, std::string,
                               std::shared_ptr<HostObject>>;
using HostArgs = std::vector<HostValue>;

class HostObject {
 public:
  virtual ~HostObject() = default;
  virtual const std::string& className() const = 0;
  // A method that is not there fails with std::runtime_error, as a host exception would.
  virtual HostValue Call(const std::string& method, const HostArgs& args) = 0;
};

class PhoneHost {
 public:
  virtual ~PhoneHost() = default;
  // A new object of the class; null when the class cannot be found.
  virtual std::shared_ptr<HostObject> New(const std::string& className, const HostArgs& args) = 0;
  virtual HostValue CallStatic(const std::string& className, const std::string& method,
                               const HostArgs& args) = 0;
  // A static field; fails with std::runtime_error when the class or field is missing.
  virtual HostValue GetStatic(const std::string& className, const std::string& field) = 0;
  // Attaches the calling thread to the runtime: below 0 on failure.
  virtual int AttachCurrentThread() = 0;
  virtual void DetachCurrentThread() = 0;
  virtual void ExceptionClear() = 0;
};

// The phone host the game talks to; a DesktopPhoneHost unless one was set.
std::shared_ptr<PhoneHost> phone_host();
void SetPhoneHost(std::shared_ptr<PhoneHost> host);

class DesktopPhoneHost : public PhoneHost {
 public:
  using Method = std::function<HostValue(const HostArgs&)>;
  struct ClassDef {
    std::map<std::string, Method> methods;        // methods of every object made
    std::map<std::string, Method> staticMethods;  // of the class itself
    std::map<std::string, HostValue> staticFields;
  };

  // Defines (or replaces) a class: objects made of it answer its methods.
  void Define(const std::string& className, ClassDef def);
  void Forget(const std::string& className);

  std::shared_ptr<HostObject> New(const std::string& className, const HostArgs& args) override;
  HostValue CallStatic(const std::string& className, const std::string& method,
                       const HostArgs& args) override;
  HostValue GetStatic(const std::string& className, const std::string& field) override;
  int AttachCurrentThread() override;
  void DetachCurrentThread() override;
  void ExceptionClear() override {}

  int attached() const;  // threads attached now

 private:
  std::shared_ptr<const ClassDef> Find(const std::string& className) const;

  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const ClassDef>> classes_;
  int attached_ = 0;
};

}  // namespace sg
