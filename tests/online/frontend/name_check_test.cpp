/*
 * Checks the name check's requests, verdicts and failures against a local HTTPS service. SetUp
 * starts the server, provides settings that point to it and builds two name fields with the
 * controller that watches them. A test sets a field's text, runs frames until neither field waits,
 * then reads the controller's flags and the requests the server recorded. The answer functions run
 * on the server's side, not on the test's thread, so a test that changes shared state while a
 * request is held uses a mutex or an atomic.
 */
#include <gtest/gtest.h>
#include <openssl/hmac.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "engine/ui/ui_input_field.h"
#include "moderation_server.h"
#include "online/frontend/name_check.h"
#include "online/tessel/tessel_fixture.h"

namespace sg {
namespace {
namespace fs = std::filesystem;

// The signature check below passes the length 20 as a number, so a key of another length needs a
// change there too.
constexpr const char* kKey = "k3yOfTwentyLetters20";

// An answer with a single result: a `check` of 1 refuses the name, and `text` is then what
// replaces it.
std::string Verdict(int check, const std::string& text = "") {
  return nlohmann::json{{"text_result_cnt_", 1},
                        {"text_result_list_", {{{"check_ret_", check}, {"result_text_", text}}}}}
      .dump();
}

std::string DecodeBase64(const std::string& text) {
  std::string out(text.size(), '\0');
  // EVP_DecodeBlock counts padding as zero bytes, so "QQ==" yields three bytes, "A" and two zeros.
  // Bad input returns -1 and ends as an empty string.
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
  out.resize(size_t(n < 0 ? 0 : n));
  while (!out.empty() && out.back() == '\0') out.pop_back();  // the padding's zero bytes
  return out;
}

// The true ending's name screen: two fields and the check, against a local service.
class NameCheckTest : public ::testing::Test {
 protected:
  fs::path dir =
      fs::temp_directory_path() / ("sg-names-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<test::ModerationServer> server;
  test::TestApp t;
  test::LogRecorder logs;
  UIInputField *boy = nullptr, *girl = nullptr;
  DirtyWordController* check = nullptr;

  void SetUp() override {
    log::SetEcho(false);
    fs::create_directories(dir);
    server = std::make_unique<test::ModerationServer>(dir);
    server->Answer([](const std::string&) { return Verdict(0); });
    // The server has to be running by now, since its host text contains the port it was given.
    Use({server->host(), 1234, kKey, server->cert.string()});
    boy = &t.app.CreateObject("Boy").Add<UIInputField>();
    girl = &t.app.CreateObject("Girl").Add<UIInputField>();
    t.app.BeginBuild();
    check = &t.app.CreateObject("DirtyWord").Add<DirtyWordController>();
    check->BoyNameInputField = Ref<UIInputField>(boy);
    check->GirlNameInputField = Ref<UIInputField>(girl);
    t.app.EndBuild(&check->object());
  }
  void TearDown() override {
    // The server is stopped before the folder with its certificate and key is removed.
    server.reset();
    log::SetEcho(true);
    fs::remove_all(dir);
  }
  // May be called again after the controller was built: the failure cases swap the settings and
  // expect the next request to follow them.
  void Use(ModerationSettings settings) {
    t.app.Provide(std::make_shared<ModerationSettings>(std::move(settings)));
  }
  // Frames until neither field waits, or ten real seconds.
  bool Settle() {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
      // A frame runs before the flags are read, because a new text is noticed in a frame; testing
      // the flags first could end the wait before a request had begun.
      t.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (std::chrono::steady_clock::now() > end) return false;
    } while (check->IsWaitingResultBoy || check->IsWaitingResultGirl);
    return true;
  }
};

TEST_F(NameCheckTest, EmptyFieldsSendNothingAndMayBeSent) {
  t.Frames(3);
  EXPECT_TRUE(check->IsCanSend());
  EXPECT_TRUE(server->seen().empty());
}

TEST_F(NameCheckTest, TheRequestCarriesTheNameAndASignedToken) {
  // The phone's clock is 28,800 seconds ahead of UTC and the token carries that local time.
  // 1700028800.5 lies halfway between two seconds and goes to the even one, 1700028800.
  t.host.wallClock = 1'700'000'000.0 + 28'800.5;  // a phone at UTC+8; halves go to even
  boy->SetText("Ann");
  t.Frames(1);
  EXPECT_FALSE(check->IsCanSend()) << "pending";
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(check->IsCanSend());
  auto seen = server->seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/uic");
  EXPECT_EQ(seen[0].contentType, "application/json;charset=utf-8");
  // ordered_json keeps the keys as they were sent, where the plain type would sort them; the first
  // 33 characters then show which keys come first.
  auto body = nlohmann::ordered_json::parse(seen[0].body);
  EXPECT_EQ(body.dump().substr(0, 33), R"({"busi_head_":{"authorization_":")") << "keys in order";
  EXPECT_EQ(body["busi_head_"]["app_id_"], 1234);
  EXPECT_EQ(body["busi_head_"]["version_"], 20190918);
  EXPECT_EQ(body["busi_data_"].dump(), R"({"text_list_":[{"text_":"Ann","text_scene_":1}]})");

  // Decoded, the token is a message, a dot and the message's HMAC-SHA256 in capital hex digits.
  // The message begins with the app id and ends with the time.
  std::string token = DecodeBase64(body["busi_head_"]["authorization_"]);
  auto dot = token.find('.');
  ASSERT_NE(dot, std::string::npos) << token;
  std::string message = token.substr(0, dot);
  EXPECT_TRUE(message.starts_with("1234&")) << message;
  EXPECT_TRUE(message.ends_with("&1700028800")) << message;
  unsigned char digest[32];
  unsigned int length = 0;
  HMAC(EVP_sha256(), kKey, 20, reinterpret_cast<const unsigned char*>(message.data()),
       message.size(), digest, &length);
  char hex[65] = {};
  // Each call writes two digits and a terminator that the next call overwrites; the last
  // terminator lands on index 64, hence the 65 characters.
  for (int i = 0; i < 32; ++i) std::snprintf(hex + 2 * i, 3, "%02X", digest[i]);
  EXPECT_EQ(token.substr(dot + 1), hex);
  EXPECT_FALSE(logs.Mentions(kKey));
}

TEST_F(NameCheckTest, EveryRequestHasANewNonce) {
  boy->SetText("Ann");
  girl->SetText("Bea");
  ASSERT_TRUE(Settle());
  auto seen = server->seen();
  ASSERT_EQ(seen.size(), 2u);
  auto token = [&](size_t i) {
    return nlohmann::json::parse(seen[i].body)["busi_head_"]["authorization_"].get<std::string>();
  };
  // The two requests may arrive in either order, so the tokens are compared with each other and
  // not matched to a name.
  EXPECT_NE(token(0), token(1));
}

TEST_F(NameCheckTest, VerdictsDecideWhetherTheNamesMayBeSent) {
  struct Case {
    std::string answer;
    bool ok;
  } cases[] = {
      {Verdict(0), true},
      {Verdict(2), true},  // anything but 1 accepts
      {Verdict(1, "***"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    server->Answer([&](const std::string&) { return c.answer; });
    // A letter is added each time, since an unchanged text would not be checked again.
    girl->SetText(girl->text + "a");
    t.Frames(1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(check->IsGirlNameOk, c.ok);
    EXPECT_EQ(check->IsCanSend(), c.ok);
  }
}

TEST_F(NameCheckTest, ARefusedNameIsReplacedAndBlocksUntilAnAcceptedOne) {
  server->Answer([](const std::string& body) {
    bool rude = body.find("Rude") != std::string::npos;
    return rude ? Verdict(1, "***") : Verdict(0);
  });
  boy->SetText("Rude");
  t.Frames(1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(boy->text, "***");
  // The replacement is remembered as the checked name as well, so the field does not count as
  // changed and no second request goes out.
  EXPECT_EQ(check->mBoyName, "***");
  EXPECT_FALSE(check->IsCanSend());
  t.Frames(5);
  EXPECT_EQ(server->seen().size(), 1u) << "the replacement is not sent again";

  // An answer without a verdict changes nothing.
  server->Answer([](const std::string&) { return R"({"text_result_cnt_":0})"; });
  boy->SetText("Kim");
  t.Frames(1);
  ASSERT_TRUE(Settle());
  // "Kim" got no verdict, so the refusal of "Rude" still stands.
  EXPECT_FALSE(check->IsCanSend());

  server->Answer([](const std::string&) { return Verdict(0); });
  boy->SetText("Kai");
  t.Frames(1);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(check->IsCanSend());
  EXPECT_EQ(check->mBoyName, "Kai");
}

TEST_F(NameCheckTest, ALetterTypedWhilePendingIsSentRightAfterTheAnswer) {
  std::mutex m;
  std::condition_variable cv;
  bool release = false;
  server->Answer([&](const std::string&) {
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return release; });
    return Verdict(0);
  });
  boy->SetText("An");
  t.Frames(1);
  boy->SetText("Ann");
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The server records a request before it calls the answer function, so this ends while the first
  // request is still held.
  while (server->seen().empty() && std::chrono::steady_clock::now() < end) {
    t.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  t.Frames(5);
  EXPECT_EQ(server->seen().size(), 1u) << "one request per field at a time";
  EXPECT_TRUE(check->IsWaitingResultBoy);
  {
    std::lock_guard lock(m);
    release = true;
  }
  cv.notify_all();
  ASSERT_TRUE(Settle());
  // The first Settle() may end as soon as "An" is answered, before "Ann" has gone out; another
  // frame and another wait cover the second request.
  t.Frames(1);
  ASSERT_TRUE(Settle());
  auto seen = server->seen();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[1].body.find(R"("text_":"Ann")"), std::string::npos);
  EXPECT_TRUE(check->IsCanSend());
}

// The first two cases have a refusal ready at the server, so a name that passes there shows that
// the answer was not used. In each case the failure is logged and the name accepted.
TEST_F(NameCheckTest, AFailedCheckLetsTheNamePass) {
  struct Case {
    const char* what;
    ModerationSettings settings;
    std::string answer;
  } cases[] = {
      {"no service set", {}, Verdict(1, "***")},
      {"a certificate nobody vouches for", {server->host(), 1234, kKey, ""}, Verdict(1, "***")},
      {"an answer that is not JSON", {server->host(), 1234, kKey, server->cert}, "<html>"},
      {"an empty answer", {server->host(), 1234, kKey, server->cert}, ""},
      {"nobody listening", {"127.0.0.1:1", 1234, kKey, server->cert}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Use(c.settings);
    server->Answer([&](const std::string&) { return c.answer; });
    // Old log lines go and the flag is set to false, so that the log and the flag must both come
    // from this case.
    logs.lines.clear();
    check->IsGirlNameOk = false;
    girl->SetText(girl->text + "b");
    t.Frames(1);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(check->IsGirlNameOk);
    EXPECT_TRUE(check->IsCanSend());
    EXPECT_TRUE(logs.Has("Http 请求失败"));
    EXPECT_TRUE(logs.Has("女生名字OK"));
  }
}

TEST_F(NameCheckTest, APendingCheckNeverHoldsUpLeaving) {
  std::atomic<bool> release = false;
  server->Answer([&](const std::string&) {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return Verdict(1, "***");
  });
  boy->SetText("Ann");
  t.Frames(1);
  auto start = std::chrono::steady_clock::now();
  t.app.Destroy(check->object());
  t.Frames(1);
  // The answer is still held at this point, so staying below 200 ms shows that destroying the
  // controller does not wait for it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  release = true;
}

TEST(NameCheckBody, TextThatIsNotUtf8IsRepaired) {
  // The byte 0xFF cannot occur in UTF-8 and becomes one U+FFFD, with the letters around it kept.
  // The literal is split because "\xffb" would be read as one longer hex escape.
  auto body = nlohmann::json::parse(ModerationBody("t", 1, 2,
                                                   "a\xff"
                                                   "b"));
  EXPECT_EQ(body["busi_data_"]["text_list_"][0]["text_"], "a\uFFFDb");
}

}  // namespace
}  // namespace sg
