// The SDK's tools: is an app installed, deep links, short links, free-flow information, the
// risk-control page, the rating prompt, and the SDK's configuration values.
#pragma once

#include <map>
#include <string>

#include "online/tessel/tessel_event.h"
#include "online/tessel/tessel_records.h"

namespace sg {

class TesselTools {
 public:
  static inline TesselEvent<TesselToolsRet> ToolsRetEvent;  // may be raised off the main thread
  static inline TesselEvent<TesselToolsFreeFlowRet> ToolsFreeFlowRetEvent;

  static bool IsAppInstalled(const TesselText& channel, const TesselText& extra);
  static void OpenDeepLink(const TesselText& link);
  static bool ConvertShortUrl(const TesselText& url, const TesselText& typeMark);
  static bool GetFreeFlowInfo(const TesselText& key, const TesselText& extra);
  static void OpenSentroWebView(const TesselText& jsonStr);
  static void ReportSentro(const TesselText& serialNumber);
  static void ShowRatingAlert();
  static std::string GetConfigChannel();  // empty after a failure
  static bool UpdateConfig(const std::map<std::string, std::string>& configsDic);

  // One configuration value, or the default when the SDK has none. A boolean is true exactly
  // when the text is "1". A native failure, or a text that does not convert, reaches the
  // caller. Given for bool, int32_t, int64_t, float, double and std::string.
  template <class T>
  static T GetConfig(const std::string& key, T defValue);

  static void OnToolsRet(const TesselText& json);
  static void OnToolsFreeFlowRet(const TesselText& json);
};

}  // namespace sg
