// A shared library loaded by name from the settings' native folder, its entries resolved by name
// on first use and called with the platform's C calling convention. The game links none of the
// operator's libraries, so the real ones can be dropped in beside the stand-ins.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace sg {

class NativeLibrary {
 public:
  // Where libraries are looked for ("lib<name>.so" in this folder); set once at start-up.
  static void SetFolder(std::filesystem::path folder);
  static const std::filesystem::path& folder();

  // The library of that name ("skiff" is libskiff.so), loaded once; null when it cannot be
  // loaded, with the reason in `error`.
  static std::shared_ptr<NativeLibrary> Open(const std::string& name, std::string* error = nullptr);

  ~NativeLibrary();
  NativeLibrary(const NativeLibrary&) = delete;

  const std::string& name() const { return name_; }
  // The entry's address, or null when the library has no such entry.
  void* Symbol(const std::string& entry);
  // The entry as a typed function pointer: `lib->Entry<int (*)(const char*)>("foo_init")`.
  template <class Fn>
  Fn Entry(const std::string& entry) {
    return reinterpret_cast<Fn>(Symbol(entry));
  }

 private:
  NativeLibrary(std::string name, void* handle) : name_(std::move(name)), handle_(handle) {}
  std::string name_;
  void* handle_;
  std::mutex mutex_;
  std::map<std::string, void*> entries_;
};

}  // namespace sg
