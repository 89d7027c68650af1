/*
 * Checks how MyEventManager registers, dispatches and drops named listeners. A component records
 * each call it receives, so one vector shows both which handlers ran and in what order.
 * Registration and triggering go through static calls that need a hub component in the app, which
 * the fixture creates; the last test leaves it out on purpose.
 */
#include <gtest/gtest.h>

#include "core/event_hub.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"

namespace sg {
namespace {

struct Ear : Component {
  std::vector<std::string> heard;
  void Plain() { heard.push_back("plain"); }
  void Text(std::string s) { heard.push_back("text:" + s); }
  void Thing(Object* o) { heard.push_back("object:" + o->name()); }
  // Registers during a dispatch of the same name, so the list grows while it is being walked.
  void AddsAnother() {
    heard.push_back("adds");
    MyEventManager::StartListening("Knock", Listen(this, &Ear::Plain));
  }
  // Listen builds a new handler here, so removal has to match on target and method, not on the
  // handler object.
  void RemovesItself() {
    heard.push_back("removes");
    MyEventManager::StopListening("Knock", Listen(this, &Ear::RemovesItself));
  }
};

class EventHubTest : public ::testing::Test {
 protected:
  EventHubTest() {
    t.app.CreateObject("Hub").Add<MyEventManager>();
    log::SetEcho(false);
  }
  ~EventHubTest() override { log::SetEcho(true); }
  test::TestApp t;
  // Declared after t because it is created from t.app.
  Ear& ear = t.app.CreateObject("Ear").Add<Ear>();
};

TEST_F(EventHubTest, ListenersAreHeldOnceAndTablesNeverMix) {
  MyEventManager::StartListening("Knock", Listen(&ear, &Ear::Plain));
  MyEventManager::StartListening("Knock", Listen(&ear, &Ear::Plain));
  MyEventManager::StartListening("Knock", Listen(&ear, &Ear::Text));
  // The argument's type picks the listeners: a string reaches Text but not Plain, though both wait
  // on "Knock".
  MyEventManager::TriggerEvent("Knock", std::string("door"));
  MyEventManager::TriggerEvent("Knock");
  MyEventManager::StartListening("Knock", Listen(&ear, &Ear::Thing));
  MyEventManager::TriggerEvent("Knock", t.app.Find("Hub"));
  EXPECT_EQ(ear.heard, (std::vector<std::string>{"text:door", "plain", "object:Hub"}));
}

TEST_F(EventHubTest, StoppingTheLastListenerRemovesTheName) {
  MyEventManager::StartListening("Knock", Listen(&ear, &Ear::Plain));
  MyEventManager::StopListening("Knock", Listen(&ear, &Ear::Plain));
  // The name itself must go, not stay behind with an empty list.
  EXPECT_EQ(MyEventManager::instance()->eventDictionary.count("Knock"), 0u);
  MyEventManager::TriggerEvent("Knock");
  EXPECT_TRUE(ear.heard.empty());
}

TEST_F(EventHubTest, ADispatchSeesListenersAddedAndSkipsPastRemovedOnes) {
  MyEventManager::StartListening("Knock", Listen(&ear, &Ear::AddsAnother));
  MyEventManager::TriggerEvent("Knock");
  EXPECT_EQ(ear.heard, (std::vector<std::string>{"adds", "plain"}));

  ear.heard.clear();
  Ear& other = t.app.CreateObject("Other").Add<Ear>();
  MyEventManager::StopListening("Knock", Listen(&ear, &Ear::AddsAnother));
  MyEventManager::StopListening("Knock", Listen(&ear, &Ear::Plain));
  MyEventManager::StartListening("Knock", Listen(&ear, &Ear::RemovesItself));
  MyEventManager::StartListening("Knock", Listen(&other, &Ear::Plain));
  // The walk starts with RemovesItself in place 0 and the other ear in place 1. After the removal
  // one entry is left, so place 1 is already past the end.
  MyEventManager::TriggerEvent("Knock");
  EXPECT_EQ(ear.heard, (std::vector<std::string>{"removes"}));
  EXPECT_TRUE(other.heard.empty());  // shifted into the removed one's place: skipped
}

TEST_F(EventHubTest, ANewSceneStartsWithAnEmptyHub) {
  MyEventManager::StartListening("Knock", Listen(&ear, &Ear::Plain));
  t.app.SetSceneBuilder([](Application&, Scene& s, std::string_view) {
    s.CreateObject("Hub").Add<MyEventManager>();
    return true;
  });
  ASSERT_TRUE(t.app.LoadSceneNow("Next"));
  // The result is read from the new hub, not from ear, which was made in the scene being replaced.
  MyEventManager::TriggerEvent("Knock");
  EXPECT_TRUE(MyEventManager::instance()->eventDictionary.empty());
}

TEST(EventHubWithoutHub, LogsAnErrorAndDoesNothing) {
  test::TestApp t;
  log::SetEcho(false);
  // Compared as a difference, so errors logged earlier don't matter; the two calls below may add
  // just one between them.
  int before = log::ErrorCount();
  MyEventManager::TriggerEvent("Knock");
  MyEventManager::StopListening("Knock", ListenHandler{});
  log::SetEcho(true);
  EXPECT_EQ(log::ErrorCount(), before + 1);
}

}  // namespace
}  // namespace sg
