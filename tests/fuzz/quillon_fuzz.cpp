// The account client's replies arrive as Quillon bytes from a native library: whatever the bytes,
// decoding fails cleanly or yields a record that encodes and decodes back to the same bytes.
#include <cstdint>
#include <cstdlib>

#include "online/skiff/skiff_records.h"

namespace {

template <class Record>
void RoundTrip(const uint8_t* data, size_t size) {
  Record record;
  if (!record.Decode(data, size)) return;
  sg::skiff::Bytes once, twice;
  if (!record.Encode(once)) std::abort();
  Record again;
  if (!again.Decode(once) || !again.Encode(twice) || once != twice) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RoundTrip<sg::skiff::SkiffLoginRet>(data, size);  // nested records and lists
  RoundTrip<sg::skiff::WakeupRet>(data, size);      // bools, enums and a map
  return 0;
}
