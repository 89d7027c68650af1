/*
 * Drives the account SDK's login operations by looking up native entries by name and calling them
 * with the caller's texts. Requests that share a signature go through small helpers that log and
 * call under TesselGuard; those with other signatures do the same inline. Most return nothing, and
 * their answers arrive later as JSON in the three handlers at the end, which raise events. The
 * cached login and connect results and the user switch are read at once, and the wake-up result
 * comes from the message centre.
 */
#include "online/tessel/tessel_login.h"

#include <string>

#include "online/tessel/message_center.h"
#include "online/tessel/tessel_failure.h"
#include "online/tessel/tessel_handler.h"
#include "online/tessel/tessel_log.h"
#include "online/tessel/tessel_native.h"

namespace sg {
namespace {
using tessel_native::Arg;
using tessel_native::Get;
using Texts1 = void (*)(const char*);
using Texts3 = void (*)(const char*, const char*, const char*);
using Texts4 = void (*)(const char*, const char*, const char*, const char*);
using NoArgs = void (*)();
using TextOut = char* (*)();

// For log lines only: an absent text and an empty one look the same there. The native calls get
// the original value through Arg instead.
std::string Shown(const TesselText& t) { return t.value_or(""); }
// Beware of passing a string literal to Shown: a pointer converts to bool more readily than to
// TesselText, so this overload would be chosen and print True.
const char* Shown(bool b) { return b ? "True" : "False"; }

// The usual four: channel, permissions, sub-channel, extra JSON.
std::string FourArgs(const char* head, const TesselText& channel, const TesselText& permissions,
                     const TesselText& subChannel, const TesselText& extraJson) {
  // The head brings the operation and the channel label. With head "Bind channel=", channel
  // "Guest" and the rest absent, the result is "Bind channel=Guest permissions= subChannel=
  // extraJson=".
  return head + Shown(channel) + " permissions=" + Shown(permissions) +
         " subChannel=" + Shown(subChannel) + " extraJson=" + Shown(extraJson);
}

// The line comes ready-made, so the caller decides how much of the four values is logged; all four
// are sent either way.
void CallFour(const char* operation, const char* entry, std::string line, const TesselText& channel,
              const TesselText& permissions, const TesselText& subChannel,
              const TesselText& extraJson) {
  TesselGuard(operation, [&] {
    TesselLog::Log(line);
    // The entry is found by its name at run time, so the compiler cannot check that the function
    // type matches it. The type and the argument order have to agree with the native function.
    Get<Texts4>(entry)(Arg(channel), Arg(permissions), Arg(subChannel), Arg(extraJson));
  });
}

void CallBare(const char* operation, const char* line, const char* entry) {
  TesselGuard(operation, [&] {
    TesselLog::Log(line);
    Get<NoArgs>(entry)();
  });
}

// The text is sent but not added to the line; a caller that wants it logged puts it there itself,
// as Unconnect does.
void CallOneText(const char* operation, const char* line, const char* entry,
                 const TesselText& text) {
  TesselGuard(operation, [&] {
    TesselLog::Log(line);
    Get<Texts1>(entry)(Arg(text));
  });
}

// The cached result as a record. Its text holds the token, so only the name is logged.
std::optional<TesselLoginRet> ReadCached(const char* operation, const char* entry) {
  // An empty optional is the fallback if the read fails, so callers see a failure and a missing
  // result alike. The lambda spells out its return type because its two returns, nullopt and a
  // record, have different types.
  return TesselGuard(operation, std::optional<TesselLoginRet>(),
                     [&]() -> std::optional<TesselLoginRet> {
                       TesselText text = tessel_native::Take(Get<TextOut>(entry)());
                       TesselLog::Log(operation);
                       // Checked before the record is built, so an empty answer means no cached
                       // result and not a record full of defaults.
                       if (!text || text->empty()) return std::nullopt;
                       return TesselLoginRet(*text);
                     });
}
}  // namespace

void TesselLogin::Login(const TesselText& channel, const TesselText& permissions,
                        const TesselText& subChannel, const TesselText& extraJson) {
  CallFour("Login", "loginAdapter",
           FourArgs("login channel= ", channel, permissions, subChannel, extraJson), channel,
           permissions, subChannel, extraJson);
}

void TesselLogin::AutoLogin() { CallBare("AutoLogin", "AutoLogin", "autoLoginAdapter"); }

void TesselLogin::Logout(const TesselText& channel, const TesselText& subChannel,
                         bool channelOnly) {
  TesselGuard("Logout", [&] {
    TesselLog::Log("Logout channel=" + Shown(channel) + " subChannel=" + Shown(subChannel) +
                   " channelOnly=" + Shown(channelOnly));
    // The native function takes the flag as a 32-bit integer, so the pointer type says int32_t
    // where the method has bool.
    Get<void (*)(const char*, const char*, int32_t)>("logoutAdapter")(Arg(channel), Arg(subChannel),
                                                                      Arg(channelOnly));
  });
}

void TesselLogin::Bind(const TesselText& channel, const TesselText& permissions,
                       const TesselText& subChannel, const TesselText& extraJson) {
  CallFour("Bind", "bindAdapter",
           FourArgs("Bind channel=", channel, permissions, subChannel, extraJson), channel,
           permissions, subChannel, extraJson);
}

void TesselLogin::CanBind(const TesselText& channel, const TesselText& channelInfo,
                          const TesselText& extraJson) {
  TesselGuard("CanBind", [&] {
    // The channel information holds the channel's tokens: not logged.
    TesselLog::Log("CanBind channel=" + Shown(channel) + " extraJson=" + Shown(extraJson));
    // channelInfo goes second, between the channel and the extra JSON, although the line above
    // leaves it out.
    Get<Texts3>("canBindAdapter")(Arg(channel), Arg(channelInfo), Arg(extraJson));
  });
}

void TesselLogin::BindUI(const TesselText& extraJson) {
  CallOneText("BindUI", "BindUI", "bindUIAdapter", extraJson);
}

void TesselLogin::BindWithConfirmCode(const TesselText& confirmCode, int32_t channelID,
                                      const TesselText& extraJson) {
  TesselGuard("BindWithConfirmCode", [&] {
    // The line is the bare name: neither the confirm code nor the other values are written.
    TesselLog::Log("BindWithConfirmCode");
    Get<void (*)(const char*, int32_t, const char*)>("bindWithConfirmCodeAdapter")(
        Arg(confirmCode), channelID, Arg(extraJson));
  });
}

void TesselLogin::LoginUI(const TesselText& extraJson) {
  CallOneText("LoginUI", "LoginUI", "loginUIAdapter", extraJson);
}

void TesselLogin::LoginWithConfirmCode(int32_t actionType, const TesselText& confirmcode,
                                       const TesselText& extraJson) {
  TesselGuard("LoginWithConfirmCode", [&] {
    // Shows the action type and the extra JSON; the confirm code is left out of the line.
    TesselLog::Log("LoginWithConfirmCode actionType=" + std::to_string(actionType) +
                   " extraJson=" + Shown(extraJson));
    Get<void (*)(int32_t, const char*, const char*)>("loginWithConfirmcodeAdapter")(
        actionType, Arg(confirmcode), Arg(extraJson));
  });
}

void TesselLogin::Check(const TesselText& channel, const TesselText& permissions,
                        const TesselText& subChannel, const TesselText& extraJson) {
  // Passes the bare name as the line, unlike Login or Bind, so none of the four values reaches the
  // log. CheckLogin does the same.
  CallFour("Check", "checkAdapter", "Check", channel, permissions, subChannel, extraJson);
}

void TesselLogin::CheckLogin(const TesselText& channel, const TesselText& permissions,
                             const TesselText& subChannel, const TesselText& extraJson) {
  CallFour("CheckLogin", "checkLoginAdapter", "CheckLogin", channel, permissions, subChannel,
           extraJson);
}

void TesselLogin::CheckUniversalLink(const TesselText& channel, const TesselText& subChannel,
                                     const TesselText& extraJson) {
  // Has its own try instead of TesselGuard so that a failure is logged with a head of its own. The
  // catch takes every exception, so none leaves this method.
  try {
    TesselLog::Log("CheckUniversalLink channel= " + Shown(channel) +
                   " subChannel=" + Shown(subChannel) + " extraJson=" + Shown(extraJson));
    Get<Texts3>("checkUniversalLinkAdapter")(Arg(channel), Arg(subChannel), Arg(extraJson));
  } catch (...) {
    // current_exception has to be taken inside the catch block, where the exception is still being
    // handled.
    LogUnknownErrorHead("CheckUniversalLink unknown error = ", std::current_exception());
  }
}

void TesselLogin::ChannelPermissionAuth(const TesselText& channel, const TesselText& permissions,
                                        const TesselText& subChannel, const TesselText& extraJson) {
  CallFour("ChannelPermissionAuth", "channelPermissionAuthAdapter",
           FourArgs("channelPermissionAuth channel= ", channel, permissions, subChannel, extraJson),
           channel, permissions, subChannel, extraJson);
}

void TesselLogin::Connect(const TesselText& channel, const TesselText& permissions,
                          const TesselText& subChannel, const TesselText& extraJson) {
  CallFour("Connect", "connectAdapter",
           FourArgs("connect channel= ", channel, permissions, subChannel, extraJson), channel,
           permissions, subChannel, extraJson);
}

void TesselLogin::Unconnect(const TesselText& channel) {
  // The string behind c_str is a temporary that lives until the whole call has returned, long
  // enough for CallOneText, which uses the line before returning. The pointer must not be kept
  // beyond that.
  CallOneText("unconnect", ("unconnect channel= " + Shown(channel)).c_str(), "unconnectAdapter",
              channel);
}

void TesselLogin::QueryUserInfo() {
  CallBare("QueryUserInfo", "QueryUserInfo", "queryUserInfoAdapter");
}

void TesselLogin::ResetGuest() {
  CallBare("ResetGuest", "ResetGuest Account", "resetGuestAdapter");
}

// False has two meanings: the native side answered zero, or the call failed and the guard gave its
// fallback.
bool TesselLogin::SwitchUser(bool useLaunchUser) {
  return TesselGuard("SwitchUser", false, [&] {
    // The explicit std::string is needed because Shown returns a character pointer for a bool, and
    // two pointers cannot be added.
    TesselLog::Log(std::string("SwitchUser useLaunchUser=") + Shown(useLaunchUser));
    return Get<int32_t (*)(int32_t)>("switchUserAdapter")(Arg(useLaunchUser)) != 0;
  });
}

// Reads the result at the moment of the call and raises no event. Empty when there is no result or
// the read fails, so test it before use.
std::optional<TesselLoginRet> TesselLogin::GetLoginRet() {
  return ReadCached("GetLoginRet", "getLoginRetAdapter");
}

std::optional<TesselLoginRet> TesselLogin::GetConnectRet() {
  return ReadCached("GetConnectRet", "getConnectRetAdapter");
}

// Held by the message centre and not read from a native entry, so no guard or log line is involved
// here. ClearWakeUpLoginRet acts on the same holder.
std::optional<TesselLoginRet> TesselLogin::GetWakeUpLoginRet() {
  return TesselMessageCenter::Instance().GetWakeUpLoginRet();
}

void TesselLogin::ClearWakeUpLoginRet() { TesselMessageCenter::Instance().ClearWakeUpLoginRet(); }

void TesselLogin::OnLoginBaseRet(const TesselText& json) {
  HandleTesselRet("OnLoginBaseRet", "LoginBaseRetEvent", LoginBaseRetEvent, json);
}

// Listeners have to subscribe before the answer comes: without one, the JSON is not even parsed,
// and the handler keeps nothing for later. The same holds for the other two handlers.
void TesselLogin::OnLoginRet(const TesselText& json) {
  HandleTesselRet("OnLoginRet", "LoginRetEvent", LoginRetEvent, json);
}

void TesselLogin::OnConnectRet(const TesselText& json) {
  HandleTesselRet("OnConnectRet", "ConnectRetEvent", ConnectRetEvent, json);
}

}  // namespace sg
