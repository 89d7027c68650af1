/*
 * Turns union and chat-group operations into calls of native entries and raises their answers on a
 * single event. Most requests are one TesselRequest call with the log line and the values side by
 * side; a group message is a record and is first turned into text under its own guard. The
 * requests return nothing, and OnGroupRet later receives the JSON for whichever of them was
 * answered, so listeners tell the answers apart by method id.
 */
#include "online/tessel/tessel_group.h"

#include "online/tessel/tessel_handler.h"
#include "online/tessel/tessel_wrapper.h"

namespace sg {

// Lines read "<Operation>  name=value name=value ...".
void TesselGroup::CreateGroup(const TesselText& unionID, const TesselText& unionName,
                              const TesselText& roleName, const TesselText& zoneID,
                              const TesselText& roleID, const TesselText& extraJson) {
  // The values are all TesselText, so two swapped arguments still compile. The order also differs
  // between operations: here the names come before zoneID and roleID, while BindGroup puts its
  // group name after them. Check the order entry by entry when changing a call.
  TesselRequest(
      "CreateGroup",
      TesselLine("CreateGroup  unionID=", unionID, " unionName=", unionName, " roleName=", roleName,
                 " zoneID=", zoneID, " roleID=", roleID, " extraJson=", extraJson),
      "createGroupAdapter", unionID, unionName, roleName, zoneID, roleID, extraJson);
}

void TesselGroup::BindGroup(const TesselText& unionID, const TesselText& zoneID,
                            const TesselText& roleID, const TesselText& groupID,
                            const TesselText& groupName, const TesselText& extraJson) {
  TesselRequest(
      "BindGroup",
      TesselLine("BindGroup  unionID=", unionID, " zoneID=", zoneID, " roleID=", roleID,
                 " groupID=", groupID, " groupName=", groupName, " extraJson=", extraJson),
      "bindGroupAdapter", unionID, zoneID, roleID, groupID, groupName, extraJson);
}

// Takes the union's name but no group id, whereas BindGroup takes the group's id and name but no
// union name.
void TesselGroup::UnbindGroup(const TesselText& unionID, const TesselText& unionName,
                              const TesselText& zoneID, const TesselText& roleID,
                              const TesselText& extraJson) {
  TesselRequest("UnbindGroup",
                TesselLine("UnbindGroup  unionID=", unionID, " unionName=", unionName,
                           " zoneID=", zoneID, " roleID=", roleID, " extraJson=", extraJson),
                "unbindGroupAdapter", unionID, unionName, zoneID, roleID, extraJson);
}

void TesselGroup::RemindToBindGroup(const TesselText& unionID, const TesselText& zoneID,
                                    const TesselText& roleID, const TesselText& roleName,
                                    const TesselText& leaderOpenID, const TesselText& leaderRoleID,
                                    const TesselText& extraJson) {
  // Two roles travel in this call. roleID and roleName describe one, leaderOpenID and leaderRoleID
  // the other, and the leader's pair goes last before the extra JSON.
  TesselRequest("RemindToBindGroup",
                TesselLine("RemindToBindGroup  unionID=", unionID, " zoneID=", zoneID, " roleID=",
                           roleID, " roleName=", roleName, " leaderOpenID=", leaderOpenID,
                           " leaderRoleID=", leaderRoleID, " extraJson=", extraJson),
                "remindToBindGroupAdapter", unionID, zoneID, roleID, roleName, leaderOpenID,
                leaderRoleID, extraJson);
}

void TesselGroup::GetGroupList() {
  // With no values to show, the line is the bare operation name and the entry is called without
  // arguments.
  TesselRequest("GetGroupList", "GetGroupList", "getGroupListAdapter");
}

void TesselGroup::GetGroupState(const TesselText& unionID, const TesselText& zoneID,
                                const TesselText& extraJson) {
  TesselRequest(
      "GetGroupState",
      TesselLine("GetGroupState  unionID=", unionID, " zoneID=", zoneID, " extraJson=", extraJson),
      "getGroupStateAdapter", unionID, zoneID, extraJson);
}

void TesselGroup::GetGroupRelation(const TesselText& targetID, const TesselText& extraJson) {
  TesselRequest("GetGroupRelation",
                TesselLine("GetGroupRelation  targetID=", targetID, " extraJson=", extraJson),
                "getGroupRelationAdapter", targetID, extraJson);
}

void TesselGroup::JoinGroup(const TesselText& unionID, const TesselText& zoneID,
                            const TesselText& roleID, const TesselText& groupID,
                            const TesselText& extraJson) {
  TesselRequest("JoinGroup",
                TesselLine("JoinGroup  unionID=", unionID, " zoneID=", zoneID, " roleID=", roleID,
                           " groupID=", groupID, " extraJson=", extraJson),
                "joinGroupAdapter", unionID, zoneID, roleID, groupID, extraJson);
}

void TesselGroup::SendGroupMessage(const TesselGroupMessage* groupMessage,
                                   const TesselText& unionID) {
  TesselGuard("SendGroupMessage", [&] {
    // Made inside the guard so that a failure on an absent message is caught there, and ahead of
    // the native call so that nothing half-made is sent.
    TesselText groupMessageJson = TextForm(groupMessage, "groupMessage");
    TesselLog::Log(
        TesselLine("SendGroupMessage  groupMessageJson=", groupMessageJson, " unionID=", unionID));
    tessel_native::Call("sendGroupMessageAdapter", groupMessageJson, unionID);
  });
}

// The name given for the error line is GroupRet, without the field's Event ending, so a log search
// has to look for "No callback for GroupRet !".
void TesselGroup::OnGroupRet(const TesselText& json) {
  HandleTesselRet("OnGroupRet", "GroupRet", GroupRetEvent, json);
}

}  // namespace sg
