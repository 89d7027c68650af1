// The SDK's in-game browser: pages, the activity and data-authorisation centres, the SDK's
// encoding of an address (it adds its own login parameters), script calls into the open page.
#pragma once

#include <cstdint>

#include "online/tessel/tessel_event.h"
#include "online/tessel/tessel_records.h"

namespace sg {

enum class TesselWebViewOrientation : int32_t { Auto = 1, Portrait = 2, Landscape = 3 };
const char* NameOf(TesselWebViewOrientation orientation);

class TesselWebView {
 public:
  // Raised off the main thread for a script call from the page (413).
  static inline TesselEvent<TesselWebViewRet> WebViewRetEvent;

  static void OpenUrl(const TesselText& url, TesselWebViewOrientation screenType, bool isFullScreen,
                      bool isUseURLEcode, const TesselText& extraJson, bool isBrowser);
  static void OpenEvtaCenter(const TesselText& gameName, const TesselText& actChannelId,
                             const TesselText& zoneId, const TesselText& platformId,
                             const TesselText& partitionId, const TesselText& roleId,
                             TesselWebViewOrientation screenType, const TesselText& extraJson);
  static void OpenGameDataAuthCenter(const TesselText& url, TesselWebViewOrientation screenType,
                                     bool isFullScreen, const TesselText& extraJson);
  static TesselText GetEncodeUrl(const TesselText& url);  // absent after a failure
  static void CallJS(const TesselText& jsonJsParam);
  static void Close();

  static void OnWebViewRet(const TesselText& json);
};

}  // namespace sg
