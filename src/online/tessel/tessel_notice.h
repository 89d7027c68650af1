// Announcements of a notice group for a language, region and partition; they arrive later, all
// in one answer on NoticeRetEvent, whose ReqID pairs it with its request.
#pragma once

#include <cstdint>

#include "online/tessel/tessel_event.h"
#include "online/tessel/tessel_notice_records.h"

namespace sg {

class TesselNotice {
 public:
  static inline TesselEvent<TesselNoticeRet> NoticeRetEvent;

  // The entry's text; absent after a failure.
  static TesselText LoadNoticeData(const TesselText& noticeGroup, const TesselText& language,
                                   int32_t region, const TesselText& partition,
                                   const TesselText& extraJson);

  static void OnNoticeRet(const TesselText& json);  // answer 611

  TesselNotice() = default;
};

}  // namespace sg
