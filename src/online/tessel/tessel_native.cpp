#include "online/tessel/tessel_native.h"

#include <cstdlib>
#include <memory>
#include <mutex>

#include "engine/native/native_library.h"

namespace sg::tessel_native {
namespace {
struct Loaded {
  std::mutex mutex;
  std::shared_ptr<NativeLibrary> library;
  std::filesystem::path folder;
};
// Never destroyed: the adapter may still call back from its own threads while the process
// ends, so its code must stay mapped.
Loaded& State() {
  static auto* state = new Loaded;
  return *state;
}
}  // namespace

void* Entry(const char* name) {
  Loaded& s = State();
  std::shared_ptr<NativeLibrary> library;
  {
    std::lock_guard lock(s.mutex);
    // A new native folder (another deployment, or a test) is looked at afresh.
    if (s.library && s.folder != NativeLibrary::folder()) s.library.reset();
    if (!s.library) {
      std::string error;
      s.library = NativeLibrary::Open(kLibName, &error);
      if (!s.library)
        throw std::runtime_error("cannot load " + std::string(kLibName) + ": " + error);
      s.folder = NativeLibrary::folder();
    }
    library = s.library;
  }
  void* address = library->Symbol(name);
  if (!address) throw std::runtime_error(std::string(kLibName) + " has no entry \"" + name + "\"");
  return address;
}

TesselText Take(char* text) {
  if (!text) return std::nullopt;
  std::string copy(text);
  std::free(text);
  return copy;
}

}  // namespace sg::tessel_native
