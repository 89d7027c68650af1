// Records of the SDK's social modules: accounts, extension calls, friends and groups. The
// people in them (TesselPersonInfo) are also the base of the nearby players of the location
// module. TesselAccountRet holds a token: log it by name only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "online/tessel/json_record.h"
#include "online/tessel/tessel_records.h"

namespace sg {

struct TesselAccountRet : TesselBaseRet {
  SG_JSON_RECORD(TesselAccountRet)
  int32_t ChannelID = 0;
  TesselText Channel;
  TesselText SeqID;  // pairs an answer with its request
  TesselText Username;
  TesselText Uid;
  TesselText Token;
  TesselText Expiretime;
  int32_t IsRegister = 0;
  int32_t IsSetPassword = 0;
  int32_t IsReceiveEmail = 0;
  int32_t VerifyCodeExpireTime = 0;
};

struct TesselExtendRet : TesselBaseRet {
  SG_JSON_RECORD(TesselExtendRet)
  TesselText Channel;
  TesselText ExtendMethodName;
};

// The kind of a message, share or friend request; each silent kind is its plain kind + 10000.
enum class FriendReqType : int32_t {
  Friend_REQ_TEXT = 10000,
  Friend_REQ_LINK = 10001,
  Friend_REQ_IMG = 10002,
  Friend_REQ_INVITE = 10003,
  Friend_REQ_MUSIC = 10004,
  Friend_REQ_VIDEO = 10005,
  Friend_REQ_MINI_APP = 10006,
  FRIEND_REQ_PULL_UP_MINI_APP = 10007,
  Friend_REQ_ARK = 10008,
  Friend_REQ_OPEN_BUSINESS_VIEW = 10009,
  // Kinds of the Yappa channel only.
  Friend_REQ_YP_GAMELINE = 10010,
  Friend_REQ_YP_CHANNEL_SHARE_VIDEO = 10011,
  Friend_REQ_YP_STATE_TEXT = 10012,
  Friend_REQ_YP_STATE_PHOTO = 10013,
  Friend_REQ_YP_STATE_MUSIC_VIDEO = 10014,
  Friend_REQ_YP_CHANNEL_START_LIVE = 10015,
  Friend_REQ_TEXT_SILENT = 20000,
  Friend_REQ_LINK_SILENT = 20001,
  Friend_REQ_IMG_SILENT = 20002,
  Friend_REQ_INVITE_SILENT = 20003,
  Friend_REQ_MUSIC_SILENT = 20004,
  Friend_REQ_VIDEO_SILENT = 20005,
  Friend_REQ_MINI_APP_SILENT = 20006,
};

// What a message, share or friend request carries; sent as its text form.
struct TesselFriendReqInfo : JsonSerializable {
  SG_JSON_RECORD(TesselFriendReqInfo)
  int32_t Type = 0;  // a FriendReqType
  TesselText User;
  TesselText Title;
  TesselText Desc;
  TesselText ImagePath;
  TesselText ThumbPath;
  TesselText MediaPath;
  TesselText Link;
  TesselText ExtraJson;
};

// One person's public profile.
struct TesselPersonInfo : JsonSerializable {
  SG_JSON_RECORD(TesselPersonInfo)
  TesselText Openid;
  TesselText UserName;
  int32_t Gender = 0;
  TesselText PictureUrl;
  TesselText Country;
  TesselText Province;
  TesselText City;
  TesselText Language;
};

struct TesselFriendRet : TesselBaseRet {
  SG_JSON_RECORD(TesselFriendRet)
  std::optional<std::vector<TesselPersonInfo>> FriendInfoList;
};

// One entry of a group list; its id is "gc" here, "groupID" at the top of a group answer.
struct TesselGroupInfo : JsonSerializable {
  SG_JSON_RECORD(TesselGroupInfo)
  TesselText GroupId;
  TesselText GroupName;
  TesselText ExtraJson;
};

// A message to a group; sent as its text form.
struct TesselGroupMessage : JsonSerializable {
  SG_JSON_RECORD(TesselGroupMessage)
  int32_t Type = 0;
  int32_t ActionReport = 0;
  TesselText Title;
  TesselText Desc;
  TesselText Link;
  TesselText ExtraJson;
};

struct TesselGroupRet : TesselBaseRet {
  SG_JSON_RECORD(TesselGroupRet)
  int32_t Status = 0;
  TesselText GroupId;
  TesselText GroupName;
  TesselText GroupOpenID;
  std::optional<std::vector<TesselGroupInfo>> GroupInfo;
};

}  // namespace sg
