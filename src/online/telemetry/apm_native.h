// The performance monitor's native library (private to this folder).
#pragma once

#include "online/telemetry/telemetry_native.h"

namespace sg::telemetry {

inline NativeEntries& ApmNative() {
  static auto* entries = new NativeEntries("apm");  // timing functions may run late
  return *entries;
}

}  // namespace sg::telemetry
