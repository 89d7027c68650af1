// The modules the game carries but never calls, through the real stand-in library: each call
// arrives at its entry with its arguments in order and of their types, and the stand-in's
// answer reaches the module's event.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "online/tessel/tessel_account.h"
#include "online/tessel/tessel_extend.h"
#include "online/tessel/tessel_friend.h"
#include "online/tessel/tessel_game.h"
#include "online/tessel/tessel_group.h"
#include "online/tessel/tessel_lbs.h"
#include "online/tessel/tessel_notice.h"
#include "online/tessel/tessel_push.h"
#include "online/tessel/tessel_report.h"
#include "tessel_fixture.h"

namespace sg {
namespace {

using nlohmann::json;

// Gathers the answers of all modules in one list, so a test sees which event was raised, how often
// and in what order. The events are static and the handlers hold this, so the subscriptions are
// kept in the fixture and must not outlast it.
class CarriedModulesTest : public test::TesselTest {
 protected:
  std::vector<std::pair<std::string, int>> raised;  // event name, the answer's method id
  std::vector<TesselSubscription> subscriptions;

  template <class R>
  void Watch(const char* name, TesselEvent<R>& event) {
    // Only the pointer to the name is captured, so it has to be a literal or something else that
    // outlives the subscription. Any record type will do as long as it has a MethodNameId.
    subscriptions.push_back(
        event.Subscribe([this, name](const R& r) { raised.emplace_back(name, r.MethodNameId); }));
  }
  // Subscribing to every event, not just the expected one, makes an answer that goes astray show
  // up under the wrong name or as an extra entry.
  void WatchAll() {
    Watch("AccountEvent", TesselAccount::AccountEvent);
    Watch("ExtendRetEvent", TesselExtend::ExtendRetEvent);
    Watch("FriendRetEvent", TesselFriend::FriendRetEvent);
    Watch("QuereyFriendEvent", TesselFriend::QuereyFriendEvent);
    Watch("GameBaseRetEvent", TesselGame::GameBaseRetEvent);
    Watch("GroupRetEvent", TesselGroup::GroupRetEvent);
    Watch("LBSLocationRetEvent", TesselLBS::LBSLocationRetEvent);
    Watch("LBSRelationRetEvent", TesselLBS::LBSRelationRetEvent);
    Watch("LBSIPInfoRetEvent", TesselLBS::LBSIPInfoRetEvent);
    Watch("LBSRetEvent", TesselLBS::LBSRetEvent);
    Watch("NoticeRetEvent", TesselNotice::NoticeRetEvent);
    Watch("PushBaseRetEvent", TesselPush::PushBaseRetEvent);
    Watch("PushNotificationEvent", TesselPush::PushNotificationEvent);
  }
  void SetUp() override {
    TesselTest::SetUp();
    Calls();  // nothing left over from an earlier test
  }
  // Taking the calls clears the library's record, so each check sees only the calls made since the
  // one before.
  json Calls() { return test::SideDoor({{"take_calls", true}})["calls"]; }
  // An answer as the native side would send it on its own, from its answering thread.
  void Push(int id, const json& body) {
    // The id goes beside the body, not in it, so callers repeat it as methodNameID; that inner one
    // is what raised records. Deliver then runs the handlers, so the results can be checked as
    // soon as Push returns.
    test::SideDoor({{"push", json::array({{{"id", id}, {"json", body}}})}});
    Deliver();
  }
};

// An absent text, which is not the same as an empty one: it arrives at the entry as null, while ""
// arrives as "s:". In the log line both print as nothing, as in ShowAchievement's "extra=".
const TesselText kNone;

// Withdrawn, but it still works as it did.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
std::string InstanceId(const TesselText& channel) { return TesselReport::GetInstanceID(channel); }
#pragma clang diagnostic pop

// The information line, the entry with its typed arguments, and the event its answer reaches
// (none for the reports and switches, which are never answered).
struct Case {
  // Looked for as a part of the logged text, so it may stop early where the rest is long, as in
  // "Share infoJson=".
  const char* line;
  std::function<void()> call;
  const char* entry;
  // Each argument carries its type: s text, i integer, b flag as 0 or 1, d floating point, and
  // null for an absent text. A call without arguments needs json::array(), since {} would be null
  // and not equal an empty list.
  json args;
  // The method id the answer must carry; it is not looked at when event is null.
  int answer;
  const char* event;
};

// Runs each case alone, from the call through the log line and the library's record to the event,
// so a failure points at one operation and one stage.
TEST_F(CarriedModulesTest, EveryOperationReachesItsEntryAndItsAnswerItsEvent) {
  WatchAll();
  TesselFriendReqInfo link;
  // The record keeps its type as a plain 32-bit number, hence the cast; this kind is written as
  // the 10001 in linkJson.
  link.Type = int32_t(FriendReqType::Friend_REQ_LINK);
  link.Link = "https://example.org/p";
  TesselGroupMessage message;
  message.Title = "hi";
  TesselLocalNotification note;
  // The expected argument below is this note's own ToString(), so the case only tests that the
  // text is passed on. Its exact form is checked in
  // ALocalNotificationWritesEveryNumberAndOnlyTheTextsSet.
  note.Content = "c";
  const std::string linkJson = R"({"type":10001,"link":"https://example.org/p"})";
  // Numbers are written even when they were never set, texts only when they were: with just a
  // title given, type and actionReport appear as 0 and no other text does.
  const std::string messageJson = R"({"type":0,"actionReport":0,"title":"hi"})";

  // The lambdas hold link, message and note by reference, so those must stay alive and unchanged
  // until the loop is done. The log line and the arguments are separate expectations and differ in
  // form: a flag reads isInGame=True in the line and b:1 at the entry, and an operation may log
  // less than it sends, as the account calls do. A call that returns a value checks it inside its
  // own lambda.
  const std::vector<Case> cases = {
      // Accounts: the line names the channel only, never an account, code or password.
      {"GetVerifyCodeStatusAdapter channel= Mail",
       [] { TesselAccount::GetVerifyCodeStatus("Mail", "a@b", 1, 2, 3, "en", "+1", "{}"); },
       "getVerifyCodeStatusAdapter",
       {"s:Mail", "s:a@b", "i:1", "i:2", "i:3", "s:en", "s:+1", "s:{}"},
       1316,
       "AccountEvent"},
      {"GetRegisterStatus channel= Mail",
       [] { TesselAccount::GetRegisterStatus("Mail", "a@b", 1, "en", kNone, "{}"); },
       "getRegisterStatusAdapter",
       {"s:Mail", "s:a@b", "i:1", "s:en", nullptr, "s:{}"},
       1315,
       "AccountEvent"},
      {"GetReceiveEmail channel= Mail",
       [] { TesselAccount::GetReceiveEmail("Mail", "a@b", 4, "en", "+1", kNone); },
       "getReceiveEmailAdapter",
       {"s:Mail", "s:a@b", "i:4", "s:en", "s:+1", nullptr},
       1317,
       "AccountEvent"},
      {"Modify channel= Mail",
       [] {
         // The numbers 1 to 5 and the two texts +2 and +1 all differ, so swapping two arguments of
         // the same type cannot go unnoticed. The compiler would accept such a swap.
         TesselAccount::Modify("Mail", 1, "a@b", 2, 3, 4, "pw-secret", "c@d", 5, "+2", "en", "+1",
                               "{}");
       },
       "modifyAdapter",
       {"s:Mail", "i:1", "s:a@b", "i:2", "i:3", "i:4", "s:pw-secret", "s:c@d", "i:5", "s:+2",
        "s:en", "s:+1", "s:{}"},
       1313,
       "AccountEvent"},
      {"RequestVerifyCode channel= Mail",
       [] { TesselAccount::RequestVerifyCode("Mail", "a@b", 7, 8, "en", "+1", "{}"); },
       "requestVerifyCodeAdapter",
       {"s:Mail", "s:a@b", "i:7", "i:8", "s:en", "s:+1", "s:{}"},
       1311,
       "AccountEvent"},
      {"ResetPassword channel= Mail",
       [] {
         // The new password goes before the old one. Both are texts, so only the different values
         // here guard that order.
         TesselAccount::ResetPassword("Mail", 1, "a@b", "n3w-secret", "0ld-secret", 2, 3, "en",
                                      "+1", "{}");
       },
       "resetPasswordAdapter",
       {"s:Mail", "i:1", "s:a@b", "s:n3w-secret", "s:0ld-secret", "i:2", "i:3", "s:en", "s:+1",
        "s:{}"},
       1312,
       "AccountEvent"},
      {"VerifyPassword channel= Mail",
       [] { TesselAccount::VerifyPassword("Mail", "a@b", "pw-secret", 2, "en", "+1", "{}"); },
       "verifyPasswordAdapter",
       {"s:Mail", "s:a@b", "s:pw-secret", "i:2", "s:en", "s:+1", "s:{}"},
       1318,
       "AccountEvent"},
      // Extensions.
      {"Extend Invoke channel=Fire extendMethodName=getId paramsJson={}",
       [] { EXPECT_EQ(TesselExtend::Invoke("Fire", "getId", "{}"), ""); },
       "extendInvokeAdapter",
       {"s:Fire", "s:getId", "s:{}"},
       1111,
       "ExtendRetEvent"},
      // Friends: the request's text form first, then the channel.
      {"SendMessage infoJson=",
       [&] { TesselFriend::SendMessage(&link, "Yappa"); },
       "sendMessageAdapter",
       {"s:" + linkJson, "s:Yappa"},
       212,
       "FriendRetEvent"},
      {"Share infoJson=",
       [&] { TesselFriend::Share(&link, "Yappa"); },
       "shareAdapter",
       {"s:" + linkJson, "s:Yappa"},
       211,
       "FriendRetEvent"},
      {"AddFriend infoJson=",
       [&] { TesselFriend::AddFriend(&link, "Orbi"); },
       "addFriendAdapter",
       {"s:" + linkJson, "s:Orbi"},
       214,
       "FriendRetEvent"},
      {"QueryFriends page=2 count=20 isInGame=True channel=Yappa subChannel= extraJson={}",
       [] { TesselFriend::QueryFriends(2, 20, true, "Yappa", "", "{}"); },
       "queryFriendsAdapter",
       {"i:2", "i:20", "b:1", "s:Yappa", "s:", "s:{}"},
       213,
       "QuereyFriendEvent"},
      // Game services.
      {"Setup channel=Yappa extra={}",
       [] { TesselGame::Setup("Yappa", "{}"); },
       "setupAdapter",
       {"s:Yappa", "s:{}"},
       711,
       "GameBaseRetEvent"},
      {"ShowAchievement channel=Yappa extra=",
       [] { TesselGame::ShowAchievement("Yappa", kNone); },
       "showAchievementAdapter",
       {"s:Yappa", nullptr},
       714,
       "GameBaseRetEvent"},
      {"ShowLeaderBoard board=week extraJson={}",
       [] { TesselGame::ShowLeaderBoard("week", "Yappa", "{}"); },
       "showLeaderBoardAdapter",
       {"s:week", "s:Yappa", "s:{}"},
       712,
       "GameBaseRetEvent"},
      {"SetScore board=week score=-7 channel=Yappa extraJson={}",
       [] { TesselGame::SetScore("week", -7, "Yappa", "{}"); },
       "setScoreAdapter",
       {"s:week", "i:-7", "s:Yappa", "s:{}"},
       713,
       "GameBaseRetEvent"},
      {"UnlockAchievement achieve=first count=2.5",
       [] { TesselGame::UnlockAchievement("first", 2.5, "Yappa", "{}"); },
       "unlockAchievementAdapter",
       {"s:first", "d:2.5", "s:Yappa", "s:{}"},
       715,
       "GameBaseRetEvent"},
      // Groups.
      {"CreateGroup  unionID=u unionName=n roleName=r zoneID=z roleID=i extraJson={}",
       [] { TesselGroup::CreateGroup("u", "n", "r", "z", "i", "{}"); },
       "createGroupAdapter",
       {"s:u", "s:n", "s:r", "s:z", "s:i", "s:{}"},
       311,
       "GroupRetEvent"},
      {"BindGroup  unionID=u zoneID=z roleID=i groupID=g groupName=n extraJson={}",
       [] { TesselGroup::BindGroup("u", "z", "i", "g", "n", "{}"); },
       "bindGroupAdapter",
       {"s:u", "s:z", "s:i", "s:g", "s:n", "s:{}"},
       312,
       "GroupRetEvent"},
      {"UnbindGroup  unionID=u unionName=n zoneID=z roleID=i extraJson={}",
       [] { TesselGroup::UnbindGroup("u", "n", "z", "i", "{}"); },
       "unbindGroupAdapter",
       {"s:u", "s:n", "s:z", "s:i", "s:{}"},
       316,
       "GroupRetEvent"},
      {"RemindToBindGroup  unionID=u zoneID=z roleID=i roleName=r leaderOpenID=o "
       "leaderRoleID=l extraJson={}",
       [] { TesselGroup::RemindToBindGroup("u", "z", "i", "r", "o", "l", "{}"); },
       "remindToBindGroupAdapter",
       {"s:u", "s:z", "s:i", "s:r", "s:o", "s:l", "s:{}"},
       317,
       "GroupRetEvent"},
      {"GetGroupList", [] { TesselGroup::GetGroupList(); }, "getGroupListAdapter", json::array(),
       313, "GroupRetEvent"},
      {"GetGroupState  unionID=u zoneID=z extraJson={}",
       [] { TesselGroup::GetGroupState("u", "z", "{}"); },
       "getGroupStateAdapter",
       {"s:u", "s:z", "s:{}"},
       314,
       "GroupRetEvent"},
      {"GetGroupRelation  targetID=t extraJson={}",
       [] { TesselGroup::GetGroupRelation("t", "{}"); },
       "getGroupRelationAdapter",
       {"s:t", "s:{}"},
       319,
       "GroupRetEvent"},
      {"JoinGroup  unionID=u zoneID=z roleID=i groupID=g extraJson={}",
       [] { TesselGroup::JoinGroup("u", "z", "i", "g", "{}"); },
       "joinGroupAdapter",
       {"s:u", "s:z", "s:i", "s:g", "s:{}"},
       315,
       "GroupRetEvent"},
      {"SendGroupMessage  groupMessageJson=",
       [&] { TesselGroup::SendGroupMessage(&message, "u"); },
       "sendGroupMessageAdapter",
       {"s:" + messageJson, "s:u"},
       318,
       "GroupRetEvent"},
      // Location.
      {"GetLocation", [] { TesselLBS::GetLocation(); }, "getLocationAdapter", json::array(), 1211,
       "LBSLocationRetEvent"},
      {"ClearLocation ", [] { TesselLBS::ClearLocation(); }, "clearLocationAdapter", json::array(),
       1212, "LBSRetEvent"},
      {"GetNearby ", [] { TesselLBS::GetNearby(); }, "getNearbyAdapter", json::array(), 1213,
       "LBSRelationRetEvent"},
      {"GetIPInfo", [] { TesselLBS::GetIPInfo(); }, "getIPInfoAdapter", json::array(), 1214,
       "LBSIPInfoRetEvent"},
      // Notices: the desktop board answers with its request id and no notices.
      {"LoadNoticeData noticeGroup=g language=en region=86 partition=p extraJson={}",
       [] { EXPECT_NE(TesselNotice::LoadNoticeData("g", "en", 86, "p", "{}"), std::nullopt); },
       "loadNoticeDataAdapter",
       {"s:g", "s:en", "i:86", "s:p", "s:{}"},
       611,
       "NoticeRetEvent"},
      // Push: adding and clearing local notifications answer on the notification event.
      {"RegisterPush channel=P account=a",
       [] { TesselPush::RegisterPush("P", "a"); },
       "registerPushAdapter",
       {"s:P", "s:a"},
       511,
       "PushBaseRetEvent"},
      {"UnregisterPush channel=P",
       [] { TesselPush::UnregisterPush("P"); },
       "unregisterPushAdapter",
       {"s:P"},
       512,
       "PushBaseRetEvent"},
      {"SetTag channel=P tag=t",
       [] { TesselPush::SetTag("P", "t"); },
       "setTagAdapter",
       {"s:P", "s:t"},
       513,
       "PushBaseRetEvent"},
      {"DeleteTag channel=P tag=t",
       [] { TesselPush::DeleteTag("P", "t"); },
       "deleteTagAdapter",
       {"s:P", "s:t"},
       514,
       "PushBaseRetEvent"},
      {"SetAccount channel=P account=a",
       [] { TesselPush::SetAccount("P", "a"); },
       "setAccountAdapter",
       {"s:P", "s:a"},
       520,
       "PushBaseRetEvent"},
      {"DeleteAccount channel=P account=a",
       [] { TesselPush::DeleteAccount("P", "a"); },
       "deleteAccountAdapter",
       {"s:P", "s:a"},
       521,
       "PushBaseRetEvent"},
      {"AddLocalNotification channel=P localNotificationJson=",
       [&] { TesselPush::AddLocalNotification("P", &note); },
       "addLocalNotificationAdapter",
       {"s:P", "s:" + note.ToString()},
       515,
       "PushNotificationEvent"},
      {"ClearLocalNotifications channel=P",
       [] { TesselPush::ClearLocalNotifications("P"); },
       "clearLocalNotificationsAdapter",
       {"s:P"},
       516,
       "PushNotificationEvent"},
      // Reports and sensitive information: taken, never answered.
      {"Init channel=Firebase",
       [] { EXPECT_TRUE(TesselReport::Init("Firebase")); },
       "reportInitAdapter",
       {"s:Firebase"},
       0,
       nullptr},
      {R"(ReportEvent eventName=start paramsJson={"k":"v"} spChannels=F isRealTime=True)",
       [] { TesselReport::ReportEvent("start", {{"k", "v"}}, "F", true); },
       "reportEventAdapter",
       {"s:start", R"(s:{"k":"v"})", "s:F", "b:1"},
       0,
       nullptr},
      {"GetInstanceID channel = Firebase",
       [] { EXPECT_EQ(InstanceId("Firebase"), "desktop-Firebase"); },
       "getInstanceIDAdapter",
       {"s:Firebase"},
       0,
       nullptr},
      {"SetPushToken",
       [] { TesselReport::SetPushToken("secret-token"); },
       "reportSetPushTokenAdapter",
       {"s:secret-token"},
       0,
       nullptr},
      {"Set could collect sensitive info = False",
       [] { TesselSensitive::SetCouldCollectSensitiveInfo(false); },
       "setCouldCollectSensitiveInfoAdapter",
       {"b:0"},
       0,
       nullptr},
      {"Set sensitive info",
       [] { TesselSensitive::SetSensitiveInfo(R"({"imei":"35-2099"})"); },
       "setSensitiveInfoAdapter",
       {R"(s:{"imei":"35-2099"})"},
       0,
       nullptr},
      {R"(Set could collect sensitive info single switch = {"imei":0})",
       [] { TesselSensitive::SetCollectSensitiveInfo(R"({"imei":0})"); },
       "setCollectSensitiveInfoAdapter",
       {R"(s:{"imei":0})"},
       0,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Cleared for each case, so a matching line can only come from the call that follows.
    logs.lines.clear();
    raised.clear();
    c.call();
    // Answers come from the library's own thread and reach the handlers here; checked before this,
    // raised could still be empty.
    Deliver();
    EXPECT_TRUE(logs.Has(c.line)) << c.line;
    json calls = Calls();
    // An assertion, not an expectation, because calls[0] is read next. It also catches an
    // operation that calls its entry twice or calls a second one.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["entry"], c.entry);
    EXPECT_EQ(calls[0]["args"], c.args);
    if (c.event) {
      // One entry in all: the answer must reach its event once and no other watched event.
      ASSERT_EQ(raised.size(), 1u);
      EXPECT_EQ(raised[0], std::make_pair(std::string(c.event), c.answer));
    } else {
      // Checked after Deliver, so an answer to a report or switch would have shown by now.
      EXPECT_TRUE(raised.empty());
    }
  }
  // No secret the player typed reached the log on the way.
  for (const char* secret : {"n3w-secret", "0ld-secret", "pw-secret", "secret-token", "35-2099"})
    for (auto& l : logs.lines) EXPECT_EQ(l.text.find(secret), std::string::npos) << l.text;
}

// A call that cannot open the library must not throw at the caller: it logs an error and returns
// false, an empty text or an empty optional, according to its return type.
TEST_F(CarriedModulesTest, WithoutTheLibraryEachOperationLogsItsNameAndGivesItsDefault) {
  NativeLibrary::SetFolder(dir / "no-libraries-here");
  EXPECT_FALSE(TesselReport::Init("Firebase"));
  EXPECT_EQ(InstanceId("Firebase"), "");
  EXPECT_EQ(TesselExtend::Invoke("Fire", "getId", "{}"), "");
  EXPECT_EQ(TesselNotice::LoadNoticeData("g", "en", 1, "p", "{}"), std::nullopt);
  // Operations that return nothing have only the log line to show that they failed.
  TesselLBS::GetLocation();
  TesselAccount::VerifyPassword("Mail", "a@b", "pw-secret", 2, "en", "+1", "{}");
  // The folder is a static setting, not one of this fixture, so it is put back here.
  NativeLibrary::SetFolder(SG_NATIVE_DIR);
  // The heads are not formed alike, so each is spelled out: GetLocation logs the name of its
  // entry, Invoke puts its class first, and the others use the operation's name. Each ends in a
  // line break, so the error's own text starts on the next line.
  for (const char* head :
       {"Init with unknown error = \n", "GetInstanceID with unknown error = \n",
        "TesselExtend Invoke with unknown error = \n", "LoadNoticeData with unknown error = \n",
        "getLocationAdapter with unknown error = \n", "VerifyPassword with unknown error = \n"})
    EXPECT_TRUE(logs.Has(head, LogLevel::Error)) << head;
}

// Operations that take a record by pointer accept null without crashing and treat it like any
// other failure.
TEST_F(CarriedModulesTest, AnAbsentRecordIsAFailureAndNothingIsSent) {
  TesselFriend::Share(nullptr, "Yappa");
  TesselGroup::SendGroupMessage(nullptr, "u");
  TesselPush::AddLocalNotification("P", nullptr);
  // An empty record shows that the failure came before the entry was reached, not from the
  // library.
  EXPECT_TRUE(Calls().empty());
  for (const char* head : {"Share with unknown error = ", "SendGroupMessage with unknown error = ",
                           "AddLocalNotification with unknown error = "})
    EXPECT_TRUE(logs.Has(head, LogLevel::Error)) << head;
}

TEST_F(CarriedModulesTest, ALocalNotificationWritesEveryNumberAndOnlyTheTextsSet) {
  TesselLocalNotification note;
  // Beyond 32 bits, so a builder id that was narrowed would come out as another number.
  note.BuilderId = 5'000'000'000;
  note.Content = "Dinner";
  note.Title = "Tonight";
  // Compared as text, so the order of the keys counts as well: the numbers first, then the texts.
  // The numbers left alone appear as 0, while the texts left alone are missing altogether.
  EXPECT_EQ(note.ToString(),
            R"({"type":0,"actionType":0,"iconType":0,"lights":0,"ring":0,"vibrate":0,)"
            R"("styleID":0,"builderID":5000000000,"content":"Dinner","title":"Tonight"})");
  // Without parameters the entry still gets an object, "{}", and not a null.
  TesselReport::ReportEvent("e", {}, "F", false);
  // ToString() calls no entry, so the first recorded call is the ReportEvent; its argument 1 is
  // the parameters, after the event name.
  EXPECT_EQ(Calls()[0]["args"][1], "s:{}");
  EXPECT_TRUE(logs.Has("paramsJson={} spChannels=F isRealTime=False"));
}

// Relies on no subscription being left over from other tests, since the events are shared. The
// longitude in the first answer is a text where a number belongs, so building the record before
// looking for a subscriber would trip over it.
TEST_F(CarriedModulesTest, AnswersWithoutSubscribersNameTheirHandlerAndBuildNothing) {
  // The location lines name the handler, the account line has no blank before the "!".
  Push(1211, {{"methodNameID", 1211}, {"longitude", "not a number"}});
  Push(1311, {{"methodNameID", 1311}});
  Push(318, {{"methodNameID", 318}});
  EXPECT_TRUE(logs.Has("No callback for OnLBSLocationRet !", LogLevel::Error));
  EXPECT_TRUE(logs.Has("No callback for AccountEvent!", LogLevel::Error));
  EXPECT_TRUE(logs.Has("No callback for GroupRet !", LogLevel::Error));
}

// Each answer is pushed as raw JSON and the finished record is examined, which pins the JSON keys
// to the fields they fill. The keys often differ from the field names: personList fills
// PersonInfoList and start_time fills BeginTime.
TEST_F(CarriedModulesTest, AnswersBuildTheirRecordsWithNestedListsAndRecords) {
  WatchAll();
  std::optional<TesselLBSRelationRet> nearby;
  std::optional<TesselLBSIPInfoRet> ip;
  std::optional<TesselFriendRet> friends;
  std::optional<TesselGroupRet> group;
  std::optional<TesselNoticeRet> notices;
  std::optional<TesselPushRet> shown;
  std::optional<TesselBaseRet> cleared;
  // Copies the record out, so it can be examined after the handler has returned. An optional that
  // is still empty means the event was not raised. The handler refers to locals of the test, so
  // the answers have to be delivered before the body ends.
  auto keep = [&](auto& event, auto& into) {
    subscriptions.push_back(event.Subscribe([&into](const auto& r) { into = r; }));
  };
  keep(TesselLBS::LBSRelationRetEvent, nearby);
  keep(TesselLBS::LBSIPInfoRetEvent, ip);
  keep(TesselFriend::QuereyFriendEvent, friends);
  keep(TesselGroup::GroupRetEvent, group);
  keep(TesselNotice::NoticeRetEvent, notices);
  keep(TesselPush::PushNotificationEvent, shown);
  keep(TesselLBS::LBSRetEvent, cleared);

  // The two people carry different keys, so a key that is missing must not spoil the record or the
  // list. The second one's timestamp needs more than 32 bits.
  Push(1213, {{"methodNameID", 1213},
              {"personList",
               {{{"openid", "a"}, {"user_name", "Ann"}, {"distance", 1.5}, {"isFriend", 1}},
                {{"openid", "b"}, {"timestamp", 5'000'000'000}}}}});
  // Both levels are optional, the record and the list in it, and both are checked before the lines
  // below dereference them.
  ASSERT_TRUE(nearby && nearby->PersonInfoList);
  ASSERT_EQ(nearby->PersonInfoList->size(), 2u);
  EXPECT_EQ((*nearby->PersonInfoList)[0].UserName, "Ann");
  // 1.5 has an exact binary form, so plain equality is enough here.
  EXPECT_EQ((*nearby->PersonInfoList)[0].Distance, 1.5);
  EXPECT_EQ((*nearby->PersonInfoList)[0].IsFriend, 1);
  EXPECT_EQ((*nearby->PersonInfoList)[1].TimeStamp, 5'000'000'000);

  Push(1214, {{"methodNameID", 1214}, {"country", "NZ"}, {"is_query_by_request_header", true}});
  ASSERT_TRUE(ip);
  EXPECT_TRUE(ip->IsByHeader);
  EXPECT_EQ(ip->Country, "NZ");

  Push(213,
       {{"methodNameID", 213}, {"lists", {{{"openid", "a"}}, {{"gender", 2}}, json::object()}}});
  ASSERT_TRUE(friends && friends->FriendInfoList);
  // The empty object in the list still becomes a friend, so three entries come out and the gender
  // of 2 stays at index 1.
  EXPECT_EQ(friends->FriendInfoList->size(), 3u);
  EXPECT_EQ((*friends->FriendInfoList)[1].Gender, 2);

  Push(313, {{"methodNameID", 313},
             {"groupID", "top"},
             {"group_list", {{{"gc", "g1"}, {"group_name", "one"}}, {{"gc", "g2"}}}}});
  ASSERT_TRUE(group && group->GroupInfo);
  // The same field is filled from groupID at the top level but from gc inside the list.
  EXPECT_EQ(group->GroupId, "top");
  EXPECT_EQ((*group->GroupInfo)[0].GroupId, "g1");
  EXPECT_EQ((*group->GroupInfo)[1].GroupId, "g2");

  // Three levels deep: a list of notices, and in each notice a text record and a list of pictures.
  // The second picture gives only pic_dir, which must arrive as its ScreenDir.
  Push(611, {{"methodNameID", 611},
             {"notice_list",
              {{{"start_time", 1700},
                {"notice_text_obj", {{"notice_title", "Hello"}}},
                {"notice_pic_list", {{{"pic_url", "a.png"}}, {{"pic_dir", 2}}}}}}}});
  ASSERT_TRUE(notices && notices->NoticeInfoList);
  const TesselNoticeInfo& notice = notices->NoticeInfoList->at(0);
  EXPECT_EQ(notice.BeginTime, 1700);
  // The parts nested in a notice are optional too, and are checked before they are used.
  ASSERT_TRUE(notice.TextInfo && notice.PicUrlList);
  EXPECT_EQ(notice.TextInfo->NoticeTitle, "Hello");
  EXPECT_EQ(notice.PicUrlList->size(), 2u);
  EXPECT_EQ((*notice.PicUrlList)[1].ScreenDir, 2);

  // A notification shown with no request behind it; clearing the location is a plain answer;
  // an answer to a code login is routed nowhere.
  raised.clear();
  Push(518, {{"methodNameID", 518}, {"type", 3}, {"notification", "n"}});
  Push(1212, {{"methodNameID", 1212}});
  // An id that falls among those of the account answers, yet it must not raise AccountEvent.
  Push(1314, {{"methodNameID", 1314}});
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Notification, "n");
  ASSERT_TRUE(cleared);
  // Comparing the whole list checks the order and the count at once: two events for three answers,
  // so 1314 raised none of those watched.
  EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"PushNotificationEvent", 518},
                                                              {"LBSRetEvent", 1212}}));
}

}  // namespace
}  // namespace sg
