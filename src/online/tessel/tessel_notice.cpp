#include "online/tessel/tessel_notice.h"

#include "online/tessel/tessel_handler.h"
#include "online/tessel/tessel_wrapper.h"

namespace sg {

TesselText TesselNotice::LoadNoticeData(const TesselText& noticeGroup, const TesselText& language,
                                        int32_t region, const TesselText& partition,
                                        const TesselText& extraJson) {
  return TesselRequestFor(
      "LoadNoticeData", TesselText(),
      TesselLine("LoadNoticeData noticeGroup=", noticeGroup, " language=", language,
                 " region=", region, " partition=", partition, " extraJson=", extraJson),
      "loadNoticeDataAdapter", noticeGroup, language, region, partition, extraJson);
}

void TesselNotice::OnNoticeRet(const TesselText& json) {
  HandleTesselRet("OnNoticeRet", "NoticeRetEvent", NoticeRetEvent, json);
}

}  // namespace sg
