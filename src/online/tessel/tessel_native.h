// The calling convention of the SDK's native adapter (private to this module): entries by
// name, texts as NUL-terminated UTF-8 (absent as a null pointer), booleans and enumerations as
// 32-bit integers, returned texts copied and then freed with the C allocator.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "online/tessel/json_record.h"

namespace sg::tessel_native {

inline constexpr const char* kLibName = "TesselCorvoAdapter";

// The entry's address; fails with std::runtime_error when the library or the entry is missing.
void* Entry(const char* name);

template <class Fn>
Fn Get(const char* name) {
  return reinterpret_cast<Fn>(Entry(name));
}

inline const char* Arg(const TesselText& text) { return text ? text->c_str() : nullptr; }
inline int32_t Arg(bool b) { return b ? 1 : 0; }
inline int32_t Arg(int32_t v) { return v; }
inline int64_t Arg(int64_t v) { return v; }
inline double Arg(double v) { return v; }

// Copies a text the native side allocated and frees its buffer.
TesselText Take(char* text);

// What an entry returns for a result of type R, and how it becomes R.
template <class R>
struct Result {
  using Native = R;
  static R From(R r) { return r; }
};
template <>
struct Result<void> {
  using Native = void;
};
template <>
struct Result<bool> {
  using Native = int32_t;
  static bool From(int32_t r) { return r != 0; }
};
template <>
struct Result<TesselText> {
  using Native = char*;
  static TesselText From(char* r) { return Take(r); }
};

// Calls the entry with the arguments converted as above, in the order given; the entry's type
// follows from them, so a declaration cannot disagree with its call.
template <class R = void, class... A>
R Call(const char* entry, const A&... args) {
  using Fn = typename Result<R>::Native (*)(decltype(Arg(args))...);
  if constexpr (std::is_void_v<R>)
    Get<Fn>(entry)(Arg(args)...);
  else
    return Result<R>::From(Get<Fn>(entry)(Arg(args)...));
}

}  // namespace sg::tessel_native
