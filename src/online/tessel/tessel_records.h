// The SDK's result records. Every answer starts with TesselBaseRet; a record's own fields are
// mapped before its base's. TesselLoginRet holds credentials (Token, PfKey, ChannelInfo): log
// such records by name only.
#pragma once

#include <cstdint>
#include <optional>

#include "online/tessel/json_record.h"

namespace sg {

struct TesselBaseRet : JsonSerializable {
  SG_JSON_RECORD(TesselBaseRet)
  int32_t MethodNameId = 0;  // a TesselMethodNameID
  int32_t RetCode = 0;       // a TesselError; 0 is success
  TesselText RetMsg;
  int32_t ThirdCode = 0;  // the channel's own code
  TesselText ThirdMsg;
  TesselText ExtraJson;
};

struct TesselLoginRet : TesselBaseRet {
  SG_JSON_RECORD(TesselLoginRet)
  TesselText OpenId;
  TesselText Token;
  int64_t TokenExpire = 0;  // seconds of token lifetime
  int32_t FirstLogin = 0;
  TesselText RegChannelDis;
  TesselText UserName;
  int32_t Gender = 0;
  TesselText Birthdate;
  TesselText PictureUrl;
  TesselText Pf;
  TesselText PfKey;
  bool RealNameAuth = false;
  int32_t ChannelId = 0;
  TesselText Channel;      // a TesselChannel name
  TesselText ChannelInfo;  // the channel's own data, as a JSON text
  TesselText ConfirmCode;
  int64_t ConfirmCodeExpireTime = 0;
  TesselText BindList;
};

struct TesselToolsRet : TesselBaseRet {
  SG_JSON_RECORD(TesselToolsRet)
  TesselText Link;
};

// Not a result: the object under "freeflow_info".
struct TesselToolsFreeFlowInfo : JsonSerializable {
  SG_JSON_RECORD(TesselToolsFreeFlowInfo)
  TesselText IPAll;
  TesselText IPConnect;
  int32_t ISFree = 0;
  int32_t CCType = 0;
};

struct TesselToolsFreeFlowRet : TesselBaseRet {
  SG_JSON_RECORD(TesselToolsFreeFlowRet)
  std::optional<TesselToolsFreeFlowInfo> FreeFlowInfo;
};

struct TesselWebViewRet : TesselBaseRet {
  SG_JSON_RECORD(TesselWebViewRet)
  int32_t MsgType = 0;
  TesselText MsgJsonData;  // JSON sent by the page
  float EmbedProgress = 0;
  TesselText EmbedUrl;
};

}  // namespace sg
