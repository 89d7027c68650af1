#include "online/tessel/tessel_report.h"

#include "online/tessel/tessel_wrapper.h"

namespace sg {

bool TesselReport::Init(const TesselText& channel) {
  return TesselRequestFor("Init", false, TesselLine("Init channel=", channel), "reportInitAdapter",
                          channel);
}

void TesselReport::ReportEvent(const TesselText& eventName,
                               const std::map<std::string, std::string>& paramsDic,
                               const TesselText& spChannels, bool isRealTime) {
  TesselGuard("ReportEvent", [&] {
    TesselText paramsJson = json_convert::From(TextMap(paramsDic.begin(), paramsDic.end())).dump();
    TesselLog::Log(TesselLine("ReportEvent eventName=", eventName, " paramsJson=", paramsJson,
                              " spChannels=", spChannels, " isRealTime=", isRealTime));
    tessel_native::Call("reportEventAdapter", eventName, paramsJson, spChannels, isRealTime);
  });
}

void TesselReport::SetPushToken(const TesselText& pushToken) {
  TesselRequest("SetPushToken", "SetPushToken", "reportSetPushTokenAdapter", pushToken);
}

std::string TesselReport::GetInstanceID(const TesselText& channel) {
  return TesselRequestFor("GetInstanceID", TesselText(""),
                          TesselLine("GetInstanceID channel = ", channel), "getInstanceIDAdapter",
                          channel)
      .value_or("");
}

void TesselSensitive::SetCouldCollectSensitiveInfo(bool couldCollect) {
  TesselRequest("SetCouldCollectSensitiveInfo",
                TesselLine("Set could collect sensitive info = ", couldCollect),
                "setCouldCollectSensitiveInfoAdapter", couldCollect);
}

void TesselSensitive::SetSensitiveInfo(const TesselText& jsonInfo) {
  // The values are the player's device data: the line says only that they were handed over.
  TesselRequest("SetSensitiveInfo", "Set sensitive info", "setSensitiveInfoAdapter", jsonInfo);
}

void TesselSensitive::SetCollectSensitiveInfo(const TesselText& jsonInfo) {
  TesselRequest("SetCollectSensitiveInfo",
                TesselLine("Set could collect sensitive info single switch = ", jsonInfo),
                "setCollectSensitiveInfoAdapter", jsonInfo);
}

}  // namespace sg
