/*
 * Checks that the wrappers for the core library, its log, remote config and traces reach their
 * native entries with the right arguments, and that HttpDns finds and calls its service on the
 * phone host. The core tests seed and read the library through its side door, where taking the
 * calls empties the record. The HttpDns tests build up the host piece by piece: a player class,
 * its current activity, then the service class, which Init looks for in that order.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "engine/native/phone_host.h"
#include "online/telemetry/http_dns.h"
#include "online/telemetry/nimbara_core.h"
#include "online/telemetry/remote_config.h"
#include "telemetry_fixture.h"

namespace sg::telemetry {
namespace {

using nlohmann::json;

json Door(const json& request) {
  return test::Door("nimbaracore", "standin_nimbaracore_side_door", request);
}
json Calls() { return Door({{"take_calls", true}})["calls"]; }

class CoreTest : public test::TelemetryTest {
 protected:
  void SetUp() override {
    TelemetryTest::SetUp();
    Door({{"reset", true}});
  }
};

struct Case {
  std::function<void()> call;
  const char* entry;
  json args;
};

TEST_F(CoreTest, EveryWrapperReachesItsEntryWithItsArgumentsInOrder) {
  auto& core = NimbaraCore::Instance();
  auto& config = RemoteConfig::Instance();
  auto& trace = TraceService::Instance();
  // The value of big exceeds 32 bits, so a cut on the way through GetLong would show. The doubles
  // 1.5 and 0.25 are exact in binary, which lets them be compared directly.
  Door({{"config", {{"lives", 3}, {"big", 9'000'000'000}, {"night", true}, {"speed", 1.5}}}});
  // Initialize comes first and the call that releases the library's instance last. A missing key
  // gives the fallback, but lives, a number read as a string, gives an empty string and not x. The
  // ftp address is still handed to the library, and the wrapper returns false for it.
  const std::vector<Case> cases = {
      {[&] { EXPECT_EQ(core.Initialize(), 0); }, "nimbaracore_init", {nullptr, "i:0"}},
      {[&] { core.SetLogLevel(2); }, "nimbaracore_setLogLevel", {"i:2"}},
      {[&] { EXPECT_TRUE(core.SetRemoteConfigUrl("https://cfg")); },
       "nimbaracore_configure_seturl",
       {"s:https://cfg"}},
      {[&] { EXPECT_FALSE(core.SetRemoteConfigUrl("ftp://cfg")); },
       "nimbaracore_configure_seturl",
       {"s:ftp://cfg"}},
      {[] { NimbaraSDKLog::Instance().SetLogLevel(SDKName::Quorra, ALogPriority::Event); },
       "NimbaraSDKLog_setLogLevel",
       {"s:Quorra", "i:3"}},
      {[] { NimbaraSDKLog::Instance().SetAllLogLevel(ALogPriority::None); },
       "NimbaraSDKLog_setAllLogLevel",
       {"i:5"}},
      {[&] { EXPECT_EQ(config.GetInt("lives", 1), 3); },
       "rivo_remoteconfig_GetInt",
       {"s:lives", "i:1"}},
      {[&] { EXPECT_EQ(config.GetInt("missing", 7), 7); },
       "rivo_remoteconfig_GetInt",
       {"s:missing", "i:7"}},
      {[&] { EXPECT_EQ(config.GetLong("big", 0), 9'000'000'000); },
       "rivo_remoteconfig_GetLong",
       {"s:big", "i:0"}},
      {[&] { EXPECT_TRUE(config.GetBool("night", false)); },
       "rivo_remoteconfig_GetBool",
       {"s:night", "i:0"}},
      {[&] { EXPECT_EQ(config.GetDouble("speed", 0.25), 1.5); },
       "rivo_remoteconfig_GetDouble",
       {"s:speed", "d:0.25"}},
      {[&] { EXPECT_EQ(config.GetString("missing", "fallback"), "fallback"); },
       "rivo_remoteconfig_GetString",
       {"s:missing", "i:1280", "s:fallback"}},
      {[&] { EXPECT_EQ(config.GetString("lives", "x"), ""); },
       "rivo_remoteconfig_GetString",
       {"s:lives", "i:1280", "s:x"}},
      {[&] { EXPECT_EQ(trace.CreateContext("root", 2), "root/2"); },
       "rivo_trace_CreateContext",
       {"s:root", "i:2", "i:128"}},
      {[&] { trace.SpanStart("c", "load", "game", "cdn"); },
       "rivo_trace_SpanStart",
       {"s:c", "s:load", "s:game", "s:cdn"}},
      {[&] { trace.SpanFlush("c", "k", "v"); }, "rivo_trace_SpanFlush", {"s:c", "s:k", "s:v"}},
      {[&] { trace.SpanFinish("c", 4, "late"); },
       "rivo_trace_SpanFinish",
       {"s:c", "i:4", "s:late"}},
      {[&] { EXPECT_TRUE(core.ClearRemoteConfigCache()); }, "nimbaracore_configure_clear",
       json::array()},
      {[&] { core.OnApplicationQuit(); }, "nimbaracore_releaseInstance", json::array()},
  };
  // Discards what fetching the instances may have recorded, such as RemoteConfig registering its
  // refresh notice, so the first case starts from an empty record.
  Calls();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    c.call();
    json calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["entry"], c.entry);
    EXPECT_EQ(calls[0]["args"], c.args);
  }
  EXPECT_TRUE(logs.Has("NimbaraCore OnApplicationQuit"));
  EXPECT_NE(trace.GetTraceId(), trace.GetTraceId());
  EXPECT_EQ(trace.CreateContext("", 1), "/1");
}

TEST_F(CoreTest, LongTextsAreCutToTheirBuffers) {
  Door({{"config", {{"motd", std::string(2000, 'm')}}}});
  // The buffer passed to the library holds 1280 bytes and the last is the terminator, which leaves
  // 1279 of the 2000 characters.
  EXPECT_EQ(RemoteConfig::Instance().GetString("motd", ""), std::string(1279, 'm'));
}

TEST_F(CoreTest, RefreshedKeysReachTheSubscribersFromTheLibrarysThread) {
  RemoteConfig::Instance();  // registers the notice
  // Atomic because the handler runs on the library's thread. The checks read heard and keys right
  // after Door returns, so they rely on the refresh having been delivered by then.
  std::atomic<int> heard{0};
  std::string keys;
  int id = RemoteConfig::RemoteConfigRefreshedEvent.Subscribe([&](const std::string& k) {
    keys = k;
    ++heard;
  });
  EXPECT_TRUE(Door({{"refresh", "lives,speed"}})["announced"].get<bool>());
  RemoteConfig::RemoteConfigRefreshedEvent.Unsubscribe(id);
  // The count stays at 1, yet this refresh is logged: the library's notice remains registered and
  // only the subscriber is gone.
  Door({{"refresh", "again"}});
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(keys, "lives,speed");
  EXPECT_TRUE(logs.Has("OnConfigureRefreshed KeyList : lives,speed"));
  EXPECT_TRUE(logs.Has("OnConfigureRefreshed KeyList : again"));
}

TEST_F(CoreTest, WithoutTheLibraryACallFails) {
  // The folder setting outlives the test, so it is put back below. EXPECT_THROW lets the test go
  // on to that line even when the expectation fails.
  NativeLibrary::SetFolder(dir / "none");
  EXPECT_THROW(NimbaraCore::Instance().Initialize(), std::runtime_error);
  NativeLibrary::SetFolder(SG_NATIVE_DIR);
}

// A phone host whose worker threads cannot attach.
class NoAttachHost : public DesktopPhoneHost {
 public:
  int AttachCurrentThread() override { return -1; }
};

class HttpDnsTest : public test::TelemetryTest {
 protected:
  std::shared_ptr<DesktopPhoneHost> host = std::make_shared<DesktopPhoneHost>();
  std::vector<std::string> calls;
  std::mutex mutex;
  // Holds -1 until getAddrByName runs, so a call that did not happen cannot pass for one with 0
  // attached threads.
  std::atomic<int> attachedDuringCall{-1};

  void SetUp() override {
    TelemetryTest::SetUp();
    SetPhoneHost(host);
    HttpDns::ResetForTests();
  }
  void TearDown() override {
    SetPhoneHost(nullptr);
    HttpDns::ResetForTests();
    TelemetryTest::TearDown();
  }
  // The flag chooses between a real activity and a field that exists but holds null, which Init
  // reports differently from a missing player class. The activity comes from a second host, so the
  // host under test gains just the player class.
  void DefinePlayer(bool withActivity) {
    DesktopPhoneHost::ClassDef activity;
    auto activityClass = std::make_shared<DesktopPhoneHost>();
    activityClass->Define("Activity", {});
    DesktopPhoneHost::ClassDef player;
    player.staticFields["currentActivity"] =
        withActivity ? HostValue(activityClass->New("Activity", {})) : HostValue();
    host->Define(kEnginePlayerClass, player);
  }
  // The getAddrByName handler keeps a reference to the given host and asks for its attached count
  // during the call, so that host must outlive the handler's use.
  void DefineService(DesktopPhoneHost& on) {
    DesktopPhoneHost::ClassDef service;
    auto note = [this](std::string text) {
      std::lock_guard lock(mutex);
      calls.push_back(std::move(text));
    };
    service.methods["init"] = [note](const HostArgs& a) {
      auto& activity = std::get<std::shared_ptr<HostObject>>(a.at(0));
      note("init " + activity->className() + " " + std::get<std::string>(a.at(1)) + " " +
           (std::get<bool>(a.at(2)) ? "true" : "false") + " " +
           std::to_string(std::get<int32_t>(a.at(3))));
      return HostValue();
    };
    service.methods["setOpenId"] = [note](const HostArgs& a) {
      note("setOpenId " + std::get<std::string>(a.at(0)));
      return HostValue(true);
    };
    service.methods["getAddrByName"] = [this, &on](const HostArgs& a) {
      attachedDuringCall = on.attached();
      return HostValue("10.0.0.1;" + std::get<std::string>(a.at(0)));
    };
    on.Define(HttpDns::ServiceClass, service);
  }
};

TEST_F(HttpDnsTest, EachMissingPieceIsNamedAndEndsTheStart) {
  // Init stops at the first missing piece and logs it as an error instead of throwing. It can be
  // called again once the piece is there, so three calls walk through three different failures.
  HttpDns::Init("app", true, 5);
  EXPECT_TRUE(logs.Has("HttpDns Init: no player class", LogLevel::Error));
  DefinePlayer(false);
  HttpDns::Init("app", true, 5);
  EXPECT_TRUE(logs.Has("currentActivityObj == null", LogLevel::Error));
  DefinePlayer(true);
  HttpDns::Init("app", true, 5);
  EXPECT_TRUE(logs.Has("mHttpDnsObj == null", LogLevel::Error));
  EXPECT_FALSE(HttpDns::SetOpenId("open"));
  EXPECT_EQ(HttpDns::GetAddrByName("example.org"), std::nullopt);
}

TEST_F(HttpDnsTest, AStartedServiceResolvesOnAnyThreadAttachingWorkersForTheCall) {
  DefinePlayer(true);
  DefineService(*host);
  HttpDnsService service;
  service.Init("app", true, 5);
  EXPECT_TRUE(service.SetOpenId("open"));
  EXPECT_EQ(calls, (std::vector<std::string>{"init Activity app true 5", "setOpenId open"}));

  EXPECT_EQ(service.GetAddrByName("example.org"), "10.0.0.1;example.org");
  EXPECT_EQ(attachedDuringCall, 0);  // the main thread is the host's already
  // join() ends the worker before fromWorker is read, so no lock is needed. The attached count is
  // 1 during the call and 0 afterwards: the worker is attached for the lookup and detached again.
  std::optional<std::string> fromWorker;
  std::thread([&] { fromWorker = service.GetAddrByName("example.net"); }).join();
  EXPECT_EQ(fromWorker, "10.0.0.1;example.net");
  EXPECT_EQ(attachedDuringCall, 1);
  EXPECT_EQ(host->attached(), 0);

  // When the worker cannot attach, the lookup gives no value. fromWorker still held the previous
  // answer, so finding it empty shows that this call returned and overwrote it.
  auto refusing = std::make_shared<NoAttachHost>();
  SetPhoneHost(refusing);
  std::thread([&] { fromWorker = service.GetAddrByName("example.com"); }).join();
  EXPECT_EQ(fromWorker, std::nullopt);
}

}  // namespace
}  // namespace sg::telemetry
