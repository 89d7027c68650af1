// Records of the SDK's location module: where the device is, who plays nearby, and the country
// of the device's network address.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "online/tessel/json_record.h"
#include "online/tessel/tessel_records.h"
#include "online/tessel/tessel_social_records.h"

namespace sg {

struct TesselLBSLocationRet : TesselBaseRet {
  SG_JSON_RECORD(TesselLBSLocationRet)
  double Longitude = 0;
  double Latitude = 0;
};

// A nearby player: the profile of a person and how far away they are.
struct TesselLBSPersonInfo : TesselPersonInfo {
  SG_JSON_RECORD(TesselLBSPersonInfo)
  double Distance = 0;
  int32_t IsFriend = 0;
  int64_t TimeStamp = 0;
};

struct TesselLBSRelationRet : TesselBaseRet {
  SG_JSON_RECORD(TesselLBSRelationRet)
  TesselText IsLost;
  std::optional<std::vector<TesselLBSPersonInfo>> PersonInfoList;
};

struct TesselLBSIPInfoRet : TesselBaseRet {
  SG_JSON_RECORD(TesselLBSIPInfoRet)
  TesselText Country;
  int64_t TimeStamp = 0;
  bool IsByHeader = false;  // the country came from the request's header
};

}  // namespace sg
