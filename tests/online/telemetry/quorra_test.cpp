#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "online/telemetry/quorra.h"
#include "telemetry_fixture.h"

namespace sg::telemetry {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

json Door(const json& request) { return test::Door("Quorra", "standin_quorra_side_door", request); }
// Taking the record also empties it, so the next call sees only what arrived in between.
json Calls() { return Door({{"take_calls", true}})["calls"]; }

// The poller's pauses, passed one by one when the test says so: no test waits for a second.
class SteppedPauses {
 public:
  void Pause(std::chrono::milliseconds) {
    std::unique_lock lock(mutex_);
    // Counted before the wait, so WaitMade(n) returns while the poller is still held inside its
    // nth pause.
    ++made_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return open_ || allowed_ > 0; });
    // A permit is used up by one pause; once open, pauses pass without spending any.
    if (!open_) --allowed_;
  }
  void Let(int n) {
    std::lock_guard lock(mutex_);
    // Permits add up, so one given before the poller reaches its pause is not lost.
    allowed_ += n;
    changed_.notify_all();
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  bool WaitMade(int n) {
    std::unique_lock lock(mutex_);
    // The count runs from the start of the test, not from this call. After ten seconds it gives up
    // with false, so a stuck poller fails the test instead of hanging it.
    return changed_.wait_for(lock, 10s, [&] { return made_ >= n; });
  }
  int made() {
    std::lock_guard lock(mutex_);
    return made_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int made_ = 0, allowed_ = 0;
  bool open_ = false;
};

// Keeps what it was told, from whichever thread.
struct Observer : IQuorraObserver {
  std::mutex mutex;
  std::vector<std::tuple<int32_t, std::string, std::string, int32_t>> results;
  // The thread of the latest result only; each notification overwrites it.
  std::thread::id thread;
  void OnFileNotify(int32_t srcID, const std::string& eventName, const std::string& fileName,
                    int32_t result) override {
    std::lock_guard lock(mutex);
    results.emplace_back(srcID, eventName, fileName, result);
    thread = std::this_thread::get_id();
  }
  size_t Count() {
    std::lock_guard lock(mutex);
    return results.size();
  }
};

class QuorraTest : public test::TelemetryTest {
 protected:
  QuorraOberverManager& manager = QuorraOberverManager::GetInstance();
  Quorra& quorra = static_cast<Quorra&>(IQuorra::Instance());
  // Shared with the hook installed in SetUp, so the gate lives as long as the manager can still
  // call it.
  std::shared_ptr<SteppedPauses> pauses = std::make_shared<SteppedPauses>();

  void SetUp() override {
    TelemetryTest::SetUp();
    Door({{"reset", true}});
    ASSERT_FALSE(manager.IsRunning());
    // Must be in place before the first upload or Add, since either starts the polling thread.
    manager.SetPauseForTests([p = pauses](std::chrono::milliseconds d) { p->Pause(d); });
  }
  void TearDown() override {
    // The order matters: a poller held in a pause could not end, so the gate opens first, and the
    // hook is taken away only when no thread can be using it.
    pauses->Open();
    EXPECT_TRUE(ThreadEnds());
    manager.SetPauseForTests(nullptr);
    TelemetryTest::TearDown();
  }
  // Bounded: the thread's remaining polls pass at once once the pauses are open.
  bool ThreadEnds() {
    auto until = std::chrono::steady_clock::now() + 10s;
    while (manager.IsRunning())
      if (std::chrono::steady_clock::now() > until) return false;
    return true;
  }
  // Passes the poller's pauses one at a time until the observer has heard n results: a result
  // the library queued is fetched before the next pause after it.
  bool PollUntil(Observer& observer, size_t n) {
    for (int i = 0; i < 100 && observer.Count() < n; ++i) {
      // Read before the permit is given: with 3 pauses made, the wait is for the 4th. Read
      // afterwards, it might already be 4 and the wait would be for a pause that is not allowed
      // yet.
      int made = pauses->made();
      pauses->Let(1);
      if (!pauses->WaitMade(made + 1)) return false;
    }
    return observer.Count() >= n;
  }
  // Passes pauses until the poller has fetched every result the library holds.
  bool DrainLibrary() {
    // Goes by the library's own count, for results that reach no observer. Zero means fetched, not
    // yet handled, so callers pass one more pause before they check the effects.
    for (int i = 0; i < 100 && Door(json::object())["pending"] != 0; ++i) {
      int made = pauses->made();
      pauses->Let(1);
      if (!pauses->WaitMade(made + 1)) return false;
    }
    return Door(json::object())["pending"] == 0;
  }
  std::string File(const char* name) {
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // an upload opens the path.
    std::ofstream(dir / name) << "log";
    return (dir / name).string();
  }
};

struct Case {
  std::function<void(Quorra&)> call;
  const char* entry;
  // Each argument is written with its type in front: s text, i and l integers, b a flag as 0 or 1,
  // x bytes in hex. An entry without arguments needs json::array(), because {} would be null and
  // not equal an empty array.
  json args;
};

TEST_F(QuorraTest, EveryOperationReachesItsEntryWithItsArgumentsInOrder) {
  CustomInfo ab({{"a", "b"}});
  // Three bytes, so that a shorter length shows: ReportBinary with length 2 must send x:0102 and
  // i:2, not the whole array.
  Bytes bin = {1, 2, 3};
  // 28 hex digits after the x: make 14 bytes, the i:14 that follows it in the cases.
  const char* abBytes =
      "x:000000010000000161000000"
      "0162";
  const std::vector<Case> cases = {
      {[](Quorra& q) { EXPECT_TRUE(q.Initialize("app", "store", true)); },
       "qra_initialize",
       {"s:app", "s:store", "b:1"}},
      {[](Quorra& q) { q.EnableReport(false); }, "qra_enable_report", {"b:0"}},
      {[](Quorra& q) { q.EnableDeviceInfo(true); }, "qra_enable_device_info", {"b:1"}},
      {[](Quorra& q) { q.EnableHTTPProxy(true); }, "qra_enable_http_proxy", {"b:1"}},
      {[](Quorra& q) { q.SetLogLevel(TLogPriority::Warning); }, "qra_set_log", {"i:2"}},
      // A key-value report is its parameters in the record layout, never binary.
      {[&](Quorra& q) { q.ReportEvent(7, "start", &ab); },
       "qra_report_event",
       {"i:7", "s:start", abBytes, "i:14", "b:0"}},
      // The real-time reports may always go offline, whatever the caller said.
      {[&](Quorra& q) { EXPECT_EQ(q.RealTimeReportEvent(7, "kv", &ab, false), 0); },
       "qra_real_time_report_kv_event",
       {"i:7", "s:kv", abBytes, "i:14", "b:1"}},
      {[&](Quorra& q) { q.ReportBinary(3, "bin", &bin, 2); },
       "qra_report_event",
       {"i:3", "s:bin", "x:0102", "i:2", "b:1"}},
      {[&](Quorra& q) { EXPECT_EQ(q.RealTimeReportBinary(3, "bin", &bin, 3, false), 0); },
       "qra_real_time_report_bin_event",
       {"i:3", "s:bin", "x:010203", "i:3", "b:1"}},
      {[&](Quorra& q) { q.UploadFile(4, "up", &bin, 3, "dest.bin", true); },
       "qra_upload_file",
       {"i:4", "s:up", "x:010203", "i:3", "s:dest.bin", "b:1"}},
      {[](Quorra& q) { q.ReportAppleASAEvent(); }, "qra_report_apple_asa_event", json::array()},
      {[](Quorra& q) { q.SetRouterAddress(true, "https://r"); },
       "qra_set_router_address",
       {"b:1", "s:https://r"}},
      {[](Quorra& q) { q.ReportLogin(2, "open"); }, "qra_report_login", {"i:2", "s:open"}},
      {[](Quorra& q) { q.ReportLoginV2(2, "open", nullptr); },
       "qra_report_login",
       {"i:2", "s:open"}},
      {[&](Quorra& q) { q.ReportLoginV2(2, "open", &ab); },
       "qra_report_loginV2",
       {"i:2", "s:open", abBytes, "i:14"}},
      {[](Quorra& q) { EXPECT_EQ(q.SetStringDeviceInfo("model", "x1"), 0); },
       "qra_set_string_device_info",
       {"s:model", "s:x1"}},
      {[](Quorra& q) { EXPECT_EQ(q.SetStringDeviceInfo("ram", int64_t{8'000'000'000}), 0); },
       "qra_set_long_device_info",
       {"s:ram", "l:8000000000"}},
      {[](Quorra& q) { EXPECT_EQ(q.SetStringDeviceInfo("root", true), 0); },
       "qra_set_bool_device_info",
       {"s:root", "b:1"}},
      {[](Quorra& q) { q.ReleaseInstance(); }, "qra_release_instance", json::array()},
  };
  Calls();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    c.call(quorra);
    json calls = Calls();
    // Stops here on a wrong count, since calls[0] is read next. Exactly one also shows that no
    // second entry was called along the way.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["entry"], c.entry);
    EXPECT_EQ(calls[0]["args"], c.args);
  }
  // The SetLogLevel case also moved this static level; it is put back so that later tests do not
  // inherit Warning.
  EXPECT_EQ(TLog::tLevel.load(), TLogPriority::Warning);
  TLog::SetLogLevel(TLogPriority::Debug);
  // What comes back is copied out of the library's texts and numbers.
  EXPECT_EQ(quorra.GetStringDeviceInfo("model"), "x1");
  // Too large for 32 bits, so a narrowing anywhere on the way in or out would show.
  EXPECT_EQ(quorra.GetLongDeviceInfo("ram"), 8'000'000'000);
  EXPECT_TRUE(quorra.GetBoolDeviceInfo("root"));
  EXPECT_EQ(quorra.GetQRAUID(), "4242");
  EXPECT_EQ(quorra.GetSessionID(), "desktop-session");
}

TEST_F(QuorraTest, AbsentPayloadsAndLengthsPastTheirArraysSendNothing) {
  Bytes two = {1, 2};
  auto observer = std::make_shared<Observer>();
  Calls();
  quorra.ReportEvent(1, "e", nullptr);
  EXPECT_EQ(quorra.RealTimeReportEvent(1, "e", nullptr, true), -1);
  quorra.ReportBinary(1, "e", nullptr, 0);
  quorra.ReportBinary(1, "e", &two, 3);
  EXPECT_EQ(quorra.RealTimeReportBinary(1, "e", &two, 5, true), -1);
  quorra.UploadFile(1, "e", &two, 64, "d", false);
  EXPECT_EQ(quorra.UploadBinaryByOBX(1, "e", "f", &two, 3, observer), -1);
  // From here the lengths fit, and each call has one other reason to be refused: a zero id, a file
  // that does not exist, and an empty event name with a file that does.
  EXPECT_EQ(quorra.UploadBinaryByOBX(0, "e", "f", &two, 2, observer), -1);
  EXPECT_EQ(quorra.UploadFileByOBX(1, "e", "f", (dir / "missing.log").string(), observer), -1);
  EXPECT_EQ(quorra.UploadFileByOBX(1, "", "f", File("a.log"), observer), -1);
  EXPECT_TRUE(Calls().empty());
  // A refused upload must leave no pending entry and must not start the poller.
  EXPECT_EQ(manager.PendingCount(), 0u);
  EXPECT_FALSE(manager.IsRunning());
  EXPECT_TRUE(logs.Has("the length 3 does not fit an array of 2", LogLevel::Error));
}

TEST_F(QuorraTest, UploadResultsReachTheirObserversFromThePollingThread) {
  auto observer = std::make_shared<Observer>();
  EXPECT_EQ(quorra.UploadFileByOBX(5, "crash", "a.log", File("a.log"), observer), 0);
  ASSERT_TRUE(PollUntil(*observer, 1));
  EXPECT_EQ(observer->results[0],
            std::make_tuple(5, std::string("crash"), std::string("a.log"), 0));
  EXPECT_NE(observer->thread, std::this_thread::get_id());

  // A start that fails is told at once, on the caller's thread, and is no longer pending.
  Door({{"fail_next_upload", 9}});
  // The 9 set here is the result the observer receives below, while the caller itself only gets
  // -1.
  Bytes bytes = {1};
  EXPECT_EQ(quorra.UploadBinaryByOBX(6, "dump", "b.bin", &bytes, 1, observer), -1);
  ASSERT_EQ(observer->Count(), 2u);
  EXPECT_EQ(observer->results[1], std::make_tuple(6, std::string("dump"), std::string("b.bin"), 9));
  EXPECT_EQ(observer->thread, std::this_thread::get_id());
  EXPECT_EQ(manager.PendingCount(), 0u);

  // Results for no pending upload, and texts that are no result, are dropped.
  Door({{"results",
         {R"({"qra_result":0,"qra_srcID":5,"qra_eventName":"crash","qra_fileName":"z"})",
          "not json"}}});
  // The id and event match the first upload but the file name z does not, so no observer can be
  // waited for; the library's count is used instead.
  ASSERT_TRUE(DrainLibrary());
  int made = pauses->made();  // the last of them handled before the pause after
  pauses->Let(1);
  ASSERT_TRUE(pauses->WaitMade(made + 1));
  EXPECT_EQ(observer->Count(), 2u);
  EXPECT_TRUE(logs.Has("json serila error, ", LogLevel::Error));
}

TEST_F(QuorraTest, ThePollerStopsAfterSixtyEmptyPollsAndALaterUploadStartsItAgain) {
  // The thread alone, on results the test hands it: the first fetch finds the one result.
  auto waiting = std::make_shared<std::vector<std::string>>(std::vector<std::string>{
      R"({"qra_result":0,"qra_srcID":1,"qra_eventName":"e","qra_fileName":"a.log"})"});
  // Installed before Add starts the thread, so the first fetch already comes here. An empty
  // optional stands for a poll that found nothing.
  manager.SetFetchForTests([waiting]() -> std::optional<std::string> {
    if (waiting->empty()) return std::nullopt;
    std::string next = waiting->back();
    waiting->pop_back();
    return next;
  });
  auto observer = std::make_shared<Observer>();
  manager.Add(1, "e", "a.log", observer);
  ASSERT_TRUE(pauses->WaitMade(1));
  EXPECT_EQ(observer->Count(), 1u);
  // The poller is in pause 1; 59 permits release pauses 1 to 59 and leave it held in the 60th.
  pauses->Let(59);
  ASSERT_TRUE(pauses->WaitMade(60));
  EXPECT_TRUE(manager.IsRunning());  // in its sixtieth pause
  pauses->Let(1);
  // All 60 permits are spent, so a 61st pause would hold the thread and this wait would run out.
  ASSERT_TRUE(ThreadEnds());
  manager.SetFetchForTests(nullptr);

  EXPECT_EQ(quorra.UploadFileByOBX(2, "e", "b.log", File("b.log"), observer), 0);
  ASSERT_TRUE(PollUntil(*observer, 2));
  EXPECT_EQ(std::get<0>(observer->results[1]), 2);
}

TEST_F(QuorraTest, BeyondAThousandPendingANewUploadStartsButIsNotTracked) {
  // The entry that finds 1000 pending is still taken, which makes 1001; the next one is the first
  // turned away.
  for (int32_t id = 1; id <= 1001; ++id) manager.Add(id, "old", "f", nullptr);
  auto observer = std::make_shared<Observer>();
  Bytes bytes = {1};
  EXPECT_EQ(quorra.UploadBinaryByOBX(5000, "new", "f", &bytes, 1, observer), 0);
  EXPECT_EQ(manager.PendingCount(), 1001u);
  ASSERT_TRUE(DrainLibrary());
  int made = pauses->made();  // the result handled before the pause after it
  pauses->Let(1);
  ASSERT_TRUE(pauses->WaitMade(made + 1));
  EXPECT_EQ(observer->Count(), 0u);
  // Empties the shared manager again, and shows that an entry without an observer is still found
  // and removed.
  for (int32_t id = 1; id <= 1001; ++id)
    EXPECT_EQ(manager.NotifyUploadResult(id, "old", "f", 0), 0);
  // The first notification removed the entry, so a second for the same upload finds nothing.
  EXPECT_EQ(manager.NotifyUploadResult(1, "old", "f", 0), -1);
}

TEST_F(QuorraTest, WithoutTheLibraryACallFailsAndTracksNothing) {
  NativeLibrary::SetFolder(dir / "none");
  auto observer = std::make_shared<Observer>();
  EXPECT_THROW(quorra.UploadFileByOBX(1, "e", "a.log", File("a.log"), observer),
               std::runtime_error);
  EXPECT_EQ(manager.PendingCount(), 0u);
  EXPECT_THROW(quorra.GetSDKVersion(), std::runtime_error);
  // Waited for before the folder is put back; otherwise the first fetch might already find the
  // library.
  ASSERT_TRUE(pauses->WaitMade(1));  // the poller's fetch failed too, and it waits
  NativeLibrary::SetFolder(SG_NATIVE_DIR);
}

}  // namespace
}  // namespace sg::telemetry
