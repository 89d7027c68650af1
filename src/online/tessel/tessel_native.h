// The calling convention of the SDK's native adapter (private to this module): entries by
// name, texts as NUL-terminated UTF-8 (absent as a null pointer), booleans and enumerations as
// 32-bit integers, returned texts copied and then freed with the C allocator.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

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

// Copies a text the native side allocated and frees its buffer.
TesselText Take(char* text);

}  // namespace sg::tessel_native
