/*
 * Drops messages below the current level, puts a local-time stamp in front of the rest and passes
 * them to the engine log. Info and event messages both become info lines there; errors and
 * exceptions become error lines. The application's slot holds the one implementation object, whose
 * notices go through the same logger and so obey the same level.
 */
#include "online/skiff/adebug.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/log.h"

namespace sg::skiff {
namespace {
struct ADebugSlot {
  std::unique_ptr<ADebugImplement> implement;
};

// With Level at Event (1), an Info message (0) is dropped and an Error (2) passes. At None (3)
// nothing in this file passes.
bool Allowed(ADebug::LogPriority at) { return int32_t(ADebug::Level) <= int32_t(at); }

std::string Stamped(std::string_view message) {
  // Logging also works before an application exists: the stamp then reads 1970-01-01 00:00:00:000.
  double now = Application::Exists() ? app().host().LocalWallClock() : 0;
  return ADebug::Stamp(now) + std::string(message);
}
}  // namespace

std::string ADebug::Stamp(double localSeconds) {
  // Rounding down, not toward zero, keeps the milliseconds in 0 to 999: 12.25 gives second 12 and
  // 250, and -0.25 gives second -1 and 750.
  double whole = std::floor(localSeconds);
  auto seconds = std::time_t(whole);
  int millis = int((localSeconds - whole) * 1000);
  std::tm t{};
  gmtime_r(&seconds, &t);  // already local: no zone to apply
  char text[40];
  std::snprintf(text, sizeof text, "[%04d-%02d-%02d %02d:%02d:%02d:%03d] ", t.tm_year + 1900,
                t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, millis);
  return text;
}

void ADebug::Log(std::string_view message) {
  if (Allowed(LogPriority::Info)) log::Info(Stamped(message));
}
void ADebug::LogEvent(std::string_view message) {
  if (Allowed(LogPriority::Event)) log::Info(Stamped(message));
}
void ADebug::LogError(std::string_view message) {
  if (Allowed(LogPriority::Error)) log::Error(Stamped(message));
}
void ADebug::LogException(const std::exception& e) {
  if (Allowed(LogPriority::Error)) log::Error(Stamped(std::string("exception: ") + e.what()));
}

ADebugImplement& ADebug::implement() {
  auto& slot = app().Service<ADebugSlot>();
  if (!slot.implement) slot.implement = std::make_unique<ADebugImplement>();
  return *slot.implement;
}

void ADebugImplement::OnApplicationQuit() { ADebug::Log("OnApplicationQuit"); }
void ADebugImplement::OnApplicationPause(bool paused) {
  ADebug::Log(paused ? "OnApplicationPause true" : "OnApplicationPause false");
}
void ADebugImplement::OnDisable() { ADebug::Log("OnDisable"); }

}  // namespace sg::skiff
