/*
 * Turns the phone host's string messages into calls on the ApmAgent facade. Describe binds each
 * operation to the name the host sends. The level, quality and log operations end in a notify call
 * there, while the frame-rate text is just logged.
 */
#include "online/telemetry/apm_callback_component.h"

#include <charconv>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/schema.h"
#include "online/telemetry/apm_agent.h"

namespace sg::telemetry {
namespace {
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement is not scanned again: "____"
  // becomes "__", not "_".
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}
std::vector<std::string> Split(const std::string& s, char separator) {
  // Starting with one empty piece means an empty string gives one piece, and n separators give n +
  // 1.
  std::vector<std::string> pieces(1);
  for (char c : s) {
    if (c == separator)
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}
int32_t DecimalOrZero(const std::string& s) {
  int32_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole string must be a number in range: "12a", " 12" and "" give 0.
  return ec == std::errc() && end == s.data() + s.size() ? v : 0;
}
}  // namespace

void ApmCallBackComponent::Describe(Schema<ApmCallBackComponent>& s) {
  s.Operation("VexaOnMarkLevelLoad", &ApmCallBackComponent::VexaOnMarkLevelLoad);
  s.Operation("VexaOnSetQuality", &ApmCallBackComponent::VexaOnSetQuality);
  s.Operation("VexaOnLog", &ApmCallBackComponent::VexaOnLog);
  s.Operation("VexaOnFpsNotify", &ApmCallBackComponent::VexaOnFpsNotify);
}

void ApmCallBackComponent::VexaOnMarkLevelLoad(std::string sceneId) {
  ApmAgent::OnMarkLevelLoadNotify(sceneId);
}

void ApmCallBackComponent::VexaOnSetQuality(std::string qualityString) {
  ApmAgent::OnQualityNotify(qualityString);
}

void ApmCallBackComponent::VexaOnLog(std::string logString) {
  log::Info("logString: " + logString);
  ReplaceAll(logString, "[APM]", "");
  ReplaceAll(logString, "__", "_");
  // "[APM]12__slow" has become "12_slow" by now, giving 12 and "slow"; a further underscore would
  // make three pieces and end the call.
  std::vector<std::string> pieces = Split(logString, '_');
  if (pieces.size() != 2) return;
  ApmAgent::OnLogNotify(DecimalOrZero(pieces[0]), "", pieces[1]);
}

void ApmCallBackComponent::VexaOnFpsNotify(std::string fpsString) {
  log::Info("fpsString: " + fpsString);
}

}  // namespace sg::telemetry
