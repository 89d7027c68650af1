// The native library "skiff", opened once per application, and the one way every call into it
// goes: an information line naming the operation, the call, and on any failure (no library, no
// such entry) the line "<Operation> with unknown error = " with the reason, and the caller's
// default. A failure that repeats is logged once, so a missing library does not fill the log
// from the per-frame update.
#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "engine/native/native_library.h"

namespace sg::skiff {

template <class Sig>
struct NativeSignature;
template <class R, class... P>
struct NativeSignature<R(P...)> {
  using Pointer = R (*)(P...);
  using Result = R;
};

class SkiffNative {
 public:
  static constexpr const char* kLibrary = "skiff";
  // Arguments text that asks for no information line (the per-frame pump).
  static constexpr std::string_view kQuiet = "\x01";

  // The running application's; made on first use.
  static SkiffNative& Get();

  // Calls `entry` with `args`; `fallback` when it cannot be reached.
  template <class Sig, class... A>
  typename NativeSignature<Sig>::Result Call(std::string_view operation, std::string_view arguments,
                                             const char* entry,
                                             typename NativeSignature<Sig>::Result fallback,
                                             A&&... args) {
    auto fn = reinterpret_cast<typename NativeSignature<Sig>::Pointer>(
        Resolve(operation, arguments, entry));
    if (!fn) return fallback;
    return fn(std::forward<A>(args)...);
  }
  // The same for entries that return nothing.
  template <class Sig, class... A>
  void Run(std::string_view operation, std::string_view arguments, const char* entry, A&&... args) {
    auto fn = reinterpret_cast<typename NativeSignature<Sig>::Pointer>(
        Resolve(operation, arguments, entry));
    if (fn) fn(std::forward<A>(args)...);
  }

 private:
  void* Resolve(std::string_view operation, std::string_view arguments, const char* entry);
  void Fail(std::string_view operation, const char* entry, const std::string& reason);

  std::mutex mutex_;
  bool opened_ = false;
  std::string openError_;
  std::shared_ptr<NativeLibrary> library_;
  std::set<std::string> reported_;
};

}  // namespace sg::skiff
