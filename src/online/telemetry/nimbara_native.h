// The core library's entries (private to this folder).
#pragma once

#include "online/telemetry/nimbara_core.h"
#include "online/telemetry/telemetry_native.h"

namespace sg::telemetry {

inline NativeEntries& NimbaraNative() {
  static auto* entries = new NativeEntries(NimbaraCoreCommon::PluginName);  // notices may come late
  return *entries;
}

}  // namespace sg::telemetry
