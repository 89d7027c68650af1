// Messages and shares to friends, friend requests, and the friend list. Messages, shares and
// requests are answered on FriendRetEvent, the list on QuereyFriendEvent.
#pragma once

#include <cstdint>

#include "online/tessel/tessel_event.h"
#include "online/tessel/tessel_social_records.h"

namespace sg {

class TesselFriend {
 public:
  static inline TesselEvent<TesselBaseRet> FriendRetEvent;
  static inline TesselEvent<TesselFriendRet> QuereyFriendEvent;

  // An absent `info` is logged as a failure and nothing is sent.
  static void SendMessage(const TesselFriendReqInfo* info, const TesselText& channel);
  static void Share(const TesselFriendReqInfo* info, const TesselText& channel);
  static void AddFriend(const TesselFriendReqInfo* info, const TesselText& channel);
  static void QueryFriends(int32_t page, int32_t count, bool isInGame, const TesselText& channel,
                           const TesselText& subChannel, const TesselText& extraJson);

  static void OnFriendMessage(const TesselText& json);      // answers 211, 212, 214
  static void OnFriendQueryFriend(const TesselText& json);  // answer 213

  TesselFriend() = default;
};

}  // namespace sg
