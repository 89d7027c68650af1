/*
 * Copies the writer's bytes into an array the caller has sized, leaving a short one untouched.
 */
#include "online/telemetry/quorra_buffer.h"

#include <algorithm>

namespace sg::telemetry {

int32_t TBufferWriter::GetBufferData(Bytes& out) const {
  Bytes written = GetBufferData();
  if (out.size() < written.size()) return -1;
  std::copy(written.begin(), written.end(), out.begin());
  return int32_t(written.size());
}

}  // namespace sg::telemetry
