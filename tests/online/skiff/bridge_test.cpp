#include <gtest/gtest.h>

#include "online/skiff/adebug.h"
#include "skiff_fixture.h"

namespace sg::skiff {
namespace {

// An object of the native side's that notes what reaches it.
class Probe : public QuillonObject {
 public:
  explicit Probe(bool updates = false) : QuillonObject("Skiff.Probe", true, updates) {
    BufferMethod("OnBytes", [this](const Bytes& b) { notes.push_back("bytes " + Text(b)); });
    Method("OnState", MethodShape::IntBuffer, [this](const MethodCall& c) {
      notes.push_back("state " + std::to_string(c.value) + " " + Text(c.bytes));
    });
    Method("OnResult", MethodShape::ResultRecord,
           [this](const MethodCall& c) { notes.push_back("result " + c.result.ToString()); });
    Method("OnResultBytes", MethodShape::ResultBuffer, [this](const MethodCall& c) {
      notes.push_back("result+bytes " + c.result.ToString() + " " + Text(c.bytes));
    });
  }
  void OnUpdate(float) override { ++updates; }
  void OnTimeOut() override { notes.push_back("timeout"); }
  void OnApplicationQuit() override {
    stillRegisteredAtQuit = QuillonObjectManager::Instance().Find(ObjectId()) == this;
  }
  static std::string Text(const Bytes& b) { return "[" + std::string(b.begin(), b.end()) + "]"; }

  std::vector<std::string> notes;
  int updates = 0;
  bool stillRegisteredAtQuit = false;
};

class BridgeTest : public ::testing::Test {
 protected:
  BridgeTest() { NativeLibrary::SetFolder(SG_STANDIN_DIR); }
  test::QuietLog log;
  sg::test::TestApp t;
};

TEST_F(BridgeTest, IdsAreHandedOutInOrderAndObjectsAreFoundByThem) {
  Probe first, second;
  EXPECT_GT(first.ObjectId(), 0u);
  EXPECT_EQ(second.ObjectId(), first.ObjectId() + 1);
  auto& manager = QuillonObjectManager::Instance();
  EXPECT_EQ(manager.Find(first.ObjectId()), &first);
  EXPECT_EQ(manager.Find(second.ObjectId()), &second);
}

TEST_F(BridgeTest, CallbacksReachTheNamedMethodOfTheRightShapeOnly) {
  Probe probe;
  const uint8_t hi[] = {'h', 'i'};
  uint64_t id = probe.ObjectId();
  QuillonObjectManager::onSendBuffer(id + 1000, "OnBytes", hi, 2);  // nobody has that id
  QuillonObjectManager::onSendBuffer(id, "OnNothing", hi, 2);       // no such method
  QuillonObjectManager::onSendBuffer(id, nullptr, hi, 2);
  QuillonObjectManager::onSendResult(id, "OnBytes", 3);  // a method of another shape
  QuillonObjectManager::onSendBuffer(id, "OnBytes", hi, 2);
  QuillonObjectManager::onSendBuffer(id, "OnBytes", nullptr, 5);
  QuillonObjectManager::onSendResultBuffer(id, "OnState", 2, hi, 0);
  EXPECT_EQ(probe.notes, (std::vector<std::string>{"bytes [hi]", "bytes []", "state 2 []"}));
}

TEST_F(BridgeTest, AHandlerThatThrowsIsLoggedAndDoesNotUnwindIntoTheLibrary) {
  auto& profile = ProfileService::Instance();
  profile.FlushRemoteDataEvent += FlushRemoteDataEventHandler{
      this, "throws", [](const FlushDataResponseInfo&) { throw std::runtime_error("bad save"); }};
  QuillonObjectManager::onSendBuffer(profile.ObjectId(), "OnFlushRemoteDataProc", nullptr, 0);
  EXPECT_TRUE(log.Has("Skiff.ProfileService.OnFlushRemoteDataProc failed: bad save"));
}

TEST_F(BridgeTest, ResultCallbacksDecodeTheirResultOrStop) {
  Probe probe;
  uint64_t id = probe.ObjectId();
  Bytes timeout;
  ASSERT_TRUE(Result(ErrorCode::Timeout, 1, 2, "!").Encode(timeout));
  const uint8_t cut[] = {0, 0};
  const uint8_t hi[] = {'h', 'i'};
  QuillonObjectManager::onSendResultStruct(id, "OnResult", nullptr, 0);  // no result: Unknown
  QuillonObjectManager::onSendResultStruct(id, "OnResult", timeout.data(), int32_t(timeout.size()));
  QuillonObjectManager::onSendResultStruct(id, "OnResult", cut, 2);  // does not decode
  QuillonObjectManager::onSendResultStructBuffer(id, "OnResultBytes", nullptr, 0, hi, 2);
  QuillonObjectManager::onSendResultStructBuffer(id, "OnResultBytes", timeout.data(),
                                                 int32_t(timeout.size()), hi, 2);
  EXPECT_EQ(probe.notes, (std::vector<std::string>{"result Unknown, 0, 0", "result Timeout, 1, 2!",
                                                   "result+bytes Timeout, 1, 2! [hi]"}));
}

TEST_F(BridgeTest, TheManagerUpdatesCountsDownAndDropsRemovableObjects) {
  Probe probe(true);
  probe.UpdateTimeLeft = 0.05f;
  t.Frames(6);
  EXPECT_EQ(probe.updates, 6);
  EXPECT_EQ(probe.notes, std::vector<std::string>{"timeout"}) << "the time-out fires once";

  probe.Destroy();
  t.Frames(2);
  EXPECT_EQ(probe.updates, 6);
  EXPECT_EQ(QuillonObjectManager::Instance().Find(probe.ObjectId()), nullptr);
}

TEST_F(BridgeTest, QuitReachesTheUpdatedObjectsBeforeTheyAreUnregistered) {
  Probe probe(true);
  t.Frames(1);
  t.app.Quit();
  EXPECT_TRUE(probe.stillRegisteredAtQuit);
  EXPECT_EQ(QuillonObjectManager::Instance().Find(probe.ObjectId()), nullptr);
  EXPECT_EQ(QuillonObjectManager::Instance().updatedCount(), 0u);
}

TEST_F(BridgeTest, EventsRemoveOneRegistrationOfTheSameOwnerAndOperation) {
  struct Listener : Component {
    int heard = 0;
    void OnVote(const VoteResponse&) { ++heard; }
  };
  auto& listener = t.app.CreateObject("Listener").Add<Listener>();
  SkiffEvent<const VoteResponse&> event;
  event += Handler(&listener, &Listener::OnVote);
  event += Handler(&listener, &Listener::OnVote);
  event -= Handler(&listener, &Listener::OnVote);
  event.Raise(VoteResponse{});
  EXPECT_EQ(listener.heard, 1);
  Destroy(&listener.object());
  t.Frames(1);
  event.Raise(VoteResponse{});  // a handler whose component is gone is skipped
  EXPECT_EQ(event.Count(), 1u);
}

TEST_F(BridgeTest, TheLayersLoggerStampsLocalTimeAndKeepsToItsLevel) {
  EXPECT_EQ(ADebug::Stamp(86400 + 3661.25), "[1970-01-02 01:01:01:250] ");
  t.host.wallClock = 0.5;
  ADebug::Level = ADebug::LogPriority::Event;
  ADebug::Log("quiet");
  ADebug::LogEvent("heard");
  ADebug::Level = ADebug::LogPriority::Info;
  EXPECT_FALSE(log.Has("quiet"));
  EXPECT_TRUE(log.Has("[1970-01-01 00:00:00:500] heard"));
}

TEST_F(BridgeTest, TheClientPassesStateChangesAndWakeupsOn) {
  auto& client = SkiffClient::Instance();
  std::vector<std::string> heard;
  client.StateChangeEvent() +=
      StateChangeEventHandler{this, "state", [&](SigningState s, const SkiffResult& r) {
                                heard.push_back(std::string(ToString(s)) + " " + r.ToString());
                              }};
  client.WakeupEvent() +=
      WakeupEventHandler{this, "wake", [&](const WakeupRet& w) {
                           heard.push_back("wakeup " + w.OpenId + " " + w.ExtensionInfo.at("from"));
                         }};
  // An empty result is a success with nothing to say.
  QuillonObjectManager::onSendResultBuffer(client.ObjectId(), "OnStateChangeProc", 2, nullptr, 0);
  WakeupRet wake;
  wake.OpenId = "p1";
  wake.ExtensionInfo["from"] = "link";
  Bytes bytes;
  ASSERT_TRUE(wake.Encode(bytes));
  QuillonObjectManager::onSendBuffer(client.ObjectId(), "OnWakeupProc", bytes.data(),
                                     int32_t(bytes.size()));
  bytes.resize(3);  // cut short: dropped without a word
  QuillonObjectManager::onSendBuffer(client.ObjectId(), "OnWakeupProc", bytes.data(), 3);
  EXPECT_EQ(heard, (std::vector<std::string>{"SignedIn Success, 0, 0, ", "wakeup p1 link"}));
}

}  // namespace
}  // namespace sg::skiff
