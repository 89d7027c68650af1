// The device's location, the players near it and the country of its network address. Each
// request is answered later on one of four events.
#pragma once

#include "online/tessel/tessel_event.h"
#include "online/tessel/tessel_lbs_records.h"

namespace sg {

class TesselLBS {
 public:
  static inline TesselEvent<TesselLBSLocationRet> LBSLocationRetEvent;
  static inline TesselEvent<TesselLBSRelationRet> LBSRelationRetEvent;
  static inline TesselEvent<TesselLBSIPInfoRet> LBSIPInfoRetEvent;
  static inline TesselEvent<TesselBaseRet> LBSRetEvent;  // clearing the location

  static void GetLocation();
  static void ClearLocation();
  static void GetNearby();
  static void GetIPInfo();

  // From the dispatcher: answers 1211, 1212, 1213 and 1214.
  static void OnLBSLocationRet(const TesselText& json);
  static void OnLBSBaseRet(const TesselText& json);
  static void OnLBSRelationRet(const TesselText& json);
  static void OnLBSIPInfoRet(const TesselText& json);

  TesselLBS() = default;
};

}  // namespace sg
