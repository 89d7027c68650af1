#include "online/tessel/tessel_web_view.h"

#include <string>

#include "online/tessel/tessel_failure.h"
#include "online/tessel/tessel_handler.h"
#include "online/tessel/tessel_log.h"
#include "online/tessel/tessel_native.h"

namespace sg {
namespace {
using tessel_native::Arg;
using tessel_native::Get;

std::string Shown(const TesselText& t) { return t.value_or(""); }
const char* Shown(bool b) { return b ? "True" : "False"; }
int32_t Arg(TesselWebViewOrientation o) { return static_cast<int32_t>(o); }
}  // namespace

const char* NameOf(TesselWebViewOrientation orientation) {
  switch (orientation) {
    case TesselWebViewOrientation::Auto:
      return "Auto";
    case TesselWebViewOrientation::Portrait:
      return "Portrait";
    case TesselWebViewOrientation::Landscape:
      return "Landscape";
  }
  return "Unknown";
}

void TesselWebView::OpenUrl(const TesselText& url, TesselWebViewOrientation screenType,
                            bool isFullScreen, bool isUseURLEcode, const TesselText& extraJson,
                            bool isBrowser) {
  TesselGuard("OpenUrl", [&] {
    TesselLog::Log("OpenUrl url=" + Shown(url) + " screenType=" + NameOf(screenType) +
                   " isFullScreen=" + Shown(isFullScreen) +
                   " isUseURLEcode=" + Shown(isUseURLEcode) + " extraJson=" + Shown(extraJson) +
                   " isBrowser=" + Shown(isBrowser));
    Get<void (*)(const char*, int32_t, int32_t, int32_t, const char*, int32_t)>("openUrlAdapter")(
        Arg(url), Arg(screenType), Arg(isFullScreen), Arg(isUseURLEcode), Arg(extraJson),
        Arg(isBrowser));
  });
}

void TesselWebView::OpenEvtaCenter(const TesselText& gameName, const TesselText& actChannelId,
                                   const TesselText& zoneId, const TesselText& platformId,
                                   const TesselText& partitionId, const TesselText& roleId,
                                   TesselWebViewOrientation screenType,
                                   const TesselText& extraJson) {
  TesselGuard("OpenEvtaCenter", [&] {
    TesselLog::Log("OpenEvtaCenter gameName=" + Shown(gameName) +
                   " actChannelId=" + Shown(actChannelId) + " zoneId=" + Shown(zoneId) +
                   " platformId=" + Shown(platformId) + " roleId=" + Shown(roleId) +
                   " screenType=" + NameOf(screenType) + " extraJson=" + Shown(extraJson));
    Get<void (*)(const char*, const char*, const char*, const char*, const char*, const char*,
                 int32_t, const char*)>("openEvtaCenterAdapter")(
        Arg(gameName), Arg(actChannelId), Arg(zoneId), Arg(platformId), Arg(partitionId),
        Arg(roleId), Arg(screenType), Arg(extraJson));
  });
}

void TesselWebView::OpenGameDataAuthCenter(const TesselText& url,
                                           TesselWebViewOrientation screenType, bool isFullScreen,
                                           const TesselText& extraJson) {
  TesselGuard("OpenGameDataAuthCenter", [&] {
    TesselLog::Log("OpenGameDataAuthCenter url=" + Shown(url) +
                   " screenType=" + NameOf(screenType) + " isFullScreen=" + Shown(isFullScreen) +
                   " extraJson=" + Shown(extraJson));
    Get<void (*)(const char*, int32_t, int32_t, const char*)>("openGameDataAuthCenterAdapter")(
        Arg(url), Arg(screenType), Arg(isFullScreen), Arg(extraJson));
  });
}

TesselText TesselWebView::GetEncodeUrl(const TesselText& url) {
  return TesselGuard("GetEncodeUrl", TesselText(), [&] {
    TesselLog::Log("GetEncodeUrl url=" + Shown(url));
    return tessel_native::Take(Get<char* (*)(const char*)>("getEncodeUrlAdapter")(Arg(url)));
  });
}

void TesselWebView::CallJS(const TesselText& jsonJsParam) {
  TesselGuard("CallJS", [&] {
    TesselLog::Log("CallJS jsonJsParam=" + Shown(jsonJsParam));
    Get<void (*)(const char*)>("callJSAdapter")(Arg(jsonJsParam));
  });
}

void TesselWebView::Close() {
  TesselGuard("Close", [&] {
    TesselLog::Log("Close");
    Get<void (*)()>("closeAdapter")();
  });
}

void TesselWebView::OnWebViewRet(const TesselText& json) {
  HandleTesselRet("OnWebViewRet", "WebViewRetEvent", WebViewRetEvent, json);
}

}  // namespace sg
