// The performance monitor's per-frame part, on a persistent object made by InitContext. After
// every other component each frame it posts the frame time; on OpenGL ES 3, where the native
// flags allow, also the CPU time of the frame (from the end of the last frame to this step)
// and GPU timing events around the drawing, within the level state only.
#pragma once

#include <optional>

#include "engine/render/render_plugin.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sg::telemetry {

class ApmFrameProcessor : public Component {
 public:
  static constexpr int kExecutionOrder = 32000;
  static void Describe(Schema<ApmFrameProcessor>& s);

  int executionOrder() const override { return kExecutionOrder; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

  // Seconds, in double precision: ten seconds after start-up a 32-bit float is too coarse
  // for the 0.1 ms units posted.
  double cpuTime = 0;
  double cpuTimestamp = 0;  // since start-up, at the end of the last frame
  bool isInitialized = false;
  bool isOpenglES3 = false;
  bool isGpuTimeEnabled = false;
  bool isCpuTimeEnabled = false;
  std::optional<RenderCommandBuffer> commandBufferStart, commandBufferEnd;

 private:
  void Initialize();
  Routine EndOfFrameRoutine();
  double SinceStartUp() const;

  RenderEventFunc startTiming_ = nullptr, endTiming_ = nullptr;  // resolved once
  std::optional<RoutineHandle> endOfFrame_;
};

}  // namespace sg::telemetry
