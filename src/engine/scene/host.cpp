/*
 * Gives local wall time as seconds since the epoch plus the current UTC offset: one hour east adds
 * 3600.
 */
#include "engine/scene/host.h"

#include <chrono>
#include <ctime>

namespace sg {

double Host::LocalWallClock() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  double fraction = duration<double>(now.time_since_epoch()).count() - double(t);
  return double(t + local.tm_gmtoff) + fraction;
}

}  // namespace sg
