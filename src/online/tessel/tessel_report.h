// The SDK's event-report channels: start them, report a named event with text parameters, hand
// over the push token, read an instance id. Nothing is answered later.
#pragma once

#include <map>
#include <string>

#include "online/tessel/json_record.h"

namespace sg {

class TesselReport {
 public:
  static bool Init(const TesselText& channel);  // false after a failure
  static void ReportEvent(const TesselText& eventName,
                          const std::map<std::string, std::string>& paramsDic,
                          const TesselText& spChannels, bool isRealTime);
  static void SetPushToken(const TesselText& pushToken);
  [[deprecated(
      "此接口已废弃，请使用 Extend 模块调用 TesselFirebase 的 getInstanceIDAsync 接口获取 "
      "instanceID")]] static std::string
  GetInstanceID(const TesselText& channel);  // empty after a failure

  TesselReport() = default;
};

// Whether and what sensitive device information the SDK may collect. The JSON texts go over
// unread; the values themselves are never written to the log.
class TesselSensitive {
 public:
  static void SetCouldCollectSensitiveInfo(bool couldCollect);
  static void SetSensitiveInfo(const TesselText& jsonInfo);
  static void SetCollectSensitiveInfo(const TesselText& jsonInfo);

  TesselSensitive() = default;
};

}  // namespace sg
