#include "online/telemetry/telemetry_native.h"

#include <stdexcept>

namespace sg::telemetry {

void* NativeEntries::Entry(const char* name) {
  std::shared_ptr<NativeLibrary> library;
  {
    std::lock_guard lock(mutex_);
    // A new native folder (another deployment, or a test) is looked at afresh.
    if (loaded_ && folder_ != NativeLibrary::folder()) loaded_.reset();
    if (!loaded_) {
      std::string error;
      loaded_ = NativeLibrary::Open(library_, &error);
      if (!loaded_) throw std::runtime_error("cannot load " + library_ + ": " + error);
      folder_ = NativeLibrary::folder();
    }
    library = loaded_;
  }
  void* address = library->Symbol(name);
  if (!address) throw std::runtime_error(library_ + " has no entry \"" + name + "\"");
  return address;
}

}  // namespace sg::telemetry
