/*
 * Passes friend operations to native entries by name and raises their answers as events. The three
 * operations that carry a request record share SendInfo, while the friend query hands its plain
 * values to TesselRequest. Nothing is returned to the caller: an answer comes back later as JSON
 * through one of the two handlers, which turn it into a record for the listeners.
 */
#include "online/tessel/tessel_friend.h"

#include "online/tessel/tessel_handler.h"
#include "online/tessel/tessel_wrapper.h"

namespace sg {
namespace {
// The request's text form goes first, then the channel.
void SendInfo(const char* operation, const char* entry, const TesselFriendReqInfo* info,
              const TesselText& channel) {
  TesselGuard(operation, [&] {
    // Stands before the log and the native call because it fails on an absent info, so neither of
    // them is reached then.
    TesselText infoJson = TextForm(info, "info");
    TesselLog::Log(TesselLine(operation, " infoJson=", infoJson, " channel=", channel));
    tessel_native::Call(entry, infoJson, channel);
  });
}
}  // namespace

void TesselFriend::SendMessage(const TesselFriendReqInfo* info, const TesselText& channel) {
  SendInfo("SendMessage", "sendMessageAdapter", info, channel);
}

void TesselFriend::Share(const TesselFriendReqInfo* info, const TesselText& channel) {
  SendInfo("Share", "shareAdapter", info, channel);
}

void TesselFriend::AddFriend(const TesselFriendReqInfo* info, const TesselText& channel) {
  SendInfo("AddFriend", "addFriendAdapter", info, channel);
}

void TesselFriend::QueryFriends(int32_t page, int32_t count, bool isInGame,
                                const TesselText& channel, const TesselText& subChannel,
                                const TesselText& extraJson) {
  TesselRequest(
      "QueryFriends",
      TesselLine("QueryFriends page=", page, " count=", count, " isInGame=", isInGame,
                 " channel=", channel, " subChannel=", subChannel, " extraJson=", extraJson),
      "queryFriendsAdapter", page, count, isInGame, channel, subChannel, extraJson);
}

// The answer is dropped with an error line when nobody has subscribed by now. Absent JSON is read
// as empty text.
void TesselFriend::OnFriendMessage(const TesselText& json) {
  HandleTesselRet("OnFriendMessage", "FriendRetEvent", FriendRetEvent, json);
}

void TesselFriend::OnFriendQueryFriend(const TesselText& json) {
  HandleTesselRet("OnFriendQueryFriend", "QuereyFriendEvent", QuereyFriendEvent, json);
}

}  // namespace sg
