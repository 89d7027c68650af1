// Her clock in level 2-9, both faces of it: the digital one with its blinking colon and AM/PM,
// and the hands. It runs on from the time it was last set, in real minutes.
#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace sg {

class UIText;

class ClockController_29 : public Component {
 public:
  static void Describe(Schema<ClockController_29>& s);
  Ref<Object> Pointer_hour, Pointer_min;
  Ref<UIText> TextDigital_time, TextDigital_am, TextDigital_pm;
  float timeStartLevel = 0;
  float timeStartChange = 0;
  int timehour = 14;
  int timemin = 32;

  void Awake() override;
  void Update() override;
  std::pair<int, int> GetTime() const { return {timehour, timemin}; }
  void ChangeTime(int hour, int min);
  void UpdateDigital();
  void UpdateAnalog();

  // What the faces show `elapsed` seconds after the time was set to hour:min.
  struct Face {
    int hour, min;              // the running time, 0..23 and 0..59
    int shownHour;              // 1..12 by day, 0..12 after midnight
    bool pm;                    // hours above 12
    bool colon;                 // the colon, blinking each half second
    float hourAngle, minAngle;  // degrees about z
  };
  static Face FaceAt(int hour, int min, double elapsed);

 private:
  double Elapsed() const;
};

}  // namespace sg
