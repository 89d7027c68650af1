// Where the phone host's performance-monitor messages arrive, by object and operation name, on
// the main thread; each goes on to the facade's observers.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sg::telemetry {

class ApmCallBackComponent : public Component {
 public:
  static void Describe(Schema<ApmCallBackComponent>& s);

  void VexaOnMarkLevelLoad(std::string sceneId);
  void VexaOnSetQuality(std::string qualityString);
  // "<code>_<text>", with "[APM]" marks and doubled separators tolerated; anything else is
  // only logged.
  void VexaOnLog(std::string logString);
  void VexaOnFpsNotify(std::string fpsString);
};

}  // namespace sg::telemetry
