// Records of the SDK's notice and push modules: the announcements of a notice group, push
// events, and the local notifications the game can schedule.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "online/tessel/json_record.h"
#include "online/tessel/tessel_records.h"

namespace sg {

struct TesselNoticeTextInfo : JsonSerializable {
  SG_JSON_RECORD(TesselNoticeTextInfo)
  TesselText NoticeTitle;
  TesselText NoticeContent;
  TesselText NoticeRedirectUrl;
};

struct TesselNoticePictureInfo : JsonSerializable {
  SG_JSON_RECORD(TesselNoticePictureInfo)
  TesselText NoticePicUrl;
  TesselText NoticePicHashcode;
  TesselText NoticePicTitle;
  TesselText NoticePicSize;
  int32_t ScreenDir = 0;
};

struct TesselNoticeInfo : JsonSerializable {
  SG_JSON_RECORD(TesselNoticeInfo)
  int32_t NoticeId = 0;
  int32_t NoticeType = 0;
  TesselText NoticeGroup;
  int32_t BeginTime = 0;
  int32_t EndTime = 0;
  int32_t UpdateTime = 0;
  int32_t Order = 0;
  int32_t ContentType = 0;
  TesselText Language;
  std::optional<TesselNoticeTextInfo> TextInfo;
  std::optional<std::vector<TesselNoticePictureInfo>> PicUrlList;
  TesselText WebUrl;
  TesselText ExtraJson;
};

struct TesselNoticeRet : TesselBaseRet {
  SG_JSON_RECORD(TesselNoticeRet)
  std::optional<std::vector<TesselNoticeInfo>> NoticeInfoList;
  TesselText ReqID;  // pairs an answer with its request
};

struct TesselPushRet : TesselBaseRet {
  SG_JSON_RECORD(TesselPushRet)
  int32_t Type = 0;
  TesselText Notification;
};

// A local notification to schedule; the firing date and time are texts the SDK reads itself.
struct TesselLocalNotification : JsonSerializable {
  SG_JSON_RECORD(TesselLocalNotification)
  int32_t Type = 0;
  int32_t ActionType = 0;
  int32_t IconType = 0;
  int32_t Lights = 0;
  int32_t Ring = 0;
  int32_t Vibrate = 0;
  int32_t StyleId = 0;
  int64_t BuilderId = 0;
  TesselText Content;
  TesselText CustomContent;
  TesselText Activity;
  TesselText PackageDownloadUrl;
  TesselText PackageName;
  TesselText IconRes;
  TesselText Date;
  TesselText Hour;
  TesselText Intent;
  TesselText Min;
  TesselText Title;
  TesselText Url;
  TesselText RingRaw;
  TesselText SmallIcon;
};

}  // namespace sg
