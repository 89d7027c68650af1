// The game's face of the cloud game-service client, whose session lives in the native library.
// The game initialises it with the deployment's values, hands it the account login, signs in on
// a channel and follows the session through state changes; the bridge pumps the native library
// once per frame through the client, and the quit notice tells the library to quit.
//
//   auto& client = SkiffClient::Instance();
//   client.Initialize(InitializeInfo::From(settings));
//   client.StateChangeEvent() += Handler(this, &LoginScene::StateChangeCallBack);
//   client.SetLoginRet(login, "");
//   client.SignIn(ChannelType::Orvix);
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/value.h"
#include "online/skiff/extend_service.h"
#include "online/skiff/profile_service.h"
#include "online/skiff/quillon_object.h"
#include "online/skiff/skiff_event.h"
#include "online/skiff/skiff_records.h"
#include "online/skiff/skiff_result.h"

namespace sg::skiff {

using SignInEventHandler = SkiffHandler<const SkiffResult&>;
using SignOutEventHandler = SkiffHandler<const SkiffResult&>;
using StateChangeEventHandler = SkiffHandler<SigningState, const SkiffResult&>;
using WakeupEventHandler = SkiffHandler<const WakeupRet&>;

// An account-SDK login record as its class name ("TesselLoginRet", or "LoginRet" of the SDK's
// previous major version) and its public properties by name. The old record's "_token" is a
// list of maps with "_type", "_value" and "_expiration".
struct LoginRecord {
  std::string className;
  std::map<std::string, Value> properties;
};

class SkiffClient : public QuillonObject {
 public:
  // The running application's client, made on first use; from then on the bridge pumps it.
  static SkiffClient& Instance();

  virtual SkiffEvent<const SkiffResult&>& SignInEvent() = 0;
  virtual SkiffEvent<const SkiffResult&>& SignOutEvent() = 0;
  virtual SkiffEvent<SigningState, const SkiffResult&>& StateChangeEvent() = 0;
  virtual SkiffEvent<const WakeupRet&>& WakeupEvent() = 0;

  virtual bool Initialize(const SkiffInitInfo& info) = 0;
  virtual bool Initialize(InitializeInfo info) = 0;
  virtual void SignIn(ChannelType channel) = 0;
  virtual bool SignIn(ChannelType channel, const std::string& appId, const LoginRecord& login) = 0;
  virtual void SignOut() = 0;
  virtual void Update() = 0;
  virtual void SkiffUpdate() = 0;
  virtual void UnInitialize() = 0;
  virtual bool SetLoginRet(const SkiffLoginRet& login, const std::string& appId) = 0;
  virtual IProfileService& GetProfileService() = 0;
  virtual IExtendService& GetExtendService() = 0;

 protected:
  explicit SkiffClient(std::string className) : QuillonObject(std::move(className), true, true) {}
};

class SkiffClientImpl : public SkiffClient {
 public:
  SkiffClientImpl();

  SkiffEvent<const SkiffResult&>& SignInEvent() override { return signIn_; }
  SkiffEvent<const SkiffResult&>& SignOutEvent() override { return signOut_; }
  SkiffEvent<SigningState, const SkiffResult&>& StateChangeEvent() override { return stateChange_; }
  SkiffEvent<const WakeupRet&>& WakeupEvent() override { return wakeup_; }

  // Only AutoReSignIn is taken; every other value goes empty.
  bool Initialize(const SkiffInitInfo& info) override;
  bool Initialize(InitializeInfo info) override;
  void SignIn(ChannelType channel) override;
  bool SignIn(ChannelType channel, const std::string& appId, const LoginRecord& login) override;
  void SignOut() override;
  void Update() override {}
  void SkiffUpdate() override;
  void UnInitialize() override {}
  bool SetLoginRet(const SkiffLoginRet& login, const std::string& appId) override;
  IProfileService& GetProfileService() override;
  IExtendService& GetExtendService() override;

  void OnUpdate(float deltaSeconds) override;
  void OnApplicationQuit() override;

 private:
  void OnSignInProc(const Bytes& bytes);
  void OnSignOutProc(const Bytes& bytes);
  void OnStateChangeProc(int32_t state, const Bytes& bytes);
  void OnWakeupProc(const Bytes& bytes);

  SkiffEvent<const SkiffResult&> signIn_, signOut_;
  SkiffEvent<SigningState, const SkiffResult&> stateChange_;
  SkiffEvent<const WakeupRet&> wakeup_;
};

// The layer's constants and the login-record conversion.
class SkiffCommon {
 public:
  static constexpr uint8_t MsgVersion = 1;
  static constexpr const char* PluginName = "skiff";
  // 3, 5, 7, ...
  static uint32_t MsgSeq();
  // Fills `out` from an account-SDK login record; false (with the reason logged) when the record
  // is not one of the two known kinds or lacks what a sign-in needs.
  static bool GetTesselLoginRet(const LoginRecord& login, SkiffLoginRet& out);
};

}  // namespace sg::skiff
