/*
 * Posts per-frame timing through ApmAgent. The first OnEnable reads the native flags, and if
 * either timing is on it starts a routine that wakes at the end of each frame. In the level state
 * that routine stamps the time the next Update subtracts, and issues the end event for the GPU
 * timing that LateUpdate began.
 */
#include "online/telemetry/apm_frame_processor.h"

#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/schema.h"
#include "online/telemetry/apm_agent.h"

namespace sg::telemetry {

void ApmFrameProcessor::Describe(Schema<ApmFrameProcessor>&) {}

void ApmFrameProcessor::Initialize() {
  isOpenglES3 = render_plugin()->DeviceInfo().deviceType == kGraphicsOpenGLES3;
  // On any other graphics device both timing flags stay false, so no routine starts and Update
  // only posts the frame and calls the affinity entry.
  if (isOpenglES3) {
    isGpuTimeEnabled = ApmAgent::GetPostGpuFlag() > 0;
    isCpuTimeEnabled = ApmAgent::GetPostCpuFlag() > 0;
    if (isGpuTimeEnabled) {
      startTiming_ = ApmAgent::GetStartTimingFunc();
      endTiming_ = ApmAgent::GetEndTimingFunc();
      commandBufferStart.emplace("StartGpuTime");
      commandBufferStart->IssuePluginEvent(startTiming_, 0);
      commandBufferEnd.emplace("EndGpuTime");
      commandBufferEnd->IssuePluginEvent(endTiming_, 0);
    }
  }
  isInitialized = true;
}

void ApmFrameProcessor::OnEnable() {
  if (!isInitialized) Initialize();
  if (!endOfFrame_ && (isGpuTimeEnabled || isCpuTimeEnabled))
    endOfFrame_ = StartRoutine(EndOfFrameRoutine());
}

void ApmFrameProcessor::OnDisable() {
  if (endOfFrame_) StopRoutine(*endOfFrame_);
  // Clearing the handle lets the next OnEnable start a new routine, since it starts one only when
  // no handle is held.
  endOfFrame_.reset();
}

double ApmFrameProcessor::SinceStartUp() const { return app().host().Now(); }

void ApmFrameProcessor::Update() {
  ApmAgent::PostFrame();
  if (isCpuTimeEnabled && ApmAgent::IsInLevelState()) {
    cpuTime = SinceStartUp() - cpuTimestamp;
    // Sent in tenths of a millisecond: 0.0123 s times 10000 gives 123.
    ApmAgent::PostCpuTime(WholeUnits(cpuTime, 10000), int32_t(app().clock().frameCount));
  }
  ApmAgent::InvokeCpuAffinity();
}

void ApmFrameProcessor::LateUpdate() {
  if (isGpuTimeEnabled && ApmAgent::IsInLevelState())
    render_plugin()->IssuePluginEvent(startTiming_, 0);
}

Routine ApmFrameProcessor::EndOfFrameRoutine() {
  for (;;) {
    co_await EndOfFrame();
    if (isCpuTimeEnabled && ApmAgent::IsInLevelState()) cpuTimestamp = SinceStartUp();
    if (isGpuTimeEnabled && ApmAgent::IsInLevelState())
      render_plugin()->IssuePluginEvent(endTiming_, 0);
  }
}

void ApmFrameProcessor::OnApplicationPause(bool paused) {
  ApmAgent::SetAppPauseState(paused ? 1 : 0);
}

}  // namespace sg::telemetry
