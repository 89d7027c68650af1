/*
 * Shows one time on two faces, both worked out every frame by FaceAt from the time last set and
 * the seconds since. The stored hour and minute do not advance by themselves; ChangeTime replaces
 * them and restarts the count.
 */
#include "levels/chapter2/level2_09_clock.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/application.h"
#include "engine/ui/ui_text.h"

namespace sg {

using C29 = ClockController_29;

void ClockController_29::Describe(Schema<ClockController_29>& s) {
  s.Field("Pointer_hour", &C29::Pointer_hour);
  s.Field("Pointer_min", &C29::Pointer_min);
  s.Field("TextDigital_time", &C29::TextDigital_time);
  s.Field("TextDigital_am", &C29::TextDigital_am);
  s.Field("TextDigital_pm", &C29::TextDigital_pm);
  s.Field("timehour", &C29::timehour);
  s.Field("timemin", &C29::timemin);
}

void ClockController_29::Awake() { timeStartLevel = timeStartChange = float(app().clock().time); }

double ClockController_29::Elapsed() const { return app().clock().time - timeStartChange; }

void ClockController_29::ChangeTime(int hour, int min) {
  timehour = hour;
  timemin = min;
  timeStartChange = float(app().clock().time);
}

void ClockController_29::Update() {
  UpdateDigital();
  UpdateAnalog();
}

ClockController_29::Face ClockController_29::FaceAt(int hour, int min, double elapsed) {
  Face f{};
  // Only whole minutes count: 14:32 after 130 s gives m = 34, hour 14, shown as 02:34 PM. Minutes
  // past 59 carry into the hour, and the hour wraps at 24.
  int passed = int(std::floor(elapsed / 60));
  int m = min + passed;
  f.min = m % 60;
  f.hour = (hour + m / 60) % 24;
  f.pm = f.hour > 12;
  f.shownHour = f.hour < 13 ? f.hour : f.hour - 12;
  f.colon = int(std::floor(2 * elapsed)) % 2 == 0;
  // The hands turn from the time as set, as the minutes run on.
  f.hourAngle = -(float(hour + 8) * 30 + 0.5f * float(m));
  // Here m is not wrapped, so the hands pass the hour without jumping back: 75 minutes give -450
  // degrees, the same place as -90.
  f.minAngle = -6.0f * float(m);
  return f;
}

void ClockController_29::UpdateDigital() {
  Face f = FaceAt(timehour, timemin, Elapsed());
  if (TextDigital_am) TextDigital_am->SetText(f.pm ? "" : "AM");
  if (TextDigital_pm) TextDigital_pm->SetText(f.pm ? "PM" : "");
  if (TextDigital_time) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d%c%02d", f.shownHour, f.colon ? ':' : ' ', f.min);
    TextDigital_time->SetText(text);
  }
}

void ClockController_29::UpdateAnalog() {
  Face f = FaceAt(timehour, timemin, Elapsed());
  if (Pointer_hour) Pointer_hour->transform().SetLocalEulerAngles({0, 0, f.hourAngle});
  if (Pointer_min) Pointer_min->transform().SetLocalEulerAngles({0, 0, f.minAngle});
}

}  // namespace sg
