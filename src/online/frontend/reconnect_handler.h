// Keeps the cloud client signed in for the rest of the run once the login scene has signed in:
// after a drop it starts the client again and signs in with the cached account login every 7 s,
// logging in to the account again first when its token is near its end, and after the eleventh
// attempt tells the player, with a pop-up that quits the game.
#pragma once

#include <cfloat>

#include "engine/scene/component.h"
#include "online/skiff/skiff_records.h"
#include "online/skiff/skiff_result.h"
#include "online/tessel/tessel_event.h"
#include "online/tessel/tessel_records.h"

namespace sg {

class SkiffReconnectHandler : public Component {
 public:
  static void Describe(Schema<SkiffReconnectHandler>& s);
  // The one live handler of the run, or null.
  static SkiffReconnectHandler* Live();

  bool isCanReConnect = false;  // set by the login scene after its first sign-in
  bool isNetWorkFail = false;
  float reconectInterval = 7;
  int reconectCount = 0;
  int reconectMaxTimes = 10;
  float lastLoginTime = 0;  // game-clock seconds
  float lastReconnectTime = -FLT_MAX;
  bool isTesselLogined = false, isSkiffCallBackAdd = false, isTesselCallBackAdd = false;

  void Start() override;
  void OnDestroy() override;

  void AddReconectCallBack();
  void StateChangeCallBack(skiff::SigningState state, const skiff::SkiffResult& result);
  void OnLoginRetEvent(const TesselLoginRet& ret);
  Routine TryToReconnectNetWork();
  Routine ReConnect();

 private:
  static void ShowNetworkError();
  TesselSubscription login_;
};

}  // namespace sg
