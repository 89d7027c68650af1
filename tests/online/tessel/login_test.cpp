#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "online/tessel/message_center.h"
#include "online/tessel/tessel_crash.h"
#include "online/tessel/tessel_ids.h"
#include "online/tessel/tessel_login.h"
#include "online/tessel/tessel_tools.h"
#include "online/tessel/tessel_web_view.h"
#include "tessel_fixture.h"

namespace sg {
namespace {

using test::SideDoor;

class LoginTest : public test::TesselTest {
 protected:
  std::vector<TesselLoginRet> answers;
  std::vector<TesselBaseRet> baseAnswers;
  std::vector<std::thread::id> threads;
  TesselSubscription login = TesselLogin::LoginRetEvent.Subscribe([this](const TesselLoginRet& r) {
    answers.push_back(r);
    threads.push_back(std::this_thread::get_id());
  });
  TesselSubscription base = TesselLogin::LoginBaseRetEvent.Subscribe(
      [this](const TesselBaseRet& r) { baseAnswers.push_back(r); });

  TesselLoginRet SignIn(const char* channel, const char* permissions = "") {
    answers.clear();
    TesselLogin::Login(channel, permissions, "", "");
    Deliver();
    EXPECT_EQ(answers.size(), 1u);
    return answers.empty() ? TesselLoginRet() : answers.back();
  }
  TesselLoginRet AutoLogin() {
    answers.clear();
    TesselLogin::AutoLogin();
    Deliver();
    EXPECT_EQ(answers.size(), 1u);
    return answers.empty() ? TesselLoginRet() : answers.back();
  }
};

TEST_F(LoginTest, EveryChannelSignsInAndTheDeviceRemembersIt) {
  SideDoor({{"apple", {{"givenName", "Ann"}, {"familyName", "Lee"}, {"email", "ann@mail.test"}}}});
  for (const char* channel :
       {TesselChannel::Yappa, TesselChannel::Orbi, TesselChannel::Guest, TesselChannel::Apple}) {
    SCOPED_TRACE(channel);
    bool apple = std::string(channel) == TesselChannel::Apple;
    TesselLoginRet ret = SignIn(channel, apple ? "email,fullName" : "");
    EXPECT_EQ(ret.MethodNameId, TESSEL_LOGIN_LOGIN);
    EXPECT_EQ(ret.RetCode, TesselError::SUCCESS);
    EXPECT_EQ(ret.Channel, channel);
    EXPECT_FALSE(ret.OpenId.value_or("").empty());
    ASSERT_FALSE(ret.Token.value_or("").empty());
    EXPECT_EQ(ret.TokenExpire, 7200);
    EXPECT_FALSE(ret.Pf.value_or("").empty());
    EXPECT_FALSE(ret.PfKey.value_or("").empty());
    auto info = nlohmann::json::parse(ret.ChannelInfo.value_or("null"));
    EXPECT_TRUE(info.contains("pay_token") && info.contains("refresh_token"));
    if (apple) {
      auto name = nlohmann::json::parse(info["full_name"].get<std::string>());
      EXPECT_EQ(name["familyName"], "Lee");
      EXPECT_EQ(name["givenName"], "Ann");
      EXPECT_EQ(info["email"], "ann@mail.test");
    }
    auto cached = TesselLogin::GetLoginRet();
    ASSERT_TRUE(cached.has_value());
    EXPECT_EQ(cached->OpenId, ret.OpenId);
    EXPECT_EQ(cached->Token, ret.Token);
    // The token goes to the game, never to the log.
    EXPECT_FALSE(logs.Mentions(*ret.Token));
    EXPECT_FALSE(logs.Mentions(*ret.PfKey));
  }
  EXPECT_TRUE(
      logs.Has("Tessel : login channel= Apple permissions=email,fullName subChannel= "
               "extraJson="));
  // Answers come from the adapter's own thread, but the game hears them on its own.
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(LoginTest, TheAutomaticLoginAnswersWithThisDevicesLastAccount) {
  EXPECT_EQ(AutoLogin().RetCode, TesselError::LOGIN_NO_CACHED_DATA);
  TesselLoginRet orbi = SignIn("Orbi");
  TesselLoginRet again = AutoLogin();
  EXPECT_EQ(again.MethodNameId, TESSEL_LOGIN_AUTOLOGIN);
  EXPECT_EQ(again.RetCode, TesselError::SUCCESS);
  EXPECT_EQ(again.OpenId, orbi.OpenId);
  EXPECT_EQ(again.Channel, "Orbi");

  // A second phone of the same player: nothing cached there, but the same Orbi account.
  TesselLoginRet guestHere = SignIn("Guest");
  UseDataFolder(dir / "second-phone");
  EXPECT_EQ(AutoLogin().RetCode, TesselError::LOGIN_NO_CACHED_DATA);
  EXPECT_EQ(SignIn("Orbi").OpenId, orbi.OpenId);
  EXPECT_EQ(SignIn("Orbi").FirstLogin, 0);
  EXPECT_NE(SignIn("Guest").OpenId, guestHere.OpenId);  // a guest belongs to one phone
}

TEST_F(LoginTest, AnExpiredTokenEndsTheAutomaticLogin) {
  SignIn("Yappa");
  SideDoor({{"advance_clock", 7100}});
  TesselLoginRet nearly = AutoLogin();
  EXPECT_EQ(nearly.RetCode, TesselError::SUCCESS);
  // The service's clock is the wall clock moved on: a second may pass between the calls.
  EXPECT_NEAR(nearly.TokenExpire, 100, 1);
  EXPECT_NEAR(TesselLogin::GetLoginRet()->TokenExpire, 100, 1);  // counted from the last answer
  SideDoor({{"advance_clock", 101}});
  EXPECT_EQ(AutoLogin().RetCode, TesselError::LOGIN_CACHED_DATA_EXPIRED);
  // Signing in again gives a fresh token.
  TesselLoginRet fresh = SignIn("Yappa");
  EXPECT_EQ(AutoLogin().RetCode, TesselError::SUCCESS);
  EXPECT_EQ(AutoLogin().Token, fresh.Token);
}

TEST_F(LoginTest, LogoutForgetsTheDevicesAccount) {
  SignIn("Guest");
  TesselLogin::Logout("", "", false);
  Deliver();
  ASSERT_EQ(baseAnswers.size(), 1u);
  EXPECT_EQ(baseAnswers[0].MethodNameId, TESSEL_LOGIN_LOGOUT);
  EXPECT_EQ(baseAnswers[0].RetCode, TesselError::SUCCESS);
  EXPECT_TRUE(logs.Has("Tessel : Logout channel= subChannel= channelOnly=False"));
  EXPECT_FALSE(TesselLogin::GetLoginRet().has_value());
  EXPECT_EQ(logs.Count("with unknown error", LogLevel::Error), 0);
  EXPECT_EQ(AutoLogin().RetCode, TesselError::LOGIN_NO_CACHED_DATA);
}

TEST_F(LoginTest, ADeletedAccountIsGoneAndTheChannelUserStartsAfresh) {
  TesselLoginRet first = SignIn("Yappa");
  EXPECT_EQ(first.FirstLogin, 1);
  EXPECT_TRUE(SideDoor({{"delete_account", *first.OpenId}})["deleted"].get<bool>());
  EXPECT_EQ(AutoLogin().RetCode, TesselError::LOGIN_NO_CACHED_DATA);
  TesselLoginRet next = SignIn("Yappa");
  EXPECT_NE(next.OpenId, first.OpenId);
  EXPECT_EQ(next.FirstLogin, 1);
}

TEST_F(LoginTest, FailuresAndUnknownChannelsComeBackAsReturnCodes) {
  SideDoor({{"fail_next", {{"code", TesselError::NETWORK_ERROR}, {"msg", "no signal"}}}});
  TesselLoginRet failed = SignIn("Orbi");
  EXPECT_EQ(failed.RetCode, TesselError::NETWORK_ERROR);
  EXPECT_EQ(failed.RetMsg, "no signal");
  EXPECT_EQ(SignIn("Orbi").RetCode, TesselError::SUCCESS);  // only the next one failed
  EXPECT_EQ(SignIn("Facebook").RetCode, TesselError::INVALID_ARGUMENT);
  // An absent channel goes over as a null pointer, and the line shows nothing for it.
  TesselLogin::Login(std::nullopt, "", "", "");
  Deliver();
  EXPECT_TRUE(logs.Has("Tessel : login channel=  permissions="));
  EXPECT_EQ(answers.back().RetCode, TesselError::INVALID_ARGUMENT);
}

TEST_F(LoginTest, AnAnswerGivenInsideTheCallWaitsForTheNextFrame) {
  SideDoor({{"synchronous", true}});
  TesselLogin::Login("Guest", "", "", "");
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(TesselMessageCenter::QueuedCount(), 1u);
  t.Frames(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].RetCode, TesselError::SUCCESS);
  SideDoor({{"synchronous", false}});
}

TEST_F(LoginTest, PagesOpenOnlyForWebAddresses) {
  std::vector<TesselWebViewRet> pages;
  auto sub = TesselWebView::WebViewRetEvent.Subscribe(
      [&](const TesselWebViewRet& r) { pages.push_back(r); });
  for (const char* url : {"https://rules.example/contract.shtml", "file:///etc/passwd",
                          "javascript:alert(1)", "http://", "https://a.example/x y"}) {
    TesselWebView::OpenUrl(url, TesselWebViewOrientation::Auto, false, true, "", false);
  }
  auto state = SideDoor({{"wait_idle_ms", 5000}});
  EXPECT_EQ(state["opened"], nlohmann::json::array({"https://rules.example/contract.shtml"}));
  EXPECT_EQ(state["refused"].size(), 4u);
  Deliver();
  ASSERT_EQ(pages.size(), 4u);
  for (auto& p : pages) EXPECT_EQ(p.RetCode, TesselError::INVALID_ARGUMENT);
  EXPECT_TRUE(
      logs.Has("Tessel : OpenUrl url=file:///etc/passwd screenType=Auto "
               "isFullScreen=False isUseURLEcode=True extraJson= isBrowser=False"));
}

TEST_F(LoginTest, TheEncodedAddressCarriesTheOpenIdOnceSignedIn) {
  const std::string page = "https://privacy.example/assistant";
  EXPECT_EQ(TesselWebView::GetEncodeUrl(page), page);
  TesselLoginRet ret = SignIn("Orbi");
  EXPECT_EQ(TesselWebView::GetEncodeUrl(page), page + "?openid=" + *ret.OpenId);
  EXPECT_EQ(TesselWebView::GetEncodeUrl(page + "?a=1"), page + "?a=1&openid=" + *ret.OpenId);
  EXPECT_FALSE(TesselWebView::GetEncodeUrl(std::nullopt).has_value());
}

TEST_F(LoginTest, InstalledAppsAreAsTheDeviceSays) {
  EXPECT_FALSE(TesselTools::IsAppInstalled("com.yappa.app", ""));
  SideDoor({{"apps_installed", {"com.yappa.app"}}});
  EXPECT_TRUE(TesselTools::IsAppInstalled("com.yappa.app", ""));
  EXPECT_EQ(TesselTools::GetConfigChannel(), "desktop");
  EXPECT_TRUE(TesselTools::UpdateConfig({}));
  EXPECT_TRUE(logs.Has("Tessel : UpdateConfig config = {}"));
}

TEST_F(LoginTest, UnofferedOperationsAnswerNotSupported) {
  TesselLogin::Bind("Orbi", "", "", "");
  TesselLogin::CanBind("Orbi", R"({"token": "channel-secret"})", "");
  EXPECT_FALSE(TesselLogin::SwitchUser(true));
  Deliver();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].MethodNameId, TESSEL_LOGIN_BIND);
  EXPECT_EQ(answers[1].MethodNameId, TESSEL_LOGIN_SWITCHUSER);
  for (auto& a : answers) EXPECT_EQ(a.RetCode, TesselError::NOT_SUPPORT);
  ASSERT_EQ(baseAnswers.size(), 1u);
  EXPECT_EQ(baseAnswers[0].MethodNameId, TESSEL_LOGIN_CANBIND);
  EXPECT_FALSE(logs.Mentions("channel-secret"));
  EXPECT_FALSE(TesselLogin::GetConnectRet().has_value());
}

TEST_F(LoginTest, AMissingLibraryGivesTheErrorLineAndTheDefault) {
  auto empty = dir / "no-libraries";
  std::filesystem::create_directories(empty);
  NativeLibrary::SetFolder(empty);
  TesselLogin::Logout("", "", false);
  EXPECT_TRUE(logs.Has("Tessel : Logout with unknown error = \ncannot load TesselCorvoAdapter",
                       LogLevel::Error));
  EXPECT_FALSE(TesselLogin::GetLoginRet().has_value());
  EXPECT_TRUE(logs.Has("Tessel : GetLoginRet with unknown error = \n", LogLevel::Error));
  EXPECT_FALSE(TesselTools::IsAppInstalled("com.yappa.app", ""));
  EXPECT_FALSE(TesselLogin::SwitchUser(false));
  EXPECT_EQ(TesselTools::GetConfigChannel(), "");
  EXPECT_FALSE(TesselWebView::GetEncodeUrl("https://a.example").has_value());
  TesselWebView::OpenUrl("https://a.example", TesselWebViewOrientation::Auto, false, true, "",
                         false);
  TesselLogin::CheckUniversalLink("Orbi", "", "");
  TesselLogin::ResetGuest();
  EXPECT_TRUE(logs.Has("Tessel : OpenUrl with unknown error = \n", LogLevel::Error));
  EXPECT_TRUE(logs.Has("Tessel : CheckUniversalLink unknown error = \n", LogLevel::Error));
  EXPECT_TRUE(logs.Has("Tessel : ResetGuest with unknown error = \n", LogLevel::Error));
  // Starting up without it: the callback cannot be handed over and no crash channel is read.
  TesselMessageCenter::Instance().Init();
  TesselCrash::InitCrash();
  EXPECT_TRUE(logs.Has("Tessel : Init with unknown error = \ncannot load TesselCorvoAdapter",
                       LogLevel::Error));
  NativeLibrary::SetFolder(SG_NATIVE_DIR);
}

}  // namespace
}  // namespace sg
