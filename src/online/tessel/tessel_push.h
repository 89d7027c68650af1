// Push messages: registration on a channel, tags, the push account, local notifications. The
// answers to requests that manage the registration come on PushBaseRetEvent; local
// notifications and push events the SDK sends on its own (received, shown, clicked) come on
// PushNotificationEvent, at any time after registration.
#pragma once

#include "online/tessel/tessel_event.h"
#include "online/tessel/tessel_notice_records.h"

namespace sg {

class TesselPush {
 public:
  static inline TesselEvent<TesselBaseRet> PushBaseRetEvent;
  static inline TesselEvent<TesselPushRet> PushNotificationEvent;

  static void RegisterPush(const TesselText& channel, const TesselText& account);
  static void UnregisterPush(const TesselText& channel);
  static void SetTag(const TesselText& channel, const TesselText& tag);
  static void DeleteTag(const TesselText& channel, const TesselText& tag);
  static void SetAccount(const TesselText& channel, const TesselText& account);
  static void DeleteAccount(const TesselText& channel, const TesselText& account);
  // An absent notification is logged as a failure and nothing is sent.
  static void AddLocalNotification(const TesselText& channel,
                                   const TesselLocalNotification* localNotification);
  static void ClearLocalNotifications(const TesselText& channel);

  static void OnPushBaseRet(const TesselText& json);  // 511 to 514, 520, 521
  static void OnPushRet(const TesselText& json);      // 515 to 519

  TesselPush() = default;
};

}  // namespace sg
