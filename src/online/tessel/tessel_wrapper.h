// The wrapper pattern of every SDK operation, written once (private to this module): the
// information line, the native entry called with the arguments unchanged, and on any failure
// the error line and the operation's default. A module's operation is then one declaration:
//
//   void TesselPush::SetTag(const TesselText& channel, const TesselText& tag) {
//     TesselRequest("SetTag", TesselLine("SetTag channel=", channel, " tag=", tag),
//     "setTagAdapter",
//                   channel, tag);
//   }
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "online/tessel/json_record.h"
#include "online/tessel/tessel_failure.h"
#include "online/tessel/tessel_log.h"
#include "online/tessel/tessel_native.h"

namespace sg {

// How an argument reads in an information line: absent texts as nothing, booleans as "True" or
// "False", numbers in decimal.
namespace tessel_line {
inline std::string Of(const TesselText& t) { return t.value_or(""); }
inline std::string Of(const std::string& s) { return s; }
inline std::string Of(const char* s) { return s; }
inline std::string Of(bool b) { return b ? "True" : "False"; }
inline std::string Of(int32_t v) { return std::to_string(v); }
inline std::string Of(int64_t v) { return std::to_string(v); }
inline std::string Of(double v) { return json_convert::From(v).dump(); }
}  // namespace tessel_line

template <class... Parts>
std::string TesselLine(const Parts&... parts) {
  return (std::string() + ... + tessel_line::Of(parts));
}

// A record sent as its text form; an absent one cannot be, which fails the guarded block.
inline std::string TextForm(const JsonSerializable* record, const char* what) {
  if (!record) throw std::invalid_argument(std::string(what) + " is null");
  return record->ToString();
}

// The whole pattern for an operation whose arguments go over as they are.
template <class R, class... A>
R TesselRequestFor(std::string_view operation, R fallback, const std::string& line,
                   const char* entry, const A&... args) {
  return TesselGuard(operation, std::move(fallback), [&] {
    TesselLog::Log(line);
    return tessel_native::Call<R>(entry, args...);
  });
}
template <class... A>
void TesselRequest(std::string_view operation, const std::string& line, const char* entry,
                   const A&... args) {
  TesselGuard(operation, [&] {
    TesselLog::Log(line);
    tessel_native::Call(entry, args...);
  });
}

}  // namespace sg
