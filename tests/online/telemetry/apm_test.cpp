/*
 * Drives ApmAgent against two recorders and compares what reached them: the native library, whose
 * calls are read through its side door, and a desktop phone host, whose agent class notes method
 * calls as text lines. Calls() and TakeHostCalls() empty their record as they read it, so a test
 * discards earlier entries before the step it wants to look at. Host operations need DefineAgent()
 * and then InitContext(), while native value posts work without either. The agent's state outlives
 * a test, so SetUp and TearDown both reset it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/native/phone_host.h"
#include "engine/render/render_plugin.h"
#include "engine/test_app.h"
#include "online/telemetry/apm_agent.h"
#include "online/telemetry/apm_frame_processor.h"
#include "telemetry_fixture.h"

namespace sg::telemetry {
namespace {

using nlohmann::json;

json Door(const json& request) { return test::Door("apm", "standin_apm_side_door", request); }
json Calls() { return Door({{"take_calls", true}})["calls"]; }
std::vector<std::string> Entries(const json& calls) {
  std::vector<std::string> names;
  for (auto& c : calls) names.push_back(c["entry"]);
  return names;
}

// A boxed value as text, to compare host calls in one line.
std::string Shown(const HostValue& v) {
  // The L suffix tells a 64-bit argument from a 32-bit one, and quotes tell a string from a
  // number, so a wrong boxed type fails the comparison even when the value is right. An object
  // shows as its class name, such as <Activity>.
  struct {
    std::string operator()(std::monostate) { return "null"; }
    std::string operator()(bool b) { return b ? "true" : "false"; }
    std::string operator()(int32_t i) { return std::to_string(i); }
    std::string operator()(int64_t l) { return std::to_string(l) + "L"; }
    std::string operator()(float f) { return std::to_string(f); }
    std::string operator()(const std::string& s) { return '"' + s + '"'; }
    std::string operator()(const std::shared_ptr<HostObject>& o) {
      return o ? "<" + o->className() + ">" : "null";
    }
  } show;
  return std::visit(show, v);
}

class ApmTest : public test::TelemetryTest {
 protected:
  test::TestApp t;
  std::shared_ptr<DesktopPhoneHost> host = std::make_shared<DesktopPhoneHost>();
  std::shared_ptr<DesktopRenderPlugin> gpu = std::make_shared<DesktopRenderPlugin>();
  // Guards hostCalls, since host methods can also run on the worker of CheckDeviceClassAsync.
  std::mutex mutex;
  std::vector<std::string> hostCalls;  // "method(arg, arg)"

  void SetUp() override {
    TelemetryTest::SetUp();
    Door({{"reset", true}});
    SetPhoneHost(host);
    SetRenderPlugin(gpu);
    ApmAgent::ResetForTests();
    DesktopPhoneHost::ClassDef activity;
    // Activity has to be defined before New can make the object that currentActivity holds. The
    // agent class is left out, so a test without DefineAgent() sees a phone that lacks it.
    host->Define("Activity", activity);
    DesktopPhoneHost::ClassDef player;
    player.staticFields["currentActivity"] = HostValue(host->New("Activity", {}));
    host->Define(kEnginePlayerClass, player);
  }
  // Resets the agent while the host and render plugin are still installed, then removes both, so
  // that none of them carries over into the next test.
  void TearDown() override {
    ApmAgent::ResetForTests();
    SetPhoneHost(nullptr);
    SetRenderPlugin(nullptr);
    TelemetryTest::TearDown();
  }
  void Note(const std::string& method, const HostArgs& args) {
    std::string line = method + "(";
    for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + Shown(args[i]);
    std::lock_guard lock(mutex);
    hostCalls.push_back(line + ")");
  }
  // The agent class, answering every method by noting it; a few answer with a value.
  void DefineAgent() {
    DesktopPhoneHost::ClassDef agent;
    // Methods are found by these strings, so a name has to match what ApmAgent asks for letter by
    // letter.
    for (const char* m :
         {"setEngineMetaInfo", "initContext",    "syncServerTime",     "disableDomCDNDomain",
          "setOpenId",         "setVersionIden", "markLevelLoad",      "markLevelLoadCompleted",
          "saveGpuInfo",       "markLevelFin",   "beginExtTag",        "endExtTag",
          "beginTag",          "endTag",         "postEvent",          "beignExclude",
          "endExclude",        "setQulaity",     "setTargetFramerate", "setDefinedDeviceClass",
          "postNetLatency",    "postStepEvent"})
      agent.methods[m] = [this, m](const HostArgs& a) {
        Note(m, a);
        return HostValue();
      };
    agent.methods["getSDKVersion"] = [](const HostArgs&) { return HostValue("7.1"); };
    agent.methods["getApmInfo"] = [this](const HostArgs& a) {
      Note("getApmInfo", a);
      return HostValue(int32_t{300});
    };
    // Different answers tell the two paths apart: the direct check gets 2, while the Sync method
    // behind the asynchronous check gets the number of attached threads.
    agent.methods["checkDCLSByQcc"] = [this](const HostArgs& a) {
      Note("checkDCLSByQcc", a);
      return HostValue(int32_t{2});
    };
    agent.methods["checkDCLSByQccSync"] = [this](const HostArgs& a) {
      Note("checkDCLSByQccSync", a);
      return HostValue(int32_t{host->attached()});  // answers how many threads are attached
    };
    // A static method, because MarkStartUpFinish calls it on the class and works before
    // InitContext has made an agent object.
    agent.staticMethods["startUpFinish"] = [this](const HostArgs& a) {
      Note("startUpFinish", a);
      return HostValue();
    };
    host->Define(ApmAgent::AgentClass, agent);
  }
  std::vector<std::string> TakeHostCalls() {
    std::lock_guard lock(mutex);
    return std::exchange(hostCalls, {});
  }
  // Counts the frame processors among the persistent root objects: a successful InitContext adds
  // one, a refused one adds none.
  int Processors() {
    int n = 0;
    for (auto& o : t.app.persistent().roots())
      if (o->Get<ApmFrameProcessor>()) ++n;
    return n;
  }
};

TEST_F(ApmTest, BeforeTheAgentHostCallsGiveTheirDefaultsAndNativePostsGoThrough) {
  EXPECT_EQ(ApmAgent::InitContext("app", false), -2);  // no agent class on this host
  EXPECT_EQ(ApmAgent::GetSDKVersion(), "error");
  EXPECT_EQ(ApmAgent::CheckDeviceClass("d"), -2);
  EXPECT_EQ(ApmAgent::GetApmInfo(ApmInfoType::CpuTemperature, true), -1);
  ApmAgent::MarkLoadlevel("level1");
  EXPECT_TRUE(ApmAgent::IsInLevelState());
  ApmAgent::MarkLevelFin();
  EXPECT_FALSE(ApmAgent::IsInLevelState());
  ApmAgent::CheckDeviceClassAsync("d", [](int32_t) { ADD_FAILURE() << "no agent, no answer"; });
  ApmAgent::PostFrame();
  ApmAgent::PostCpuTime(1, 2);  // outside the level state
  // The level marks, the frame and the CPU time did not reach the library, whereas the value posts
  // below do.
  EXPECT_TRUE(Calls().empty());

  struct Case {
    std::function<void()> call;
    const char* entry;
    json args;
  };
  // For ints and floats the leading number carries type and count: 1 to 3 for one to three ints, 4
  // to 6 for one to three floats. Unused places are filled with zero, so PostValueF with 1 and 2
  // sends 5, then 1.0, 2.0 and 0.0. The recorder prefixes these arguments with their type: i, f or
  // s.
  const std::vector<Case> cases = {
      {[] { ApmAgent::PostValueF("c", "k", 1.5f); },
       "vexaNativePostVFloat",
       {"i:4", "s:c", "s:k", "f:1.5", "f:0.0", "f:0.0"}},
      {[] { ApmAgent::PostValueF("c", "k", 1, 2); },
       "vexaNativePostVFloat",
       {"i:5", "s:c", "s:k", "f:1.0", "f:2.0", "f:0.0"}},
      {[] { ApmAgent::PostValueF("c", "k", 1, 2, 3); },
       "vexaNativePostVFloat",
       {"i:6", "s:c", "s:k", "f:1.0", "f:2.0", "f:3.0"}},
      {[] { ApmAgent::PostValueI("c", "k", 7); },
       "vexaNativePostVInt",
       {"i:1", "s:c", "s:k", "i:7", "i:0", "i:0"}},
      {[] { ApmAgent::PostValueI("c", "k", 7, 8); },
       "vexaNativePostVInt",
       {"i:2", "s:c", "s:k", "i:7", "i:8", "i:0"}},
      {[] { ApmAgent::PostValueI("c", "k", 7, 8, 9); },
       "vexaNativePostVInt",
       {"i:3", "s:c", "s:k", "i:7", "i:8", "i:9"}},
      {[] { ApmAgent::PostValueS("c", "k", "v"); }, "vexaNativePostV1S", {"s:c", "s:k", "s:v"}},
      {[] { ApmAgent::PostValueCoordinate("c", "k", 1, 2, 3, 4, 5, 6); },
       "vexaNativePostValueCoordinate",
       {"s:c", "s:k", "f:1.0", "f:2.0", "f:3.0", "f:4.0", "f:5.0", "f:6.0"}},
      {[] { ApmAgent::BeginTupleWrap("t"); }, "vexaNativeBeginTupleWrap", {"s:t"}},
      {[] { ApmAgent::EndTupleWrap(); }, "vexaNativeEndTupleWrap", json::array()},
      {[] { EXPECT_TRUE(ApmAgent::SetPostValueQueueLength(64)); },
       "vexaNativeSetPostValueQueueLength",
       {"i:64"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    c.call();
    json calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["entry"], c.entry);
    EXPECT_EQ(calls[0]["args"], c.args);
  }
  DefineAgent();
  ApmAgent::MarkStartUpFinish();  // the host class's own, agent or not
  EXPECT_EQ(TakeHostCalls(), std::vector<std::string>{"startUpFinish()"});
}

TEST_F(ApmTest, InitContextStartsOnceAndHostOperationsReachTheAgent) {
  DefineAgent();
  // CheckDeviceClass below takes one argument and adds the vendor and device name from here, and
  // MarkLevelFin sends the device name on to saveGpuInfo.
  gpu->info = {"Vend", "GPU-9", "ES 3.2", kGraphicsOpenGLES3, 2048, true, 4, "engine-1"};
  ApmAgent::EnableDebugMode();
  EXPECT_EQ(ApmAgent::InitContext("app-7", false), 0);
  EXPECT_EQ(TakeHostCalls(),
            (std::vector<std::string>{
                R"(setEngineMetaInfo(1, "engine-1", 11, "Vend", "GPU-9", "ES 3.2", 2048, 1, 4, 1))",
                R"(initContext(<Activity>, "app-7", "corvo", true))"}));
  // The second call finds the agent already made and returns -1 without adding another processor.
  EXPECT_EQ(ApmAgent::InitContext("app-7", false), -1);
  EXPECT_EQ(Processors(), 1);

  struct Case {
    std::function<void()> call;
    const char* line;
  };
  // One call must give exactly one host line. 4,000,000,000 does not fit a signed 32-bit int, so
  // the server time crosses as a 64-bit value with the L suffix. Enums cross as numbers, such as 1
  // for StreamStatus::Failed. The level marked here stays in force until MarkLevelFin after the
  // loop.
  const std::vector<Case> cases = {
      {[] { ApmAgent::SyncServerTime(4'000'000'000u); }, "syncServerTime(4000000000L)"},
      {[] { ApmAgent::DisableDomCDNDomain(); }, "disableDomCDNDomain()"},
      {[] { ApmAgent::SetOpenId("o"); }, R"(setOpenId("o"))"},
      {[] { ApmAgent::SetVersionIden("1.2"); }, R"(setVersionIden("1.2"))"},
      {[] { ApmAgent::MarkLoadlevel("level4-1"); }, R"(markLevelLoad("level4-1"))"},
      {[] { ApmAgent::MarkLoadlevelCompleted(); }, "markLevelLoadCompleted()"},
      {[] { ApmAgent::BeginExtTag("a"); }, R"(beginExtTag("a"))"},
      {[] { ApmAgent::EndExtTag("a"); }, R"(endExtTag("a"))"},
      {[] { ApmAgent::BeginTag("b"); }, R"(beginTag("b"))"},
      {[] { ApmAgent::EndTag(); }, "endTag()"},
      {[] { ApmAgent::PostEvent(3, "v"); }, R"(postEvent(3, "v"))"},
      {[] { EXPECT_EQ(ApmAgent::CheckDeviceClass("dom"), 2); },
       R"(checkDCLSByQcc("dom", "Vend", "GPU-9"))"},
      {[] { ApmAgent::BeginExclude(); }, "beignExclude()"},
      {[] { ApmAgent::EndExclude(); }, "endExclude()"},
      {[] { ApmAgent::SetQuality(2); }, "setQulaity(2)"},
      {[] { ApmAgent::SetTargetFrameRate(60); }, "setTargetFramerate(60)"},
      {[] { ApmAgent::SetCustomizedDeviceClass(3); }, "setDefinedDeviceClass(3)"},
      {[] { ApmAgent::UpdateNetLatency(40); }, "postNetLatency(40)"},
      {[] { EXPECT_EQ(ApmAgent::GetApmInfo(ApmInfoType::Pss, false), 300); },
       "getApmInfo(1, false)"},
      {[] { ApmAgent::PostStepEvent("boot", 5, StreamStatus::Failed, 9, "m", "x", true, false); },
       R"(postStepEvent("boot", 5, 1, 9, "m", "x", true, false))"},
  };
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(TakeHostCalls(), std::vector<std::string>{c.line});
  }
  // The level's end tells the host which device drew it.
  ApmAgent::MarkLevelFin();
  EXPECT_EQ(TakeHostCalls(),
            (std::vector<std::string>{R"(saveGpuInfo("GPU-9"))", "markLevelFin()"}));
  // The CPU temperature comes from the native side, never from the host.
  Calls();
  // The host's getApmInfo would have answered 300, so 41 shows that the library was asked.
  EXPECT_EQ(ApmAgent::GetApmInfo(ApmInfoType::CpuTemperature, true), 41);
  EXPECT_EQ(Calls()[0]["args"], json({"i:1"}));
  EXPECT_TRUE(TakeHostCalls().empty());
  EXPECT_EQ(ApmAgent::GetSDKVersion(), "7.1");
}

TEST_F(ApmTest, WithoutAnActivityTheAgentStaysButNothingRuns) {
  DefineAgent();
  host->Define(kEnginePlayerClass, {});  // no current activity
  // A player class without the currentActivity field makes the call throw; a field that holds null
  // gives -3, as seen after the reset. Either way the agent has been made by then, so the next
  // call returns -1 although nothing was started.
  EXPECT_THROW(ApmAgent::InitContext("app", false), std::runtime_error);
  DesktopPhoneHost::ClassDef player;
  player.staticFields["currentActivity"] = HostValue();
  host->Define(kEnginePlayerClass, player);
  EXPECT_EQ(ApmAgent::InitContext("app", false), -1);  // made by the first try
  ApmAgent::ResetForTests();
  EXPECT_EQ(ApmAgent::InitContext("app", false), -3);
  EXPECT_EQ(ApmAgent::InitContext("app", false), -1);
  EXPECT_EQ(Processors(), 0);
  // Not even setEngineMetaInfo was sent, so a missing activity ends the start before the agent is
  // told anything.
  EXPECT_TRUE(TakeHostCalls().empty());
}

// Posts from a component that takes its step before the processor's.
struct EarlyPoster : Component {
  static void Describe(Schema<EarlyPoster>&) {}
  // The post marks ordinary component work in the library's record, so its order against the
  // processor's posts can be read off.
  void Update() override { ApmAgent::PostValueS("order", "early", ""); }
};

TEST_F(ApmTest, EachFrameThePostsComeAfterEveryOtherComponentsWork) {
  DefineAgent();
  Door({{"cpu_flag", 1}, {"gpu_flag", 1}});
  ASSERT_EQ(ApmAgent::InitContext("app", false), 0);
  t.app.CreateObject("Poster").Add<EarlyPoster>();
  ApmAgent::MarkLoadlevel("level");
  t.host.now = 9.0;
  t.Frames(1);  // starts the processor; its end of frame stamps 9.0
  t.host.now = 10.0;
  t.Frames(1, 0.0169);  // stamps 10.0 at its end
  Calls();
  t.host.now = 10.0123;
  t.Frames(1, 0.0169);
  json calls = Calls();
  EXPECT_EQ(Entries(calls), (std::vector<std::string>{
                                "vexaNativePostV1S", "vexaNativePostFrame", "vexaNativePostCpuTime",
                                "vexaNativeGetCpuAffinity", "StartTiming", "EndTiming"}));
  // The frame time is cut to whole milliseconds, 16.9 to 16. CPU time runs from the stamp at the
  // end of the previous frame, in tenths of a millisecond: 10.0123 minus 10.0 is 12.3 ms, sent as
  // 123 together with the frame number.
  EXPECT_EQ(calls[1]["args"], json({"i:16"}));
  EXPECT_EQ(calls[2]["args"], json({"i:123", "i:" + std::to_string(t.app.clock().frameCount)}));

  // Out of the level no CPU time, timing event or pause state is posted.
  ApmAgent::MarkLevelFin();
  // This pause falls outside a level and leaves no entry in the record compared below.
  t.app.NotifyPause(true);
  t.Frames(1);
  EXPECT_EQ(Entries(Calls()), (std::vector<std::string>{"vexaNativePostV1S", "vexaNativePostFrame",
                                                        "vexaNativeGetCpuAffinity"}));
  // Inside a level both notices are posted at once, with no frame in between: 1 for pausing, 0 for
  // resuming.
  ApmAgent::MarkLoadlevel("level");
  t.app.NotifyPause(true);
  t.app.NotifyPause(false);
  json pauses = Calls();
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_EQ(pauses[0]["args"], json({"i:1"}));
  EXPECT_EQ(pauses[1]["args"], json({"i:0"}));
}

TEST_F(ApmTest, BeyondOpenGlEs3OnlyTheFrameTimeIsPosted) {
  DefineAgent();
  Door({{"cpu_flag", 1}, {"gpu_flag", 1}});
  // The level is on and both flags are set, as in the frame order test, so the missing CPU time
  // and timing entries come from the device type.
  gpu->info.deviceType = kGraphicsOpenGLES2;
  ASSERT_EQ(ApmAgent::InitContext("app", false), 0);
  ApmAgent::MarkLoadlevel("level");
  t.Frames(2);
  json calls = Calls();
  EXPECT_EQ(Entries(calls),
            (std::vector<std::string>{"vexaNativePostFrame", "vexaNativeGetCpuAffinity",
                                      "vexaNativePostFrame", "vexaNativeGetCpuAffinity"}));
  ApmFrameProcessor* processor = nullptr;
  for (auto& o : t.app.persistent().roots())
    if (auto* p = o->Get<ApmFrameProcessor>()) processor = p;
  ASSERT_TRUE(processor);
  EXPECT_FALSE(processor->isOpenglES3);
  EXPECT_FALSE(processor->commandBufferStart);
  EXPECT_FALSE(processor->isCpuTimeEnabled);
}

TEST_F(ApmTest, HostLogMessagesSplitIntoACodeAndAText) {
  std::vector<std::tuple<int32_t, std::string, std::string>> heard;
  ApmAgent::SetOnLogObserver([&](int32_t code, const std::string& msg, const std::string& ext) {
    heard.emplace_back(code, msg, ext);
  });
  // The callback object exists although neither DefineAgent nor InitContext ran in this test.
  Object* callback = t.app.Find(ApmAgent::CallbackObjectName);
  ASSERT_TRUE(callback);
  struct Case {
    const char* text;
    std::optional<std::tuple<int32_t, std::string, std::string>> raised;
  };
  // The text is split at underscores and empty parts do not count, so 7__late has two parts. Two
  // parts raise the observer, with the code read behind the [APM] tag, or 0 when the first part is
  // no number, as with abc. Three parts, as in a_b_c, raise nothing but are still logged.
  for (const Case& c :
       {Case{"[APM]101_timeout", {{101, "", "timeout"}}}, Case{"abc_x", {{0, "", "x"}}},
        Case{"a_b_c", std::nullopt}, Case{"7__late", {{7, "", "late"}}}}) {
    SCOPED_TRACE(c.text);
    heard.clear();
    EXPECT_TRUE(SendMessage(*callback, "VexaOnLog", {Value(std::string(c.text))}));
    EXPECT_TRUE(logs.Has(std::string("logString: ") + c.text));
    if (c.raised) {
      ASSERT_EQ(heard.size(), 1u);
      EXPECT_EQ(heard[0], *c.raised);
    } else {
      EXPECT_TRUE(heard.empty());
    }
  }
  std::string quality;
  ApmAgent::SetOnSetQualityObserver([&](const std::string& q) { quality = q; });
  SendMessage(*callback, "VexaOnSetQuality", {Value(std::string("high"))});
  EXPECT_EQ(quality, "high");
  EXPECT_TRUE(logs.Has("apmlog callee in ApmAgent::OnQualityNotify high"));
}

TEST_F(ApmTest, TheAsynchronousDeviceCheckAnswersOnAnAttachedWorker) {
  DefineAgent();
  ASSERT_EQ(ApmAgent::InitContext("app", false), 0);
  std::mutex m;
  std::condition_variable done;
  std::optional<int32_t> answer;
  std::thread::id on;
  // Runs on the worker. Both values are written and the notice is given under the lock, so the
  // waiting test sees them together.
  ApmAgent::CheckDeviceClassAsync("dom", [&](int32_t deviceClass) {
    std::lock_guard lock(m);
    answer = deviceClass;
    on = std::this_thread::get_id();
    done.notify_all();
  });
  std::unique_lock lock(m);
  // The predicate covers an answer that arrived before the wait began, and the time limit turns a
  // missing answer into a failure instead of a hang.
  ASSERT_TRUE(done.wait_for(lock, std::chrono::seconds(10), [&] { return answer.has_value(); }));
  EXPECT_EQ(answer, 1);  // one thread attached while the host answered
  EXPECT_NE(on, std::this_thread::get_id());
}

}  // namespace
}  // namespace sg::telemetry
