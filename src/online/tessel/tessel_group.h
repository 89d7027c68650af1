// Game unions bound to chat groups of a channel: create, bind, unbind, remind, list, state,
// relation, join and group messages. Every answer comes on GroupRetEvent.
#pragma once

#include "online/tessel/tessel_event.h"
#include "online/tessel/tessel_social_records.h"

namespace sg {

class TesselGroup {
 public:
  static inline TesselEvent<TesselGroupRet> GroupRetEvent;

  static void CreateGroup(const TesselText& unionID, const TesselText& unionName,
                          const TesselText& roleName, const TesselText& zoneID,
                          const TesselText& roleID, const TesselText& extraJson);
  static void BindGroup(const TesselText& unionID, const TesselText& zoneID,
                        const TesselText& roleID, const TesselText& groupID,
                        const TesselText& groupName, const TesselText& extraJson);
  static void UnbindGroup(const TesselText& unionID, const TesselText& unionName,
                          const TesselText& zoneID, const TesselText& roleID,
                          const TesselText& extraJson);
  static void RemindToBindGroup(const TesselText& unionID, const TesselText& zoneID,
                                const TesselText& roleID, const TesselText& roleName,
                                const TesselText& leaderOpenID, const TesselText& leaderRoleID,
                                const TesselText& extraJson);
  static void GetGroupList();
  static void GetGroupState(const TesselText& unionID, const TesselText& zoneID,
                            const TesselText& extraJson);
  static void GetGroupRelation(const TesselText& targetID, const TesselText& extraJson);
  static void JoinGroup(const TesselText& unionID, const TesselText& zoneID,
                        const TesselText& roleID, const TesselText& groupID,
                        const TesselText& extraJson);
  // An absent message is logged as a failure and nothing is sent.
  static void SendGroupMessage(const TesselGroupMessage* groupMessage, const TesselText& unionID);

  static void OnGroupRet(const TesselText& json);  // answers 311 to 319

  TesselGroup() = default;
};

}  // namespace sg
