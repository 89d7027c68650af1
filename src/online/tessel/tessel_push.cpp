#include "online/tessel/tessel_push.h"

#include "online/tessel/tessel_handler.h"
#include "online/tessel/tessel_wrapper.h"

namespace sg {

void TesselPush::RegisterPush(const TesselText& channel, const TesselText& account) {
  TesselRequest("RegisterPush", TesselLine("RegisterPush channel=", channel, " account=", account),
                "registerPushAdapter", channel, account);
}

void TesselPush::UnregisterPush(const TesselText& channel) {
  TesselRequest("UnregisterPush", TesselLine("UnregisterPush channel=", channel),
                "unregisterPushAdapter", channel);
}

void TesselPush::SetTag(const TesselText& channel, const TesselText& tag) {
  TesselRequest("SetTag", TesselLine("SetTag channel=", channel, " tag=", tag), "setTagAdapter",
                channel, tag);
}

void TesselPush::DeleteTag(const TesselText& channel, const TesselText& tag) {
  TesselRequest("DeleteTag", TesselLine("DeleteTag channel=", channel, " tag=", tag),
                "deleteTagAdapter", channel, tag);
}

void TesselPush::SetAccount(const TesselText& channel, const TesselText& account) {
  TesselRequest("SetAccount", TesselLine("SetAccount channel=", channel, " account=", account),
                "setAccountAdapter", channel, account);
}

void TesselPush::DeleteAccount(const TesselText& channel, const TesselText& account) {
  TesselRequest("DeleteAccount",
                TesselLine("DeleteAccount channel=", channel, " account=", account),
                "deleteAccountAdapter", channel, account);
}

void TesselPush::AddLocalNotification(const TesselText& channel,
                                      const TesselLocalNotification* localNotification) {
  TesselGuard("AddLocalNotification", [&] {
    TesselText localNotificationJson = TextForm(localNotification, "localNotification");
    TesselLog::Log(TesselLine("AddLocalNotification channel=", channel,
                              " localNotificationJson=", localNotificationJson));
    // Here the channel comes first.
    tessel_native::Call("addLocalNotificationAdapter", channel, localNotificationJson);
  });
}

void TesselPush::ClearLocalNotifications(const TesselText& channel) {
  TesselRequest("ClearLocalNotifications", TesselLine("ClearLocalNotifications channel=", channel),
                "clearLocalNotificationsAdapter", channel);
}

void TesselPush::OnPushBaseRet(const TesselText& json) {
  HandleTesselRet("OnPushBaseRet", "PushBaseRetEvent", PushBaseRetEvent, json);
}

void TesselPush::OnPushRet(const TesselText& json) {
  HandleTesselRet("OnPushRet", "PushNotificationEvent", PushNotificationEvent, json);
}

}  // namespace sg
