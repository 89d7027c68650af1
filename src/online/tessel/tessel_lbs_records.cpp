/*
 * Builds the field tables that tie JSON to the members of the location records. Each Mapped keeps
 * its table in a function-local static, so it is built once, on first use and even with several
 * threads, and the returned reference stays valid. Then joins the parent's table to it; without
 * that step the inherited members would be missing.
 */
#include "online/tessel/tessel_lbs_records.h"

namespace sg {

const JsonFields& TesselLBSLocationRet::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
                                     m.Field("Longitude", "longitude", &Self::Longitude);
                                     m.Field("Latitude", "latitude", &Self::Latitude);
                                   }).Then(TesselBaseRet::Mapped());
  return fields;
}

// The parent is the person's profile, not an answer, because these records are elements of the
// list in TesselLBSRelationRet.
const JsonFields& TesselLBSPersonInfo::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
                                     m.Field("Distance", "distance", &Self::Distance);
                                     m.Field("IsFriend", "isFriend", &Self::IsFriend);
                                     m.Field("TimeStamp", "timestamp", &Self::TimeStamp);
                                   }).Then(TesselPersonInfo::Mapped());
  return fields;
}

const JsonFields& TesselLBSRelationRet::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
                                     m.Field("IsLost", "is_lost", &Self::IsLost);
                                     // A list of records needs List instead of Field; its elements
                                     // are described by the table above.
                                     m.List("PersonInfoList", "personList", &Self::PersonInfoList);
                                   }).Then(TesselBaseRet::Mapped());
  return fields;
}

const JsonFields& TesselLBSIPInfoRet::Mapped() {
  static const JsonFields fields =
      JsonFields::Build<Self>([](auto& m) {
        m.Field("Country", "country", &Self::Country);
        // The two spellings differ in more than the first letter here: TimeStamp against
        // timestamp.
        m.Field("TimeStamp", "timestamp", &Self::TimeStamp);
        m.Field("IsByHeader", "is_query_by_request_header", &Self::IsByHeader);
      }).Then(TesselBaseRet::Mapped());
  return fields;
}

}  // namespace sg
