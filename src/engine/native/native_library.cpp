/*
 * Opens shared libraries by name and caches the entries looked up in them. The table of open
 * libraries holds weak pointers, so a library stays open only while a caller keeps its shared
 * pointer; the last release closes the handle, and a later Open loads it anew. An address from
 * Symbol must not outlive that pointer.
 */
#include "engine/native/native_library.h"

#include <dlfcn.h>

namespace sg {
namespace {
std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}
std::mutex& OpenMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, std::weak_ptr<NativeLibrary>>& Opened() {
  static std::map<std::string, std::weak_ptr<NativeLibrary>> opened;
  return opened;
}
}  // namespace

void NativeLibrary::SetFolder(std::filesystem::path folder) { Folder() = std::move(folder); }
const std::filesystem::path& NativeLibrary::folder() { return Folder(); }

std::shared_ptr<NativeLibrary> NativeLibrary::Open(const std::string& name, std::string* error) {
  std::lock_guard lock(OpenMutex());
  // A new name gets an empty weak pointer here, which locks to null as an expired one does.
  if (auto existing = Opened()[name].lock()) return existing;
  // Only a plain name is taken: a name with a path in it could load a library from anywhere.
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
    if (error) *error = "not a library name: \"" + name + "\"";
    return nullptr;
  }
  std::filesystem::path file = Folder() / ("lib" + name + ".so");
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    if (error) *error = dlerror();
    return nullptr;
  }
  std::shared_ptr<NativeLibrary> lib(new NativeLibrary(name, handle));
  Opened()[name] = lib;
  return lib;
}

NativeLibrary::~NativeLibrary() {
  if (handle_) dlclose(handle_);
}

void* NativeLibrary::Symbol(const std::string& entry) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(entry);
  if (it != entries_.end()) return it->second;
  void* address = dlsym(handle_, entry.c_str());
  // A missing entry is stored as null too, so it is not searched for again.
  entries_[entry] = address;
  return address;
}

}  // namespace sg
