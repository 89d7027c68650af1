/*
 * Finds entries of the native library by name, opening the library on the first request and
 * logging each distinct failure once. The lock covers the lookup only; the caller runs the entry
 * after it is released.
 */
#include "online/skiff/skiff_native.h"

#include "engine/scene/application.h"
#include "engine/scene/log.h"

namespace sg::skiff {

SkiffNative& SkiffNative::Get() { return app().Service<SkiffNative>(); }

void* SkiffNative::Resolve(std::string_view operation, std::string_view arguments,
                           const char* entry) {
  if (arguments.empty())
    log::Info(operation);
  else if (arguments != kQuiet)
    log::Info(std::string(operation) + " " + std::string(arguments));
  std::lock_guard lock(mutex_);
  if (!opened_) {
    // Set before the attempt, so a failed open is not retried; later calls report the stored
    // openError_.
    opened_ = true;
    library_ = NativeLibrary::Open(kLibrary, &openError_);
  }
  if (!library_) {
    Fail(operation, entry,
         "the library lib" + std::string(kLibrary) + ".so cannot be loaded: " + openError_);
    return nullptr;
  }
  void* address = library_->Symbol(entry);
  if (!address) Fail(operation, entry, "lib" + std::string(kLibrary) + ".so has no entry " + entry);
  return address;
}

void SkiffNative::Fail(std::string_view operation, const char* entry, const std::string& reason) {
  // The key joins operation and reason, so two operations hitting the same missing library each
  // get one line. Resolve holds the mutex here, which protects reported_.
  std::string key = std::string(operation) + "\n" + reason;
  if (!reported_.insert(key).second) return;
  log::Error(std::string(operation) + " with unknown error = \n" + reason + "\n  at " + entry +
             " (lib" + kLibrary + ".so)");
}

}  // namespace sg::skiff
