#include "online/telemetry/telemetry_native.h"

#include <stdexcept>

namespace sg::telemetry {

void* NativeEntries::Entry(const char* name) {
  std::lock_guard lock(mutex_);
  // A new native folder (another deployment, or a test) is looked at afresh.
  if (loaded_ && folder_ != NativeLibrary::folder()) {
    loaded_.reset();
    resolved_.clear();
  }
  for (auto& [known, address] : resolved_)
    if (known == name) return address;
  if (!loaded_) {
    std::string error;
    loaded_ = NativeLibrary::Open(library_, &error);
    if (!loaded_) throw std::runtime_error("cannot load " + library_ + ": " + error);
    folder_ = NativeLibrary::folder();
  }
  void* address = loaded_->Symbol(name);
  if (!address) throw std::runtime_error(library_ + " has no entry \"" + name + "\"");
  resolved_.emplace_back(name, address);
  return address;
}

}  // namespace sg::telemetry
