/*
 * Asks the native side for location data and raises the four kinds of answer, each on an event of
 * its own. The requests take no arguments and return nothing, so a caller has to subscribe before
 * the answer arrives; a handler that finds no listener logs an error and drops it.
 */
#include "online/tessel/tessel_lbs.h"

#include "online/tessel/tessel_handler.h"
#include "online/tessel/tessel_wrapper.h"

namespace sg {

void TesselLBS::GetLocation() {
  TesselRequest("getLocationAdapter", "GetLocation", "getLocationAdapter");
}

void TesselLBS::ClearLocation() {
  TesselRequest("ClearLocation", "ClearLocation ", "clearLocationAdapter");
}

void TesselLBS::GetNearby() { TesselRequest("GetNearby", "GetNearby ", "getNearbyAdapter"); }

void TesselLBS::GetIPInfo() { TesselRequest("GetIPInfo", "GetIPInfo", "getIPInfoAdapter"); }

// These lines name the handler, not the event.
void TesselLBS::OnLBSLocationRet(const TesselText& json) {
  HandleTesselRet("OnLBSLocationRet", "OnLBSLocationRet", LBSLocationRetEvent, json);
}

// Answers ClearLocation, which has nothing to report beyond the base record.
void TesselLBS::OnLBSBaseRet(const TesselText& json) {
  HandleTesselRet("OnLBSBaseRet", "OnLBSBaseRet", LBSRetEvent, json);
}

void TesselLBS::OnLBSRelationRet(const TesselText& json) {
  HandleTesselRet("OnLBSRelationRet", "OnLBSRelationRet", LBSRelationRetEvent, json);
}

void TesselLBS::OnLBSIPInfoRet(const TesselText& json) {
  HandleTesselRet("OnLBSIPInfoRet", "OnLBSIPInfoRet", LBSIPInfoRetEvent, json);
}

}  // namespace sg
