// The carried SDK wrappers' native libraries: loaded by name from the native folder, each entry
// resolved on first use and kept, so that a per-frame call allocates nothing. A missing library or
// entry fails the call with std::runtime_error, which travels to the wrapper's caller: these
// wrappers keep no guard.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/native/native_library.h"

namespace sg::telemetry {

class NativeEntries {
 public:
  explicit NativeEntries(std::string library) : library_(std::move(library)) {}

  // `name` is a literal: it is kept by its address.
  void* Entry(const char* name);
  template <class Fn>
  Fn Get(const char* name) {
    return reinterpret_cast<Fn>(Entry(name));
  }
  const std::string& library() const { return library_; }

 private:
  std::string library_;
  std::mutex mutex_;
  std::shared_ptr<NativeLibrary> loaded_;
  std::filesystem::path folder_;
  std::vector<std::pair<const char*, void*>> resolved_;  // of the library loaded now
};

inline int32_t Flag(bool b) { return b ? 1 : 0; }

}  // namespace sg::telemetry
