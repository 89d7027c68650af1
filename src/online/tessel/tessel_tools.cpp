#include "online/tessel/tessel_tools.h"

#include <nlohmann/json.hpp>

#include <cstdint>

#include "engine/scene/log.h"
#include "online/tessel/tessel_failure.h"
#include "online/tessel/tessel_handler.h"
#include "online/tessel/tessel_log.h"
#include "online/tessel/tessel_native.h"

namespace sg {
namespace {
using tessel_native::Arg;
using tessel_native::Get;
using TwoTextsToInt = int32_t (*)(const char*, const char*);
using OneText = void (*)(const char*);

std::string Shown(const TesselText& t) { return t.value_or(""); }

template <class T>
std::string TypeName();
template <>
std::string TypeName<bool>() {
  return "bool";
}
template <>
std::string TypeName<int32_t>() {
  return "int32";
}
template <>
std::string TypeName<int64_t>() {
  return "int64";
}
template <>
std::string TypeName<float>() {
  return "float";
}
template <>
std::string TypeName<double>() {
  return "double";
}
template <>
std::string TypeName<std::string>() {
  return "string";
}

template <class T>
std::string TextOf(const T& value) {
  if constexpr (std::is_same_v<T, std::string>)
    return value;
  else if constexpr (std::is_same_v<T, bool>)
    return value ? "True" : "False";
  else if constexpr (std::is_integral_v<T>)
    return std::to_string(value);
  else
    return *json_convert::ToText(json_convert::From(double(value)));
}

template <class T>
T Converted(const std::string& text) {
  JsonValue v = json_convert::From(text);
  if constexpr (std::is_same_v<T, std::string>)
    return text;
  else if constexpr (std::is_same_v<T, int32_t>)
    return json_convert::ToInt32(v);
  else if constexpr (std::is_same_v<T, int64_t>)
    return json_convert::ToInt64(v);
  else if constexpr (std::is_same_v<T, float>)
    return json_convert::ToFloat(v);
  else
    return json_convert::ToDouble(v);
}
}  // namespace

bool TesselTools::IsAppInstalled(const TesselText& channel, const TesselText& extra) {
  return TesselGuard("IsAppInstalled", false, [&] {
    TesselLog::Log("IsAppInstalled channel=" + Shown(channel));
    return Get<TwoTextsToInt>("isAppInstalledAdapter")(Arg(channel), Arg(extra)) != 0;
  });
}

void TesselTools::OpenDeepLink(const TesselText& link) {
  TesselGuard("OpenDeepLink", [&] {
    TesselLog::Log("OpenDeepLink link=" + Shown(link));
    Get<OneText>("openDeepLinkAdapter")(Arg(link));
  });
}

bool TesselTools::ConvertShortUrl(const TesselText& url, const TesselText& typeMark) {
  return TesselGuard("ConvertShortUrl", false, [&] {
    TesselLog::Log("ConvertShortUrl url=" + Shown(url) + " typeMark=" + Shown(typeMark));
    return Get<TwoTextsToInt>("convertShortUrlAdapter")(Arg(url), Arg(typeMark)) != 0;
  });
}

bool TesselTools::GetFreeFlowInfo(const TesselText& key, const TesselText& extra) {
  return TesselGuard("getFreeFlowInfo", false, [&] {
    TesselLog::Log("getFreeFlowInfo key=" + Shown(key));
    return Get<TwoTextsToInt>("getFreeFlowInfoAdapter")(Arg(key), Arg(extra)) != 0;
  });
}

void TesselTools::OpenSentroWebView(const TesselText& jsonStr) {
  TesselGuard("OpenSentroWebView", [&] {
    TesselLog::Log("OpenSentroWebView");
    Get<OneText>("openSentroWebViewAdapter")(Arg(jsonStr));
  });
}

void TesselTools::ReportSentro(const TesselText& serialNumber) {
  TesselGuard("ReportSentro", [&] {
    TesselLog::Log("ReportSentro");
    Get<OneText>("reportSentroAdapter")(Arg(serialNumber));
  });
}

void TesselTools::ShowRatingAlert() {
  TesselGuard("ShowRatingAlert", [&] {
    TesselLog::Log("ShowRatingAlert");
    Get<void (*)()>("showRatingAlertAdapter")();
  });
}

std::string TesselTools::GetConfigChannel() {
  return TesselGuard("GetConfigChannel", std::string(), [&] {
    std::string channel =
        tessel_native::Take(Get<char* (*)()>("getConfigChannelAdapter")()).value_or("");
    TesselLog::Log("GetConfigChannel =" + channel);
    return channel;
  });
}

bool TesselTools::UpdateConfig(const std::map<std::string, std::string>& configsDic) {
  return TesselGuard("UpdateConfig", false, [&] {
    std::string json = json_convert::From(TextMap(configsDic.begin(), configsDic.end())).dump();
    TesselLog::Log("UpdateConfig config = " + json);
    return Get<int32_t (*)(const char*)>("updateConfigAdapter")(json.c_str()) != 0;
  });
}

template <class T>
T TesselTools::GetConfig(const std::string& key, T defValue) {
  // Straight to the engine's log, so a release build shows it too.
  log::Info("GetConfig key=" + key + " defValue=" + TextOf(defValue) +
            " typeof(T)=" + TypeName<T>());
  TesselText text =
      tessel_native::Take(Get<char* (*)(const char*)>("getConfigAdapter")(key.c_str()));
  log::Info("GetConfig string val=" + text.value_or(""));
  if (!text || text->empty()) return defValue;
  if constexpr (std::is_same_v<T, bool>)
    return *text == "1";
  else
    return Converted<T>(*text);
}

template bool TesselTools::GetConfig<bool>(const std::string&, bool);
template int32_t TesselTools::GetConfig<int32_t>(const std::string&, int32_t);
template int64_t TesselTools::GetConfig<int64_t>(const std::string&, int64_t);
template float TesselTools::GetConfig<float>(const std::string&, float);
template double TesselTools::GetConfig<double>(const std::string&, double);
template std::string TesselTools::GetConfig<std::string>(const std::string&, std::string);

void TesselTools::OnToolsRet(const TesselText& json) {
  HandleTesselRet("OnToolsRet", "OnToolsRet", ToolsRetEvent, json);
}

void TesselTools::OnToolsFreeFlowRet(const TesselText& json) {
  HandleTesselRet("OnToolsFreeFlowRet", "OnToolsFreeFlowRet", ToolsFreeFlowRetEvent, json);
}

}  // namespace sg
