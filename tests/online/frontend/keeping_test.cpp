// After the login: the reconnect side and the service's minor-protection instructions.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/ui_button.h"
#include "login_fixture.h"
#include "online/frontend/delete_account.h"
#include "online/frontend/vigla.h"
#include "online/skiff/skiff_client.h"
#include "online/tessel/tessel_login.h"

namespace sg {
namespace {

using test::LoginPhone;
using test::LoginRoadTest;

// Searches the current and the persistent scene, and passes over objects already marked destroyed,
// so a pop-up that is on its way out does not count. The pointers are good only while the pop-ups
// live: ask again after running frames instead of keeping the list.
std::vector<ViglaInstructionPopUp*> PopUps(Application& app) {
  std::vector<ViglaInstructionPopUp*> out;
  for (Scene* scene : {&app.scene(), &app.persistent()})
    scene->ForEachObject([&](Object& o) {
      if (auto* p = o.Get<ViglaInstructionPopUp>(); p && !o.destroyed()) out.push_back(p);
    });
  return out;
}

// The service drops the session and refuses the token until the clock is set back.
void CutOffWithAStaleToken(LoginPhone& phone) {
  // The clock moves first, so the token is already stale when the drop sets off the reconnect; the
  // other way round an early attempt could still succeed. A failed ASSERT leaves only this
  // function, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE. They also have to set the
  // clock back by the same amount.
  ASSERT_EQ(test::CloudDoor(R"({"advance_clock": 100000})"), 0);
  ASSERT_EQ(test::CloudDoor(R"({"drop": {"state": 4, "code": 25, "ext2": 0}})"), 0);
  phone.t.Frames(2);
  ASSERT_TRUE(phone.reconnect->isNetWorkFail);
}

TEST_F(LoginRoadTest, ADropAfterTheLoginIsMendedAndCountedAfresh) {
  LoginPhone phone(Folder("phone"), serviceFile);
  ASSERT_TRUE(phone.LogInWith(&LoginScene::onGuestLoginBtnClick));
  auto* handler = SkiffReconnectHandler::Live();
  ASSERT_EQ(handler, phone.reconnect);
  EXPECT_TRUE(handler->isCanReConnect);
  // The second round shows that the count starts over: it must read 1 again, not 2. The log is
  // emptied each time because the first round's success line would otherwise satisfy the wait at
  // once.
  for (int outage = 0; outage < 2; ++outage) {
    logs.lines.clear();
    ASSERT_EQ(test::CloudDoor(R"({"drop": {"state": 3, "code": 2}})"), 0);
    ASSERT_TRUE(phone.Until([&] { return logs.Has("重连成功"); }));
    EXPECT_EQ(logs.Count("断线了, NetworkException 开始尝试重连", LogLevel::Info), 1);
    EXPECT_FALSE(handler->isNetWorkFail);
    EXPECT_EQ(handler->reconectCount, 1);
    EXPECT_FLOAT_EQ(handler->lastReconnectTime, float(phone.t.app.clock().time));
    phone.t.Seconds(8);  // the attempt's pause ends the outage's loop
  }
  EXPECT_TRUE(PopUps(phone.t.app).empty());
}

TEST_F(LoginRoadTest, ElevenFailedAttemptsEndInTheNetworkPopUp) {
  LoginPhone phone(Folder("phone"), serviceFile);
  ASSERT_TRUE(phone.LogInWith(&LoginScene::onGuestLoginBtnClick));
  auto* handler = phone.reconnect;
  ASSERT_NO_FATAL_FAILURE(CutOffWithAStaleToken(phone));
  ASSERT_EQ(test::CloudDoor(R"({"drop": {"state": 3, "code": 2}})"), 0);  // ignored meanwhile
  // Attempts are 7 s apart and the first comes at the outset, so those at 0, 7 and so on up to 70
  // s make eleven by 73 s. The eleventh gets its full pause as well: the pop-up is not there at 73
  // s but is at 80 s, with no twelfth attempt.
  phone.t.Seconds(7 * 10 + 3);
  EXPECT_EQ(handler->reconectCount, 11);
  EXPECT_TRUE(PopUps(phone.t.app).empty());
  phone.t.Seconds(7);
  EXPECT_EQ(handler->reconectCount, 11);
  auto popUps = PopUps(phone.t.app);
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_EQ(popUps[0]->title, "网络连接出错了");
  EXPECT_TRUE(popUps[0]->IsQuitAfterConfirm);
  // Two drops were sent but one line was logged, so the second drop did not start a loop of its
  // own.
  EXPECT_EQ(logs.Count("断线了", LogLevel::Info), 1);
  popUps[0]->OnConfirm();
  EXPECT_TRUE(phone.t.app.quitRequested());
  // The clock belongs to the service and not to this phone, so it is set back by hand.
  test::CloudDoor(R"({"advance_clock": -100000})");
}

TEST_F(LoginRoadTest, AnEleventhAttemptThatWorksShowsNoPopUp) {
  LoginPhone phone(Folder("phone"), serviceFile);
  ASSERT_TRUE(phone.LogInWith(&LoginScene::onGuestLoginBtnClick));
  auto* handler = phone.reconnect;
  ASSERT_NO_FATAL_FAILURE(CutOffWithAStaleToken(phone));
  // At 66 s the attempts at 0 to 63 s make ten. The clock is put right before the eleventh, due at
  // 70 s, which is the last one that can still succeed.
  phone.t.Seconds(7 * 9 + 3);
  ASSERT_EQ(handler->reconectCount, 10);
  test::CloudDoor(R"({"advance_clock": -100000})");  // the service takes the token again
  ASSERT_TRUE(phone.Until([&] { return logs.Has("重连成功"); }));
  EXPECT_EQ(handler->reconectCount, 11);
  // Longer than the 7 s pause after an attempt, so a pop-up due after the eleventh would have
  // shown by now.
  phone.t.Seconds(8);
  EXPECT_TRUE(PopUps(phone.t.app).empty());
  EXPECT_FALSE(phone.t.app.quitRequested());
}

TEST_F(LoginRoadTest, AReconnectWithoutACachedLoginSignsInAgainAndUsesTheNewTokens) {
  LoginPhone phone(Folder("phone"), serviceFile);
  ASSERT_TRUE(phone.LogInWith(&LoginScene::onGuestLoginBtnClick));
  auto* handler = phone.reconnect;
  TesselLogin::Logout("", "", false);  // the device forgets the account's login
  // Waits for the login side to become idle before the missing login is checked, as the logout may
  // still be at work when its call returns.
  test::SideDoor({{"wait_idle_ms", 5000}});
  ASSERT_FALSE(TesselLogin::GetLoginRet().has_value());
  logs.lines.clear();
  ASSERT_EQ(test::CloudDoor(R"({"drop": {"state": 3, "code": 2}})"), 0);
  ASSERT_TRUE(phone.Until([&] { return logs.Has("重连成功"); }));
  EXPECT_EQ(handler->reconectCount, 1) << "the first attempt already had the new login";
}

TEST_F(LoginRoadTest, TheHandlerWaitsForTheFirstSignInAndForRealDrops) {
  LoginPhone phone(Folder("phone"), serviceFile);
  auto* handler = phone.reconnect;
  phone.t.Frames(1);
  // No login was made in this test, so isCanReConnect is still off and the state that starts a
  // reconnect elsewhere is passed over.
  handler->StateChangeCallBack(skiff::SigningState::NetworkException, {});
  EXPECT_FALSE(handler->isNetWorkFail) << "the login scene deals with it";
  // Set by hand in place of a login, so the two calls below are turned down for their state and
  // code alone: neither signing out nor a failed authentication counts as a lost connection.
  handler->isCanReConnect = true;
  handler->StateChangeCallBack(skiff::SigningState::SignedOut, {});
  handler->StateChangeCallBack(skiff::SigningState::Error,
                               skiff::SkiffResult(skiff::SkiffErrorCode::AuthFailed));
  EXPECT_FALSE(handler->isNetWorkFail);

  // A second copy, in a reloaded login scene, goes at once.
  phone.t.app.BeginBuild();
  auto& copy = phone.t.app.CreateObject("Copy").Add<SkiffReconnectHandler>();
  phone.t.app.EndBuild(&copy.object());
  phone.t.Frames(2);
  EXPECT_EQ(SkiffReconnectHandler::Live(), handler);
  EXPECT_EQ(phone.t.app.Find("Copy"), nullptr);
}

skiff::ViglaInstruction Instruction(int type, std::string rule, std::string title = "t") {
  skiff::ViglaInstruction i;
  i.type = type;
  i.ruleName = std::move(rule);
  i.title = std::move(title);
  i.msg = "m";
  i.url = "https://page.example/rest";
  return i;
}

TEST_F(LoginRoadTest, InstructionsAreCarriedOutAndReportedInOrder) {
  LoginPhone phone(Folder("phone"), serviceFile);
  phone.t.Frames(1);
  auto& controller = ViglaInstructionController::instance();
  EXPECT_TRUE(controller.Inited);
  skiff::ViglaResponse push;
  push.TraceId = "trace";
  // Types 1 and 2 each give a pop-up, type 3 goes to the web page, and type 4 shows no pop-up but
  // is still reported. The nameless one is neither shown nor reported, which leaves two pop-ups
  // and four reports.
  push.ViglaInstructions = {Instruction(1, "rest"), Instruction(2, "stop", "bye"),
                            Instruction(3, "page"), Instruction(1, ""), Instruction(4, "other")};
  controller.OnViglaInstruction(push);
  auto popUps = PopUps(phone.t.app);
  ASSERT_EQ(popUps.size(), 2u);
  int quitting = 0;
  for (auto* p : popUps) quitting += p->IsQuitAfterConfirm;
  EXPECT_EQ(quitting, 1);
  EXPECT_TRUE(logs.Has("防沉迷：网页窗口"));
  std::vector<std::string> reports;
  for (auto& l : logs.lines)
    if (l.text.starts_with("ReportExcute")) reports.push_back(l.text);
  ASSERT_EQ(reports.size(), 4u) << "the nameless one is not reported";
  EXPECT_NE(reports[0].find("rest"), std::string::npos);
  EXPECT_NE(reports[3].find("other"), std::string::npos);

  // The pop-up that quits is left alone, since confirming it would request the quit that is
  // checked for below.
  for (auto* p : popUps)
    if (!p->IsQuitAfterConfirm) p->OnConfirm();
  phone.t.Frames(1);
  EXPECT_EQ(PopUps(phone.t.app).size(), 1u) << "a reminder closes on its button";
  EXPECT_FALSE(phone.t.app.quitRequested());

  // The same five instructions under a failed result must add nothing, so the count stays at the
  // one pop-up left open.
  skiff::ViglaResponse failed = push;
  failed.Result = skiff::SkiffResult(skiff::SkiffErrorCode::NetworkException);
  controller.OnViglaInstruction(failed);
  EXPECT_EQ(PopUps(phone.t.app).size(), 1u);
}

TEST_F(LoginRoadTest, AReminderRightAfterAReconnectIsSkippedButReported) {
  LoginPhone phone(Folder("phone"), serviceFile);
  // Far enough that both times set below, 20 s and 31 s ago, still lie after the start of the
  // clock.
  phone.t.Seconds(40);
  auto& controller = ViglaInstructionController::instance();
  skiff::ViglaResponse push;
  push.TraceId = "trace";
  push.ViglaInstructions = {Instruction(1, "rest")};
  controller.OnViglaInstruction(push);
  EXPECT_EQ(PopUps(phone.t.app).size(), 1u) << "no reconnect yet: it shows";
  float now = float(phone.t.app.clock().time);
  // At 20 s after a reconnect the reminder is dropped and the count stays 1; at 31 s it shows and
  // makes 2. The limit lies between the two.
  phone.reconnect->lastReconnectTime = now - 20;
  controller.OnViglaInstruction(push);
  EXPECT_EQ(PopUps(phone.t.app).size(), 1u);
  phone.reconnect->lastReconnectTime = now - 31;
  controller.OnViglaInstruction(push);
  EXPECT_EQ(PopUps(phone.t.app).size(), 2u);
}

// The deletion page, built in code over a signed-in phone.
struct DeletionPage {
  explicit DeletionPage(LoginPhone& phone) : app(phone.t.app) {
    options = &app.CreateObject("Options");
    options->SetActive(false);
    page = &app.CreateObject("DeletePage");
    // Only the first entry spells out std::pair: the list takes its type from it, and the plain
    // braces that follow convert to that type. Each slot is the address of a member the loop fills
    // in, so pageDelete is set before the button and the switch are created under it.
    for (auto [name, slot] : {std::pair{"Page_Delete", &pageDelete},
                              {"Page_Contract", &contract},
                              {"Page_DeleteSuccess", &success},
                              {"Page_DeleteFail", &fail},
                              {"Text_Alert1", &alert1},
                              {"Text_Alert2", &alert2}}) {
      *slot = &app.CreateObject(name, page);
      (*slot)->SetActive(false);
    }
    yes = &app.CreateObject("Yes", pageDelete).Add<UIButton>();
    read = &app.CreateObject("Read", pageDelete).Add<UIToggle>();
    app.BeginBuild();
    controller = &app.CreateObject("Controller", page).Add<DeleteAccountController>();
    controller->Button_Delete_Yes = Ref<UIButton>(yes);
    controller->Toggle_IsRead = Ref<UIToggle>(read);
    controller->Page_Delete = Ref<Object>(pageDelete);
    controller->Page_Contract = Ref<Object>(contract);
    controller->Page_DeleteSuccess = Ref<Object>(success);
    controller->Page_DeleteFail = Ref<Object>(fail);
    controller->Text_Alert1 = Ref<Object>(alert1);
    controller->Text_Alert2 = Ref<Object>(alert2);
    controller->UI_Option = Ref<Object>(options);
    app.EndBuild(&controller->object());
    controller->OnEnable();  // the references are set only now
  }
  void Read(bool on) {
    // The switch is set without a notification, so the controller's handler is called by hand and
    // runs once for each change.
    read->SetIsOnWithoutNotify(on);
    controller->OnToggle_IsRead();
  }
  Application& app;
  Object *options, *page, *pageDelete, *contract, *success, *fail, *alert1, *alert2;
  UIButton* yes;
  UIToggle* read;
  DeleteAccountController* controller;
};

TEST_F(LoginRoadTest, DeletingTheAccountWipesBothSavesAndQuits) {
  LoginPhone phone(Folder("phone"), serviceFile);
  ASSERT_TRUE(phone.LogInWith(&LoginScene::onGuestLoginBtnClick));
  // Waits for the upload after the login, so that there is a cloud save to delete as well as the
  // local one.
  ASSERT_TRUE(phone.Until([&] { return logs.Has("云存档上传成功"); }));
  DeletionPage del(phone);
  EXPECT_FALSE(del.yes->interactable) << "not before the switch";
  del.Read(true);
  EXPECT_TRUE(del.yes->interactable);
  del.Read(false);
  EXPECT_FALSE(del.yes->interactable);
  del.Read(true);
  // Deleting takes two presses: the first only brings up a warning, the second starts the work.
  // After that the No button must not lead back to the options, which therefore stay off.
  del.controller->OnButton_Delete_Yes();
  EXPECT_TRUE(del.alert2->activeSelf() && !del.alert1->activeSelf()) << "only the second warning";
  EXPECT_FALSE(del.controller->isDeletingData);
  del.controller->OnButton_Delete_Yes();
  EXPECT_TRUE(del.controller->isDeletingData);
  del.controller->OnButton_Delete_No();  // inert now
  EXPECT_FALSE(del.options->activeSelf());
  // No frame has run since the second press, so the local save and the flags are wiped without
  // waiting for the service's answer.
  EXPECT_EQ(phone.store().FileText(), PreferenceStore::EmptySave());
  EXPECT_FALSE(phone.flags().HasKey("IsFirstLaunch") || phone.flags().HasKey("IsShowPolicyPopUp"));
  ASSERT_TRUE(phone.Until([&] { return del.success->activeSelf(); }));
  EXPECT_FALSE(del.fail->activeSelf());
  // The success page stays up for about 5 s before the game quits: not yet at 4.9 s, done at 5.1
  // s.
  phone.t.Seconds(4.9);
  EXPECT_FALSE(phone.t.app.quitRequested());
  phone.t.Seconds(0.2);
  EXPECT_TRUE(phone.t.app.quitRequested());
  EXPECT_TRUE(logs.Has("云存档删除成功"));
  test::SideDoor({{"wait_idle_ms", 5000}});
  EXPECT_FALSE(TesselLogin::GetLoginRet().has_value()) << "logged out of the account";
}

TEST_F(LoginRoadTest, AnUnansweredDeletionShowsTheFailureAfterTenSecondsWhateverElseAnswers) {
  LoginPhone phone(Folder("phone"), serviceFile);
  ASSERT_TRUE(phone.LogInWith(&LoginScene::onGuestLoginBtnClick));
  DeletionPage del(phone);
  // While the service holds its answers, only the time limit can end the wait. The hold is lifted
  // again at the end of the test.
  ASSERT_EQ(test::CloudDoor(R"({"hold": true})"), 0);
  del.Read(true);
  del.controller->OnButton_Delete_Yes();
  del.controller->OnButton_Delete_Yes();
  // A success that carries another AsyncId. If the controller took any successful flush for its
  // own, the success page would show within the next 9.9 s.
  skiff::FlushDataResponseInfo earlier;  // the game's own upload from before, answered now
  earlier.Result.ErrorCode = skiff::SkiffErrorCode::Success;
  earlier.AsyncId = 987654;  // not the deletion's request
  del.controller->OnGameCloudFlush(earlier);
  phone.t.Seconds(9.9);
  EXPECT_FALSE(del.fail->activeSelf() || del.success->activeSelf());
  phone.t.Seconds(0.2);
  EXPECT_TRUE(del.fail->activeSelf());
  // The failure page leads to a quit as well, again about 5 s after it appears.
  phone.t.Seconds(5.1);
  EXPECT_TRUE(phone.t.app.quitRequested());
  test::CloudDoor(R"({"hold": false})");
}

TEST(ViglaPage, OnlyAModalPageGoesWithoutItsButton) {
  // The value 2 is there beside 0 so that a test for any non-zero modal would fail: only exactly 1
  // drops the button.
  for (int modal : {0, 1, 2}) {
    // ordered_json keeps the keys in the order they were written, so the button can be compared as
    // exact text below; the plain json type would sort them and put action first.
    auto config = nlohmann::ordered_json::parse(SentroWebViewConfig("https://a.example/x", modal));
    EXPECT_EQ(config["url"], "https://a.example/x");
    EXPECT_EQ(config["show_titlebar"], "0");
    EXPECT_EQ(config["show_title"], "0");
    if (modal == 1) {
      EXPECT_EQ(config["buttons"], nlohmann::ordered_json::array());
    } else {
      EXPECT_EQ(config["buttons"].dump(), R"([{"buttonId":"1","name":"返回游戏","action":"0"}])");
    }
  }
}

}  // namespace
}  // namespace sg
