// The SDK's login module: logins on a channel, the automatic login with this device's cached
// account, logout, binds and connects. Each call returns at once; its answer comes later on one
// of three events, on the main thread. The cached login result is read synchronously.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "online/tessel/tessel_event.h"
#include "online/tessel/tessel_records.h"

namespace sg {

class TesselLogin {
 public:
  // Answers without login data: logout, link and permission checks, guest reset, wake-up.
  static inline TesselEvent<TesselBaseRet> LoginBaseRetEvent;
  // Login, automatic login, bind and the like (told apart by MethodNameId).
  static inline TesselEvent<TesselLoginRet> LoginRetEvent;
  static inline TesselEvent<TesselLoginRet> ConnectRetEvent;

  static void Login(const TesselText& channel, const TesselText& permissions,
                    const TesselText& subChannel, const TesselText& extraJson);
  static void AutoLogin();
  static void Logout(const TesselText& channel, const TesselText& subChannel, bool channelOnly);
  static void Bind(const TesselText& channel, const TesselText& permissions,
                   const TesselText& subChannel, const TesselText& extraJson);
  static void CanBind(const TesselText& channel, const TesselText& channelInfo,
                      const TesselText& extraJson);
  static void BindUI(const TesselText& extraJson);
  static void BindWithConfirmCode(const TesselText& confirmCode, int32_t channelID,
                                  const TesselText& extraJson);
  static void LoginUI(const TesselText& extraJson);
  static void LoginWithConfirmCode(int32_t actionType, const TesselText& confirmcode,
                                   const TesselText& extraJson);
  static void Check(const TesselText& channel, const TesselText& permissions,
                    const TesselText& subChannel, const TesselText& extraJson);
  static void CheckLogin(const TesselText& channel, const TesselText& permissions,
                         const TesselText& subChannel, const TesselText& extraJson);
  static void CheckUniversalLink(const TesselText& channel, const TesselText& subChannel,
                                 const TesselText& extraJson);
  static void ChannelPermissionAuth(const TesselText& channel, const TesselText& permissions,
                                    const TesselText& subChannel, const TesselText& extraJson);
  static void Connect(const TesselText& channel, const TesselText& permissions,
                      const TesselText& subChannel, const TesselText& extraJson);
  static void Unconnect(const TesselText& channel);
  static void QueryUserInfo();
  static void ResetGuest();
  // Also answers at once with the native result (false after a failure).
  static bool SwitchUser(bool useLaunchUser);

  // The SDK's cached login (or connect) result; absent when there is none or it cannot be read.
  static std::optional<TesselLoginRet> GetLoginRet();
  static std::optional<TesselLoginRet> GetConnectRet();
  static std::optional<TesselLoginRet> GetWakeUpLoginRet();
  static void ClearWakeUpLoginRet();

  // The login simulator of development runs: answers from the project's data files, fed to the
  // dispatcher as a native answer would come (CorvoEditorData).
  static void CorvoEditorLogin(int32_t methodId, const std::string& channel,
                               const std::string& subChannel);
  static void CorvoEditorConnect(int32_t methodId, const std::string& channel,
                                 const std::string& subChannel);
  static void CorvoEditorLogout();

  // Called by the dispatcher with an answer's JSON text.
  static void OnLoginBaseRet(const TesselText& json);
  static void OnLoginRet(const TesselText& json);
  static void OnConnectRet(const TesselText& json);

  TesselLogin() = default;
  virtual ~TesselLogin() = default;
  virtual void onLoginBaseRetEvent(const TesselBaseRet& ret) { LoginBaseRetEvent.Raise(ret); }
  virtual void onLoginRetEvent(const TesselLoginRet& ret) { LoginRetEvent.Raise(ret); }
  virtual void onConnectRetEvent(const TesselLoginRet& ret) { ConnectRetEvent.Raise(ret); }
};

}  // namespace sg
