// The sign-in library answers in JSON text from its own threads: whatever the text, a record
// either fills or refuses it with the two errors its callers catch, and never crashes.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "online/tessel/tessel_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  sg::TesselLoginRet record;
  try {
    record.Fill(text);
    (void)record.ToString();
    (void)record.ToJsonString();
  } catch (const sg::JsonConversionError&) {
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
