#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "online/tessel/message_center.h"
#include "online/tessel/tessel.h"
#include "online/tessel/tessel_crash.h"
#include "online/tessel/tessel_login.h"
#include "online/tessel/tessel_tools.h"
#include "online/tessel/tessel_web_view.h"
#include "tessel_fixture.h"

namespace sg {
namespace {

using Center = TesselMessageCenter;

// Answers as the native side gives them: from a thread the game did not make.
std::string FromNativeThread(int32_t id, const std::string& json) {
  std::string answer;
  std::thread([&] { answer = Center::OnTesselRet(id, json); }).join();
  return answer;
}

std::string Base64(const std::string& s) {
  static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < s.size(); i += 3) {
    uint32_t n = uint8_t(s[i]) << 16;
    if (i + 1 < s.size()) n |= uint8_t(s[i + 1]) << 8;
    if (i + 2 < s.size()) n |= uint8_t(s[i + 2]);
    out += table[(n >> 18) & 63];
    out += table[(n >> 12) & 63];
    out += i + 1 < s.size() ? table[(n >> 6) & 63] : '=';
    out += i + 2 < s.size() ? table[n & 63] : '=';
  }
  return out;
}

class DispatcherTest : public test::TesselTest {
 protected:
  std::vector<std::string> seen;  // "handler:id", in delivery order
  TesselSubscription login = TesselLogin::LoginRetEvent.Subscribe([this](const TesselLoginRet& r) {
    seen.push_back("login:" + std::to_string(r.MethodNameId));
  });
  TesselSubscription base = TesselLogin::LoginBaseRetEvent.Subscribe(
      [this](const TesselBaseRet& r) { seen.push_back("base:" + std::to_string(r.MethodNameId)); });
  TesselSubscription freeFlow =
      TesselTools::ToolsFreeFlowRetEvent.Subscribe([this](const TesselToolsFreeFlowRet& r) {
        seen.push_back("freeflow:" + std::to_string(r.MethodNameId));
      });
};

TEST_F(DispatcherTest, QueuedAnswersReachTheirModulesOnePerFrameInArrivalOrder) {
  FromNativeThread(111, R"({"methodNameID": 111})");
  FromNativeThread(117, R"({"methodNameID": 117})");
  FromNativeThread(913, R"({"methodNameID": 913})");
  EXPECT_TRUE(seen.empty());  // nothing runs on the native thread
  t.Frames(1);
  EXPECT_EQ(seen, std::vector<std::string>{"login:111"});
  t.Frames(1);
  t.Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"login:111", "base:117", "freeflow:913"}));
}

// Several native threads answer at once while the game keeps drawing frames: every answer
// arrives exactly once, on the game's thread. Run under the thread sanitizer as well.
TEST_F(DispatcherTest, AnswersFromManyThreadsWhileFramesRunAreEachDeliveredOnce) {
  constexpr int kThreads = 6, kEach = 40;
  std::atomic<int> running = kThreads;
  std::vector<std::thread> natives;
  for (int n = 0; n < kThreads; ++n) {
    natives.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) Center::OnTesselRet(111, R"({"methodNameID": 111})");
      --running;
    });
  }
  while (running > 0) t.Frames(1);
  for (auto& thread : natives) thread.join();
  for (int i = 0; i < kThreads * kEach && Center::QueuedCount() > 0; ++i) t.Frames(1);
  EXPECT_EQ(Center::QueuedCount(), 0u);
  EXPECT_EQ(seen.size(), size_t{kThreads * kEach});
}

TEST_F(DispatcherTest, ScriptCallsAndShortLinksAreHandledAtOnceOnTheCallingThread) {
  std::thread::id handledOn;
  auto web = TesselWebView::WebViewRetEvent.Subscribe(
      [&](const TesselWebViewRet& r) { handledOn = std::this_thread::get_id(); });
  std::string link;
  auto tools = TesselTools::ToolsRetEvent.Subscribe(
      [&](const TesselToolsRet& r) { link = r.Link.value_or(""); });
  FromNativeThread(112, R"({"methodNameID": 112})");  // an older answer waits in the queue

  std::thread::id caller;
  std::string answer;
  std::thread([&] {
    caller = std::this_thread::get_id();
    answer = Center::OnTesselRet(413, R"({"methodNameID": 413, "msgType": 1})");
  }).join();
  EXPECT_EQ(handledOn, caller);
  EXPECT_EQ(answer, "");
  EXPECT_EQ(FromNativeThread(912, R"({"link": "https://s.example/a"})"), "");
  EXPECT_EQ(link, "https://s.example/a");
  EXPECT_EQ(Center::QueuedCount(), 1u);
  EXPECT_TRUE(seen.empty());
}

TEST_F(DispatcherTest, AScriptCallWithoutListenersIsReportedOnTheNativeThread) {
  EXPECT_EQ(FromNativeThread(413, "{}"), "");
  EXPECT_TRUE(logs.Has("Tessel : No callback for WebViewRetEvent !", LogLevel::Error));
  EXPECT_EQ(Center::QueuedCount(), 0u);
}

TEST_F(DispatcherTest, CrashCallbacksReturnTheLastSubscribersText) {
  EXPECT_EQ(FromNativeThread(1012, "{}"), "");
  EXPECT_TRUE(logs.Has("No callback for OnCrashCallbackMessage !", LogLevel::Error));

  auto first = TesselCrash::CrashBaseRetEvent.Subscribe(
      [](const TesselBaseRet&) { return std::string("first"); });
  auto second = TesselCrash::CrashBaseRetEvent.Subscribe(
      [](const TesselBaseRet& r) { return "scene=Level3 id=" + std::to_string(r.MethodNameId); });
  EXPECT_EQ(FromNativeThread(1011, R"({"methodNameID": 1011})"), "scene=Level3 id=1011");
  EXPECT_EQ(FromNativeThread(1012, R"({"methodNameID": 1012})"), "scene=Level3 id=1012");
  // A text that is not a record answers empty, and the failure stays on this side.
  EXPECT_EQ(FromNativeThread(1011, "not json"), "");
  EXPECT_TRUE(logs.Has("json cannot be null   \n", LogLevel::Error));
  EXPECT_EQ(Center::QueuedCount(), 0u);
}

TEST_F(DispatcherTest, TheAsynchronousLoginResultReadIsOnlyLogged) {
  FromNativeThread(114, R"({"methodNameID": 114})");
  EXPECT_TRUE(logs.Has("Tessel : TESSEL_LOGIN_GETLOGINRESULT", LogLevel::Error));
  EXPECT_EQ(Center::QueuedCount(), 0u);
}

TEST_F(DispatcherTest, IdsAreRoutedByTheTableAndUnknownOnesDropped) {
  for (int id : {129, 1314, 125, 0, 117, 4242, 136}) FromNativeThread(id, "{}");
  t.Frames(7);
  EXPECT_EQ(seen, (std::vector<std::string>{"login:0", "base:0", "login:0"}));
  EXPECT_FALSE(logs.Has("OnLoginRet", LogLevel::Error));
  EXPECT_EQ(logs.Count("Tessel : OnLoginRet", LogLevel::Info), 2);
}

TEST_F(DispatcherTest, AWakeUpAnswerIsKeptUntilClearedAndDeliveredAsABaseResult) {
  EXPECT_FALSE(TesselLogin::GetWakeUpLoginRet().has_value());
  FromNativeThread(119, R"({"methodNameID": 119, "openid": "55", "token": "secret-t"})");
  auto wake = TesselLogin::GetWakeUpLoginRet();
  ASSERT_TRUE(wake.has_value());
  EXPECT_EQ(wake->OpenId, "55");
  t.Frames(1);
  EXPECT_EQ(seen, std::vector<std::string>{"base:119"});
  TesselLogin::ClearWakeUpLoginRet();
  EXPECT_FALSE(TesselLogin::GetWakeUpLoginRet().has_value());
  EXPECT_FALSE(logs.Mentions("secret-t"));
}

TEST_F(DispatcherTest, PlatformMessagesReachTheDispatcherByObjectName) {
  Object* center = t.app.Find("TesselMessageCenter");
  ASSERT_NE(center, nullptr);
  ASSERT_TRUE(SendMessage(*center, "OnTesselMessage", {Value(Base64("112@&@{}"))}));
  EXPECT_EQ(Center::QueuedCount(), 1u);
  t.Frames(1);
  EXPECT_EQ(seen, std::vector<std::string>{"login:0"});

  SendMessage(*center, "OnTesselMessage", {Value(Base64("112 and no separator"))});
  EXPECT_TRUE(logs.Has("Tessel : Error Result, resultJson=", LogLevel::Error));
  EXPECT_FALSE(logs.Mentions("no separator"));
  SendMessage(*center, "OnTesselMessage", {Value("not*base64")});
  SendMessage(*center, "OnWakeLogin", {Value("x@&@{}")});
  EXPECT_EQ(Center::QueuedCount(), 0u);
}

TEST_F(DispatcherTest, TheWakeUpRouteKeepsOnlyTheSecondPieceTheBase64RouteKeepsTheRest) {
  const std::string text = R"(119@&@{"methodNameID": 119, "openid": "8"}@&@tail)";
  Center::Instance().OnWakeLogin(text);
  EXPECT_EQ(TesselLogin::GetWakeUpLoginRet()->OpenId, "8");
  Center::Instance().OnTesselMessage(Base64(text));
  EXPECT_THROW(TesselLogin::GetWakeUpLoginRet(), std::invalid_argument);  // JSON with "@&@tail"
  t.Frames(2);
  EXPECT_EQ(seen, std::vector<std::string>{"base:119"});
  EXPECT_TRUE(logs.Has("json cannot be null   \n", LogLevel::Error));
}

TEST_F(DispatcherTest, WithoutListenersNoRecordIsBuilt) {
  login.Reset();
  FromNativeThread(112, "this would not parse");
  t.Frames(1);
  EXPECT_TRUE(logs.Has("Tessel : No callback for LoginRetEvent !", LogLevel::Error));
  EXPECT_FALSE(logs.Has("json cannot be null", LogLevel::Error));
}

TEST_F(DispatcherTest, AFailingSubscriberStopsThatRecordButNotTheNextFrame) {
  login.Reset();
  std::vector<std::string> order;
  auto first = TesselLogin::LoginRetEvent.Subscribe([&](const TesselLoginRet& r) {
    order.push_back("first");
    if (r.MethodNameId == 112) throw std::runtime_error("scene gone");
  });
  auto second = TesselLogin::LoginRetEvent.Subscribe(
      [&](const TesselLoginRet&) { order.push_back("second"); });
  FromNativeThread(112, R"({"methodNameID": 112})");
  FromNativeThread(111, R"({"methodNameID": 111})");
  t.Frames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "first", "second"}));
  EXPECT_TRUE(logs.Has("scene gone", LogLevel::Error));
}

TEST_F(DispatcherTest, InitRunsOnceAndAReleaseThresholdKeepsOnlyErrors) {
  Tessel::Init();
  EXPECT_FALSE(logs.Has("Tessel initialed !"));

  TesselLog::SetLevel(TesselLog::Level::Error);
  TesselLog::Log("quiet");
  TesselLog::LogWarning("quiet too");
  TesselLog::LogError("loud");
  TesselLog::FullLog(std::string(1200, 'x'));
  std::vector<size_t> pieces;
  for (auto& l : logs.lines)
    if (l.text.rfind("Tessel : x", 0) == 0) pieces.push_back(l.text.size() - 9);
  EXPECT_EQ(pieces, (std::vector<size_t>{512, 512, 176}));
  EXPECT_FALSE(logs.Mentions("quiet"));
  EXPECT_TRUE(logs.Has("Tessel : loud", LogLevel::Error));
}

}  // namespace
}  // namespace sg
