#include "online/telemetry/tlog.h"

#include "engine/scene/log.h"

namespace sg::telemetry {
namespace {
bool AtMost(TLogPriority level) { return int(TLog::tLevel.load()) <= int(level); }
}  // namespace

void TLog::TDebug(std::string_view text) {
  if (AtMost(TLogPriority::Debug)) log::Info(text);
}
void TLog::TInfo(std::string_view text) {
  if (AtMost(TLogPriority::Info)) log::Info(text);
}
void TLog::TWarning(std::string_view text) {
  if (AtMost(TLogPriority::Warning)) log::Warning(text);
}
void TLog::TError(std::string_view text) {
  if (AtMost(TLogPriority::Error)) log::Error(text);
}
void TLog::TException(std::string_view text) { TError(text); }

}  // namespace sg::telemetry
