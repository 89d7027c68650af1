// Entries of the modules the game carries but never calls: accounts, extensions, friends, game
// services, groups, location, reports, sensitive information, notices and push. None of these
// services exists on the desktop: each request is written to the call journal and answered
// later with its method id and code 7 (not offered), except that the notice board answers with
// no notices, reports and sensitive-information switches are taken without an answer, and an
// extension call names its method in the answer.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../common/call_journal.h"
#include "service.h"

#define CORVO_ENTRY extern "C" __attribute__((visibility("default")))

using sg::standin::Json;
using sg::standin::Service;
using namespace sg::standin::typed;

namespace {
using Args = std::vector<Json>;
using sg::standin::Note;
void NotOffered(const char* entry, Args args, int32_t methodId) {
  Note(entry, std::move(args));
  Service::Get().Unsupported(methodId);
}
using T = const char*;
}  // namespace

// ---- Accounts -------------------------------------------------------------------------------

CORVO_ENTRY void getVerifyCodeStatusAdapter(T channel, T account, int32_t accountType,
                                            int32_t verifyCode, int32_t codeType, T langType,
                                            T areaCode, T extraJson) {
  NotOffered("getVerifyCodeStatusAdapter",
             {S(channel), S(account), I(accountType), I(verifyCode), I(codeType), S(langType),
              S(areaCode), S(extraJson)},
             1316);
}
CORVO_ENTRY void getRegisterStatusAdapter(T channel, T account, int32_t accountType, T langType,
                                          T areaCode, T extraJson) {
  NotOffered("getRegisterStatusAdapter",
             {S(channel), S(account), I(accountType), S(langType), S(areaCode), S(extraJson)},
             1315);
}
CORVO_ENTRY void getReceiveEmailAdapter(T channel, T account, int32_t accountType, T langType,
                                        T areaCode, T extraJson) {
  NotOffered("getReceiveEmailAdapter",
             {S(channel), S(account), I(accountType), S(langType), S(areaCode), S(extraJson)},
             1317);
}
CORVO_ENTRY void modifyAdapter(T channel, int32_t verifyType, T account, int32_t accountType,
                               int32_t verifyCode, int32_t verifyCodeModify, T password,
                               T accountModify, int32_t accountTypeModify, T areaCodeModify,
                               T langType, T areaCode, T extraJson) {
  NotOffered("modifyAdapter",
             {S(channel), I(verifyType), S(account), I(accountType), I(verifyCode),
              I(verifyCodeModify), S(password), S(accountModify), I(accountTypeModify),
              S(areaCodeModify), S(langType), S(areaCode), S(extraJson)},
             1313);
}
CORVO_ENTRY void requestVerifyCodeAdapter(T channel, T account, int32_t codeType,
                                          int32_t accountType, T langType, T areaCode,
                                          T extraJson) {
  NotOffered(
      "requestVerifyCodeAdapter",
      {S(channel), S(account), I(codeType), I(accountType), S(langType), S(areaCode), S(extraJson)},
      1311);
}
CORVO_ENTRY void resetPasswordAdapter(T channel, int32_t verifyType, T account, T password,
                                      T oldPassword, int32_t accountType, int32_t verifyCode,
                                      T langType, T areaCode, T extraJson) {
  NotOffered("resetPasswordAdapter",
             {S(channel), I(verifyType), S(account), S(password), S(oldPassword), I(accountType),
              I(verifyCode), S(langType), S(areaCode), S(extraJson)},
             1312);
}
CORVO_ENTRY void verifyPasswordAdapter(T channel, T account, T password, int32_t accountType,
                                       T langType, T areaCode, T extraJson) {
  NotOffered(
      "verifyPasswordAdapter",
      {S(channel), S(account), S(password), I(accountType), S(langType), S(areaCode), S(extraJson)},
      1318);
}

// ---- Extensions -----------------------------------------------------------------------------

CORVO_ENTRY char* extendInvokeAdapter(T channel, T extendMethodName, T paramsJson) {
  Note("extendInvokeAdapter", {S(channel), S(extendMethodName), S(paramsJson)});
  Service::Get().AnswerLater(1111, sg::standin::code::kNotSupport, "not offered on this device",
                             {{"channel", channel ? channel : ""},
                              {"extend_method_name", extendMethodName ? extendMethodName : ""}});
  return strdup("");
}

// ---- Friends --------------------------------------------------------------------------------

CORVO_ENTRY void sendMessageAdapter(T infoJson, T channel) {
  NotOffered("sendMessageAdapter", {S(infoJson), S(channel)}, 212);
}
CORVO_ENTRY void shareAdapter(T infoJson, T channel) {
  NotOffered("shareAdapter", {S(infoJson), S(channel)}, 211);
}
CORVO_ENTRY void addFriendAdapter(T infoJson, T channel) {
  NotOffered("addFriendAdapter", {S(infoJson), S(channel)}, 214);
}
CORVO_ENTRY void queryFriendsAdapter(int32_t page, int32_t count, int32_t isInGame, T channel,
                                     T subChannel, T extraJson) {
  NotOffered("queryFriendsAdapter",
             {I(page), I(count), B(isInGame), S(channel), S(subChannel), S(extraJson)}, 213);
}

// ---- Game services --------------------------------------------------------------------------

CORVO_ENTRY void setupAdapter(T channel, T extra) {
  NotOffered("setupAdapter", {S(channel), S(extra)}, 711);
}
CORVO_ENTRY void showAchievementAdapter(T channel, T extra) {
  NotOffered("showAchievementAdapter", {S(channel), S(extra)}, 714);
}
CORVO_ENTRY void showLeaderBoardAdapter(T board, T channel, T extra) {
  NotOffered("showLeaderBoardAdapter", {S(board), S(channel), S(extra)}, 712);
}
CORVO_ENTRY void setScoreAdapter(T board, int32_t score, T channel, T extra) {
  NotOffered("setScoreAdapter", {S(board), I(score), S(channel), S(extra)}, 713);
}
CORVO_ENTRY void unlockAchievementAdapter(T achieve, double count, T channel, T extra) {
  NotOffered("unlockAchievementAdapter", {S(achieve), D(count), S(channel), S(extra)}, 715);
}

// ---- Groups ---------------------------------------------------------------------------------

CORVO_ENTRY void createGroupAdapter(T unionID, T unionName, T roleName, T zoneID, T roleID,
                                    T extraJson) {
  NotOffered("createGroupAdapter",
             {S(unionID), S(unionName), S(roleName), S(zoneID), S(roleID), S(extraJson)}, 311);
}
CORVO_ENTRY void bindGroupAdapter(T unionID, T zoneID, T roleID, T groupID, T groupName,
                                  T extraJson) {
  NotOffered("bindGroupAdapter",
             {S(unionID), S(zoneID), S(roleID), S(groupID), S(groupName), S(extraJson)}, 312);
}
CORVO_ENTRY void unbindGroupAdapter(T unionID, T unionName, T zoneID, T roleID, T extraJson) {
  NotOffered("unbindGroupAdapter", {S(unionID), S(unionName), S(zoneID), S(roleID), S(extraJson)},
             316);
}
CORVO_ENTRY void remindToBindGroupAdapter(T unionID, T zoneID, T roleID, T roleName, T leaderOpenID,
                                          T leaderRoleID, T extraJson) {
  NotOffered("remindToBindGroupAdapter",
             {S(unionID), S(zoneID), S(roleID), S(roleName), S(leaderOpenID), S(leaderRoleID),
              S(extraJson)},
             317);
}
CORVO_ENTRY void getGroupListAdapter() { NotOffered("getGroupListAdapter", Args(), 313); }
CORVO_ENTRY void getGroupStateAdapter(T unionID, T zoneID, T extraJson) {
  NotOffered("getGroupStateAdapter", {S(unionID), S(zoneID), S(extraJson)}, 314);
}
CORVO_ENTRY void getGroupRelationAdapter(T targetID, T extraJson) {
  NotOffered("getGroupRelationAdapter", {S(targetID), S(extraJson)}, 319);
}
CORVO_ENTRY void joinGroupAdapter(T unionID, T zoneID, T roleID, T groupID, T extraJson) {
  NotOffered("joinGroupAdapter", {S(unionID), S(zoneID), S(roleID), S(groupID), S(extraJson)}, 315);
}
CORVO_ENTRY void sendGroupMessageAdapter(T groupMessageJson, T unionID) {
  NotOffered("sendGroupMessageAdapter", {S(groupMessageJson), S(unionID)}, 318);
}

// ---- Location -------------------------------------------------------------------------------

CORVO_ENTRY void getLocationAdapter() { NotOffered("getLocationAdapter", Args(), 1211); }
CORVO_ENTRY void clearLocationAdapter() { NotOffered("clearLocationAdapter", Args(), 1212); }
CORVO_ENTRY void getNearbyAdapter() { NotOffered("getNearbyAdapter", Args(), 1213); }
CORVO_ENTRY void getIPInfoAdapter() { NotOffered("getIPInfoAdapter", Args(), 1214); }

// ---- Reports and sensitive information: taken, never answered -------------------------------

CORVO_ENTRY int32_t reportInitAdapter(T channels) {
  Note("reportInitAdapter", {S(channels)});
  return 1;
}
CORVO_ENTRY void reportEventAdapter(T eventName, T paramsJson, T spChannels, int32_t isRealTime) {
  Note("reportEventAdapter", {S(eventName), S(paramsJson), S(spChannels), B(isRealTime)});
}
CORVO_ENTRY void reportSetPushTokenAdapter(T pushToken) {
  Note("reportSetPushTokenAdapter", {S(pushToken)});
}
CORVO_ENTRY char* getInstanceIDAdapter(T channel) {
  Note("getInstanceIDAdapter", {S(channel)});
  return strdup(("desktop-" + std::string(channel ? channel : "")).c_str());
}
CORVO_ENTRY void setCouldCollectSensitiveInfoAdapter(int32_t couldCollect) {
  Note("setCouldCollectSensitiveInfoAdapter", {B(couldCollect)});
}
CORVO_ENTRY void setSensitiveInfoAdapter(T jsonInfo) {
  Note("setSensitiveInfoAdapter", {S(jsonInfo)});
}
CORVO_ENTRY void setCollectSensitiveInfoAdapter(T jsonInfo) {
  Note("setCollectSensitiveInfoAdapter", {S(jsonInfo)});
}

// ---- Notices: the desktop's notice board is empty --------------------------------------------

CORVO_ENTRY char* loadNoticeDataAdapter(T noticeGroup, T language, int32_t region, T partition,
                                        T extra) {
  static std::atomic<int> next{1};
  std::string reqID = "notice-" + std::to_string(next.fetch_add(1));
  Note("loadNoticeDataAdapter", {S(noticeGroup), S(language), I(region), S(partition), S(extra)});
  Service::Get().AnswerLater(611, sg::standin::code::kSuccess, "success",
                             {{"notice_list", Args()}, {"reqID", reqID}});
  return strdup(reqID.c_str());
}

// ---- Push -----------------------------------------------------------------------------------

CORVO_ENTRY void registerPushAdapter(T channel, T account) {
  NotOffered("registerPushAdapter", {S(channel), S(account)}, 511);
}
CORVO_ENTRY void unregisterPushAdapter(T channel) {
  NotOffered("unregisterPushAdapter", {S(channel)}, 512);
}
CORVO_ENTRY void setTagAdapter(T channel, T tag) {
  NotOffered("setTagAdapter", {S(channel), S(tag)}, 513);
}
CORVO_ENTRY void deleteTagAdapter(T channel, T tag) {
  NotOffered("deleteTagAdapter", {S(channel), S(tag)}, 514);
}
CORVO_ENTRY void setAccountAdapter(T channel, T account) {
  NotOffered("setAccountAdapter", {S(channel), S(account)}, 520);
}
CORVO_ENTRY void deleteAccountAdapter(T channel, T account) {
  NotOffered("deleteAccountAdapter", {S(channel), S(account)}, 521);
}
CORVO_ENTRY void addLocalNotificationAdapter(T channel, T localNotificationJson) {
  NotOffered("addLocalNotificationAdapter", {S(channel), S(localNotificationJson)}, 515);
}
CORVO_ENTRY void clearLocalNotificationsAdapter(T channel) {
  NotOffered("clearLocalNotificationsAdapter", {S(channel)}, 516);
}
