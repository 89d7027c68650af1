// "LoginScene", between the intro and the reminder: the account SDK's start, the policy-update
// pop-up, the automatic login with this device's cached account or the channel buttons behind
// the consent toggle, and, once logged in, the cloud start: the cloud client's sign-in, the
// cloud save handed to the game and the vote tally, then "Reminder".
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "online/skiff/extend_service.h"
#include "online/skiff/profile_service.h"
#include "online/skiff/skiff_records.h"
#include "online/skiff/skiff_result.h"
#include "online/tessel/tessel_event.h"
#include "online/tessel/tessel_records.h"

namespace sg {

class UIText;
class UIToggle;

class LoginScene : public Component {
 public:
  static void Describe(Schema<LoginScene>& s);

  // ---- Scene data
  Ref<Object> CanvasLogin, CanvasTryAgain, CanvasText, CanvasAutoLogin, CanvasPolicyUpdate;
  Ref<Object> CanvasPolicy, CanvasPleaseCheckToggle, GuestButton, AppleButton, AgeInfo;
  Ref<Object> MoreWays;  // the button that shows the guest and Apple buttons
  Ref<UIToggle> PolicyToggle;
  Ref<UIText> AutoLoginAccountText;

  // ---- State
  Ref<UIText> textTextCanvas;
  float pleaseCheckTimer = 0;
  static constexpr float showPleaseCheckTime = 3.0f;
  std::string appid;  // handed to the cloud client with the login; always empty
  skiff::SigningState mSigningState = skiff::SigningState::SignedOut;
  bool isGetCloudSaveDone = false, isGetCloudSaveSuccess = false;
  bool isGetSurveyDone = false, isGetSurveySuccess = false;
  static constexpr int Vote_SetId = 1;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- Bound to the buttons and the toggle
  void onYPLoginBtnClick();
  void onOrbiLoginBtnClick();
  void onGuestLoginBtnClick();
  void onAppleLoginBtnClick();
  void OnMoreWaysButton();
  void OnAutoLoginStartGameButton();
  void OnAutoLoginQuitAccountButton();
  void OnLoginAgainButton();
  void LoadSceneAgain();
  void OnUpdatePolicyBtn_Yes();
  void OnUpdatePolicyBtn_No();
  void OnPolicyContractBtn1();
  void OnPolicyContractBtn2();
  void OnPolicyContractBtn3();
  void OnPolicyContractBtn4();
  void OnPolicyContractBtnOld2();
  void OnAgeInfoBtn();
  void OnQuitContractBtn();
  void OnPolicyContractToggleOn() {}  // the toggle is read when a button is pressed
  void YappaInit() {}

  // ---- The login's steps
  void showText(const std::string& text);
  void TryAgain();
  void ReLoginHandle();
  void OnLoginRetEvent(const TesselLoginRet& ret);

  // ---- The cloud start (cloud_start.cpp)
  void InitSkiff(const std::string& appId);
  void StateChangeCallBack(skiff::SigningState state, const skiff::SkiffResult& result);
  void InitHandleAfterSignIn();
  void GetGameCloudFlush();
  void GetVoteResult();
  void OnLoadRemoteData(const skiff::LoadDataResponseInfo& info);
  void OnGetVoteResult(const skiff::GetVoteResultResponse& response);
  void OnGameCloudFlush(const skiff::FlushDataResponseInfo& info);
  void Logout();
  void UnInitSkiff();
  void unInitSkiffCallBack();

 private:
  void InitTessel();
  void RemoveCloudHandlers(bool logged = false);
  void ChannelLogin(const char* channel, const char* permissions, bool qrUnlessInstalled,
                    const char* logLine);
  void showPleaseCheckToggle();
  void OpenPolicy(const std::string& url);
  Routine ReLoginRoutine();
  Routine ReloadAfter(double seconds);
  Routine WaitForGetDateFromServer();

  TesselSubscription loginSubscription_;
  bool cloudHandlers_ = false, tallyHandler_ = false;  // what this scene has subscribed
};

}  // namespace sg
