/*
 * Runs whole sign-ins through the login scene and checks what the player sees, what is stored and
 * what is logged. Most tests start a LoginPhone, call the button handlers directly and run frames
 * until a canvas, a scene load or a log line appears; the LoginRecords tests call the conversion
 * functions without an app. Where a phone is restarted or a second one follows, the first sits in
 * a block of its own, so state passes through the folder or the service file. The log recorder
 * spans the whole test, so a line from the first phone is still there for the second.
 */
#include <gtest/gtest.h>

#include "login_fixture.h"
#include "online/frontend/login_records.h"
#include "online/skiff/extend_service.h"
#include "online/skiff/skiff_client.h"

namespace sg {
namespace {

using test::LoginPhone;
using test::LoginRoadTest;
namespace fs = std::filesystem;

TEST_F(LoginRoadTest, AFreshGuestGetsANewSaveThatGoesToTheCloud) {
  LoginPhone phone(Folder("phone"), serviceFile);
  ASSERT_TRUE(phone.Until([&] { return phone.Shown(phone.canvasLogin); }))
      << "no cached account: the channel buttons";
  EXPECT_TRUE(phone.Shown(phone.canvasPolicy));
  EXPECT_FALSE(phone.Shown(phone.guest)) << "behind more ways";
  EXPECT_FALSE(phone.Shown(phone.apple));
  phone.login->OnMoreWaysButton();
  EXPECT_TRUE(phone.Shown(phone.guest) && phone.Shown(phone.apple));

  ASSERT_TRUE(phone.LogInWith(&LoginScene::onGuestLoginBtnClick));
  // Comparing the whole list also rules out a second load or a detour through another scene.
  EXPECT_EQ(phone.loaded, std::vector<std::string>{"Reminder"});
  auto& game = phone.game();
  EXPECT_EQ(game.loginChannel, "Guest");
  EXPECT_EQ(game.mUserNameShown, "游客");
  EXPECT_FALSE(game.playerOpenId.empty());
  EXPECT_TRUE(logs.Has("暂时还没有云存档，在本地生成新存档"));
  EXPECT_EQ(phone.store().GetString("playerOpenId"), game.playerOpenId);
  // The save that the login wrote reaches the cloud a second later.
  ASSERT_TRUE(phone.Until([&] { return logs.Has("云存档上传成功"); }));
  EXPECT_FALSE(game.IsUploadingData);
}

TEST_F(LoginRoadTest, AReturningGuestContinuesWithTheCachedAccount) {
  std::string openId;
  {
    LoginPhone first(Folder("phone"), serviceFile);
    ASSERT_TRUE(first.LogInWith(&LoginScene::onGuestLoginBtnClick));
    openId = first.game().playerOpenId;
    // Without this wait the phone could quit before its save reached the service file, and the
    // restart below would have no cloud save to download.
    ASSERT_TRUE(first.Until([&] { return logs.Has("云存档上传成功"); }));
  }
  LoginPhone phone(Folder("phone"), serviceFile);
  ASSERT_TRUE(phone.Until([&] { return phone.Shown(phone.canvasAutoLogin); }));
  EXPECT_EQ(phone.accountText->text, "已登录游客账号");
  EXPECT_FALSE(phone.Shown(phone.canvasLogin));
  EXPECT_EQ(phone.game().playerOpenId, openId);
  // A cached account signs in on its own and then stops at a start button, so consent is still
  // asked for before the game goes on.
  EXPECT_FALSE(phone.game().isShowPermission);

  phone.login->OnAutoLoginStartGameButton();  // consent is still off: only the hint
  EXPECT_TRUE(phone.Shown(phone.pleaseCheck));
  EXPECT_TRUE(phone.Shown(phone.canvasAutoLogin));
  phone.consent->SetIsOn(true);
  phone.login->OnAutoLoginStartGameButton();
  ASSERT_TRUE(phone.Until([&] { return phone.Reached("Reminder"); }));
  EXPECT_TRUE(logs.Has("云存档下载成功，覆盖本地存档"));
  EXPECT_EQ(phone.store().GetString("playerOpenId"), openId);
}

TEST_F(LoginRoadTest, ASecondPhoneOfThePlayerTakesTheCloudSave) {
  {
    LoginPhone first(Folder("first"), serviceFile);
    ASSERT_TRUE(first.LogInWith(&LoginScene::onYPLoginBtnClick));
    ASSERT_TRUE(first.Until([&] { return logs.Has("云存档上传成功"); }));
    first.game().SetChapter2MaxLevel(3);
    first.game().SaveDataToDisk();  // uploads a second later
    // The login's own save already logged one upload, so the count has to reach two before level 3
    // is known to be in the cloud. Has() would be satisfied by the first upload, and the second
    // phone might then find level 0.
    ASSERT_TRUE(first.Until([&] { return logs.Count("云存档上传成功", LogLevel::Info) >= 2; }));
  }
  LoginPhone second(Folder("second"), serviceFile);
  EXPECT_EQ(second.store().GetInt("Chapter2_MaxLevel", 0), 0) << "nothing on this phone yet";
  ASSERT_TRUE(second.LogInWith(&LoginScene::onYPLoginBtnClick));
  EXPECT_TRUE(logs.Has("云存档的玩家和登录玩家不是同一个玩家，用云存档"));
  // The downloaded level has to arrive in both places: the store on this phone and the running
  // game.
  EXPECT_EQ(second.store().GetInt("Chapter2_MaxLevel", 0), 3);
  EXPECT_EQ(second.game().Chapter2_MaxLevel, 3);
}

TEST_F(LoginRoadTest, AFailedDownloadKeepsTheLocalSaveAndOffersToTryAgain) {
  fs::create_directories(Folder("phone"));
  {
    // The local save is written and flushed before the phone exists, so that the phone's own store
    // finds level 5 when it opens the file.
    PreferenceStore local(Folder("phone") / "saveData.txt");
    local.SetInt("Chapter3_MaxLevel", 5);
    local.Flush();
  }
  LoginPhone phone(Folder("phone"), serviceFile);
  phone.Until([&] { return phone.Shown(phone.canvasLogin); });
  phone.consent->SetIsOn(true);
  // The cloud is held before the press, which leaves time to arm the failure after the sign-in
  // result was passed on but before a download is answered.
  ASSERT_EQ(test::CloudDoor(R"({"hold": true})"), 0);  // the cloud answers nothing for now
  phone.login->onGuestLoginBtnClick();
  ASSERT_TRUE(phone.Until([&] { return logs.Has("Skiff SetLoginRet"); }));
  // The download after the sign-in fails.
  ASSERT_EQ(test::CloudDoor(R"({"fail_next": {"kind": "load", "code": 2}, "hold": false})"), 0);
  ASSERT_TRUE(phone.Until([&] { return phone.Shown(phone.canvasTryAgain); }));
  // A further second gives a wrongly started scene load time to show up in `loaded`.
  phone.t.Seconds(1);
  EXPECT_TRUE(phone.loaded.empty()) << "no way on to the reminder";
  EXPECT_FALSE(phone.Shown(phone.canvasText));
  EXPECT_TRUE(logs.Has("云存档下载失败，使用本地存档"));
  EXPECT_EQ(phone.store().GetInt("Chapter3_MaxLevel", 0), 5);
  EXPECT_EQ(phone.game().Chapter3_MaxLevel, 5) << "the local save is still loaded";
}

TEST_F(LoginRoadTest, AFailedLoginShowsItForThreeSecondsThenTheChannelsAgain) {
  LoginPhone phone(Folder("phone"), serviceFile);
  ASSERT_TRUE(phone.Until([&] { return phone.Shown(phone.canvasLogin); }));
  // The failure is armed before the press, as it applies to the next login.
  test::SideDoor({{"fail_next", {{"code", 1}, {"msg", "no network"}}}});
  phone.consent->SetIsOn(true);
  phone.login->onOrbiLoginBtnClick();
  EXPECT_FALSE(phone.Shown(phone.canvasLogin));
  // The channel is stored at the press, so it stays set although the login fails.
  EXPECT_EQ(phone.game().loginChannel, "Orbi");
  ASSERT_TRUE(phone.Until([&] { return phone.Status().starts_with("登录失败"); }));
  // The two waits bracket the three seconds: at 2.5 the buttons are still away, at 3.5 they are
  // back.
  phone.t.Seconds(2.5);
  EXPECT_FALSE(phone.Shown(phone.canvasLogin));
  phone.t.Seconds(1);
  EXPECT_TRUE(phone.Shown(phone.canvasLogin) && phone.Shown(phone.canvasPolicy));
  EXPECT_FALSE(phone.Shown(phone.canvasText));
  EXPECT_TRUE(phone.loaded.empty());
}

TEST_F(LoginRoadTest, TheConsentHintStaysThreeSecondsAndIsNotExtended) {
  LoginPhone phone(Folder("phone"), serviceFile);
  ASSERT_TRUE(phone.Until([&] { return phone.Shown(phone.canvasLogin); }));
  phone.login->onGuestLoginBtnClick();
  EXPECT_TRUE(phone.Shown(phone.pleaseCheck));
  EXPECT_TRUE(phone.Shown(phone.canvasLogin)) << "nothing was sent";
  phone.t.Seconds(2);
  phone.login->onAppleLoginBtnClick();  // pressed again while it shows
  // The check comes 3.1 seconds after the first press and 1.1 after the second. Had the second
  // press restarted the three seconds, the hint would stay until second 5.
  phone.t.Seconds(1.1);
  EXPECT_FALSE(phone.Shown(phone.pleaseCheck));
  // Guest and Apple were pressed, and neither name was stored: a press without consent stops
  // before it sets the channel.
  EXPECT_EQ(phone.game().loginChannel, "Orbi") << "the stored channel is untouched";
}

TEST_F(LoginRoadTest, TheTermsPopUpComesFirstAndYesIsRemembered) {
  LoginPhone phone(Folder("phone"), serviceFile, /*agreedToTerms=*/false);
  phone.t.Frames(2);
  EXPECT_TRUE(phone.Shown(phone.canvasPolicyUpdate));
  EXPECT_FALSE(phone.Shown(phone.canvasText)) << "no automatic login before the answer";
  phone.login->OnUpdatePolicyBtn_Yes();
  // The fallback of 1 makes a missing key fail here, so the 0 must have been written.
  EXPECT_EQ(phone.flags().GetInt("IsShowPolicyPopUp", 1), 0);
  EXPECT_FALSE(phone.Shown(phone.canvasPolicyUpdate));
  // 0.9 and then 1.1 seconds after the answer bracket a delay of one second, after which the login
  // scene is loaded afresh.
  phone.t.Seconds(0.9);
  EXPECT_TRUE(phone.loaded.empty());
  phone.t.Seconds(0.2);
  EXPECT_EQ(phone.loaded, std::vector<std::string>{"LoginScene"});
  // A second DeviceFlags on the same path reads the file itself, not the values the phone holds in
  // memory.
  EXPECT_EQ(DeviceFlags(Folder("phone") / "device.json").GetInt("IsShowPolicyPopUp", 1), 0)
      << "kept on the disk";
}

TEST_F(LoginRoadTest, AppleStoresTheNameFamilyFirstAndTheMail) {
  test::SideDoor({{"apple", {{"givenName", "Ann"}, {"familyName", "Lee"}, {"email", "a@b.c"}}}});
  LoginPhone phone(Folder("phone"), serviceFile);
  ASSERT_TRUE(phone.LogInWith(&LoginScene::onAppleLoginBtnClick));
  // Family and given name are joined without a space: "Lee" + "Ann". The name shown in the game is
  // a fixed text and does not use them.
  EXPECT_EQ(phone.flags().GetString("AppleFullName", ""), "LeeAnn");
  EXPECT_EQ(phone.flags().GetString("AppleEmail", ""), "a@b.c");
  EXPECT_EQ(phone.game().mUserNameShown, "苹果玩家");
}

TEST_F(LoginRoadTest, TheTallySetsTheKnownVotesOnlyAndAFailureLeavesThem) {
  LoginPhone phone(Folder("phone"), serviceFile);
  auto& game = phone.game();
  // The tally below has no entry for id 2, so this 9 has to survive it; a handler that cleared the
  // totals first would leave 0.
  game.GirlName2TotalNum = 9;
  skiff::GetVoteResultResponse tally;
  // Ids 1 and 3 have a total in the game. Id 7 has none and must be passed over without an error.
  for (auto [id, count] : {std::pair{1, 4}, {3, 6}, {7, 100}}) {
    skiff::VoteItem item;
    item.vote_id = id;
    item.count = count;
    tally.vote_items.push_back(item);
  }
  phone.login->OnGetVoteResult(tally);
  EXPECT_EQ(game.GirlName1TotalNum, 4);
  EXPECT_EQ(game.GirlName2TotalNum, 9);
  EXPECT_EQ(game.GirlName3TotalNum, 6);
  EXPECT_TRUE(phone.login->isGetSurveyDone && phone.login->isGetSurveySuccess);

  skiff::GetVoteResultResponse failed;
  failed.Result = skiff::SkiffResult(skiff::SkiffErrorCode::NetworkException);
  // The failed answer carries the same votes, so a total that stays at 0 can be due to its result
  // code alone.
  failed.vote_items = tally.vote_items;
  game.GirlName1TotalNum = 0;
  phone.login->OnGetVoteResult(failed);
  EXPECT_EQ(game.GirlName1TotalNum, 0);
  EXPECT_FALSE(phone.login->isGetSurveySuccess);
  // Done means that an answer came, good or bad; success tells the two apart.
  EXPECT_TRUE(phone.login->isGetSurveyDone);
}

TEST_F(LoginRoadTest, AStoppedSessionSignsInAgainUnlessTheServiceMeantIt) {
  using skiff::SigningState;
  // `again` says whether the scene should sign in once more. It takes both the PeerStopSession
  // code and a reason other than 2 or 4: reasons 0 and 5 retry, while a NetworkException code with
  // reason 0 does not.
  struct Case {
    SigningState state;
    skiff::SkiffErrorCode code;
    int32_t reason;
    bool again;
  } cases[] = {
      {SigningState::Error, skiff::SkiffErrorCode::PeerStopSession, 0, true},
      {SigningState::NetworkException, skiff::SkiffErrorCode::PeerStopSession, 5, true},
      {SigningState::Error, skiff::SkiffErrorCode::PeerStopSession, 2, false},  // elsewhere
      {SigningState::Error, skiff::SkiffErrorCode::PeerStopSession, 4, false},
      {SigningState::NetworkException, skiff::SkiffErrorCode::NetworkException, 0, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // Each case gets a fresh folder. In a reused one the cached account would lead to the
    // automatic login, and LogInWith waits for the channel buttons.
    LoginPhone phone(Folder("phone" + std::to_string(++n)), serviceFile);
    ASSERT_TRUE(phone.LogInWith(&LoginScene::onGuestLoginBtnClick));
    phone.t.app.CreateObject("EventManager").Add<MyEventManager>();  // the reminder's scene
    // The login scene's objects went with it; a bare one hears the state changes now.
    auto* login = &phone.t.app.CreateObject("Again").Add<LoginScene>();
    Object& canvasText = phone.t.app.CreateObject("CanvasText");
    auto& status = phone.t.app.CreateObject("Status", &canvasText).Add<UIText>();
    login->CanvasText = Ref<Object>(&canvasText);
    login->textTextCanvas = Ref<UIText>(&status);
    login->InitSkiff("");
    // This bare scene did not sign in itself, so the state is put in by hand. A retry leaves it at
    // SignedIn; a refusal moves it to SignedOut.
    login->mSigningState = SigningState::SignedIn;
    login->StateChangeCallBack(c.state, skiff::SkiffResult(c.code, "", 0, c.reason));
    EXPECT_EQ(status.text.starts_with("自动重连中..."), c.again);
    EXPECT_EQ(status.text.starts_with("登录失败"), !c.again);
    EXPECT_EQ(login->mSigningState, c.again ? SigningState::SignedIn : SigningState::SignedOut);
  }
}

TEST_F(LoginRoadTest, LoggingInAgainInOneRunMergesTheCloudSaveOnce) {
  LoginPhone phone(Folder("phone"), serviceFile);
  ASSERT_TRUE(phone.LogInWith(&LoginScene::onGuestLoginBtnClick));
  auto& profile = skiff::ProfileService::Instance();
  auto& states = skiff::SkiffClient::Instance().StateChangeEvent();
  // Counted once the first login has finished, so these are the handlers that remain without a
  // login scene; the loop measures against them.
  size_t before = profile.LoadRemoteDataEvent.Count(), statesBefore = states.Count();
  phone.t.app.CreateObject("EventManager").Add<MyEventManager>();
  // Back from the title's logout: a new login scene in the same run, and the same account.
  for (int round = 0; round < 2; ++round) {
    auto* again = &phone.t.app.CreateObject("Again").Add<LoginScene>();
    again->InitSkiff("");
    again->InitHandleAfterSignIn();
    again->InitHandleAfterSignIn();  // even a second sign-in on one scene
    // Signing in twice on one scene must add one handler, not two, or one download would be merged
    // twice.
    EXPECT_EQ(profile.LoadRemoteDataEvent.Count(), before + 1);
    EXPECT_EQ(states.Count(), statesBefore + 1);
    // Destroying the scene has to take its handlers along, which is checked after one more frame.
    // A state handler left over from round 0 would show in round 1 as statesBefore + 2.
    phone.t.app.Destroy(again->object());
    phone.t.Frames(1);
    EXPECT_EQ(profile.LoadRemoteDataEvent.Count(), before);
  }
}

TEST(LoginRecords, TheCloudGetsTheAccessPayAndRefreshTokens) {
  TesselLoginRet ret;
  ret.OpenId = "o1";
  ret.Token = "access";
  ret.TokenExpire = 7200;
  ret.Pf = "pf";
  ret.PfKey = "pfkey";
  ret.ChannelId = 4;
  // Pay and refresh tokens are read out of this JSON; the key `scope` has no counterpart in the
  // result and is ignored.
  ret.ChannelInfo = R"({"pay_token":"pay","refresh_token":"refresh","scope":"x"})";
  auto out = TesselLoginRetToSkiffLoginRet(ret);
  EXPECT_EQ(out.OpenId, "o1");
  EXPECT_EQ(out.UserId, "o1");
  EXPECT_EQ(out.Platform, 4);
  EXPECT_EQ(out.Pf, "pf");
  EXPECT_EQ(out.PfKey, "pfkey");
  ASSERT_EQ(out.Token.size(), 3u);
  using T = skiff::SkiffLoginTokenRet;
  // The order is fixed as access, pay, refresh, and these checks go by position.
  EXPECT_EQ(out.Token[0].Type, T::kTokenAccess);
  EXPECT_EQ(out.Token[0].Desc, "access");
  EXPECT_EQ(out.Token[1].Type, T::kTokenPay);
  EXPECT_EQ(out.Token[1].Desc, "pay");
  EXPECT_EQ(out.Token[2].Type, T::kTokenRefresh);
  EXPECT_EQ(out.Token[2].Desc, "refresh");
  // The one expiry of the login result is given to all three tokens.
  for (auto& t : out.Token) EXPECT_EQ(t.Expiration, 7200);

  ret.ChannelInfo.reset();  // no channel data: empty pay and refresh tokens
  // The list keeps its three entries with empty texts, so reading by position still works.
  out = TesselLoginRetToSkiffLoginRet(ret);
  EXPECT_EQ(out.Token[1].Desc, "");
  EXPECT_EQ(out.Token[2].Desc, "");
}

TEST(LoginRecords, AppleInfoWithoutItsKeysGivesEmptyTexts) {
  // Valid JSON that lacks the key and text that is no JSON at all end the same way: an empty
  // string and no exception.
  EXPECT_EQ(ReadAppleInfo(R"({"email":"e"})").full_name, "");
  EXPECT_EQ(ReadAppleInfo("not json").email, "");
  FullNameInfo name = ReadFullNameInfo(R"({"givenName":"Ann"})");
  EXPECT_EQ(name.givenName, "Ann");
  EXPECT_EQ(name.familyName, "");
}

// The limit counts UTF-16 units, not bytes or characters. Sixteen fit unchanged; a name of 17
// Chinese characters keeps its first 16 and gets "...". The cut does not split a pair: 15 letters
// and a cat make 17 units, and as the 16th is half of the cat, 15 letters remain.
TEST(LoginRecords, LongDisplayNamesAreCutAtSixteenUnits) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"abcdefghijklmnop", "abcdefghijklmnop"},
      {"abcdefghijklmnopq", "abcdefghijklmnop..."},
      {"一二三四五六七八九十一二三四五六七", "一二三四五六七八九十一二三四五六..."},
      // Beyond the basic plane a character counts twice: 15 + 2 units is too long.
      {"abcdefghijklmno\U0001F431", "abcdefghijklmno..."},
      {"abcdefghijklmn\U0001F431", "abcdefghijklmn\U0001F431"},
  };
  for (auto& c : cases) EXPECT_EQ(AdjustUserName(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace sg
