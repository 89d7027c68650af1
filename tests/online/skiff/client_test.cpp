#include <gtest/gtest.h>

#include <fstream>

#include "skiff_fixture.h"

namespace sg::skiff {
namespace {
using test::Phone;
using test::QuietLog;
using test::ServiceFile;
using test::SideDoor;
namespace fs = std::filesystem;

class SkiffClientTest : public ::testing::Test {
 protected:
  QuietLog log;
  ServiceFile file;
};

TEST_F(SkiffClientTest, SignsInWithAGoodTokenOnlyAndAnswersOnlyFromTheUpdate) {
  file.Grant("good", "p1", 100);
  Phone phone(file);
  ASSERT_TRUE(phone.initialized);

  phone.client().SetLoginRet(test::Login("p1", "good"), "");
  phone.client().SignIn(ChannelType::Orvix);
  EXPECT_TRUE(phone.states.empty()) << "nothing is said before the per-frame update";
  phone.Frame();
  ASSERT_EQ(phone.states.size(), 2u);
  EXPECT_EQ(phone.states[0].first, SigningState::SigningIn);
  EXPECT_EQ(phone.states[1].first, SigningState::SignedIn);
  EXPECT_TRUE(phone.states[1].second.IsSuccess());

  struct Case {
    const char* what;
    std::string openId, token;
    SkiffErrorCode code;
  };
  ASSERT_EQ(SideDoor(R"({"advance_clock": 200})"), 0);  // "good" has now expired
  for (const Case& c : {Case{"expired", "p1", "good", SkiffErrorCode::AuthExpired},
                        Case{"unknown", "p1", "forged", SkiffErrorCode::AuthFailed},
                        Case{"someone else's", "p2", "good", SkiffErrorCode::AuthFailed}}) {
    EXPECT_EQ(phone.SignIn(c.openId, c.token), SigningState::Error) << c.what;
    EXPECT_EQ(phone.states.back().second.ErrorCode, c.code) << c.what;
  }
}

TEST_F(SkiffClientTest, ALostSessionComesAsAStateChange) {
  file.Grant("t", "p1");
  Phone phone(file);
  ASSERT_EQ(phone.SignIn("p1", "t"), SigningState::SignedIn);
  ASSERT_EQ(SideDoor(R"({"drop": {"state": 4, "code": 25, "ext2": 2}})"), 0);
  phone.Frame();
  ASSERT_FALSE(phone.states.empty());
  EXPECT_EQ(phone.states.back().first, SigningState::Error);
  EXPECT_EQ(phone.states.back().second.ErrorCode, SkiffErrorCode::PeerStopSession);
  EXPECT_EQ(phone.states.back().second.ExtCode2, 2);
  // Signed out now: the cloud save is refused until the next sign-in.
  LoadDataResponseInfo answer;
  phone.profile().LoadRemoteDataEvent +=
      LoadRemoteDataEventHandler{this, "load", [&](const LoadDataResponseInfo& r) { answer = r; }};
  phone.profile().LoadRemoteData();
  phone.Frame();
  EXPECT_EQ(answer.Result.ErrorCode, SkiffErrorCode::NeedSignIn);
}

TEST_F(SkiffClientTest, TheCloudSaveFollowsThePlayerToASecondPhone) {
  file.Grant("phone-a", "p1");
  file.Grant("phone-b", "p1");
  const std::string save = R"({"StringData":[{"Key":"SaveTime","Value":"7"}]})";
  {
    Phone a(file);
    ASSERT_EQ(a.SignIn("p1", "phone-a"), SigningState::SignedIn);
    std::vector<LoadDataResponseInfo> loads;
    std::vector<FlushDataResponseInfo> flushes;
    a.profile().LoadRemoteDataEvent += LoadRemoteDataEventHandler{
        this, "load", [&](const LoadDataResponseInfo& r) { loads.push_back(r); }};
    a.profile().FlushRemoteDataEvent += FlushRemoteDataEventHandler{
        this, "flush", [&](const FlushDataResponseInfo& r) { flushes.push_back(r); }};
    a.profile().LoadRemoteData();
    a.Frame();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].Result.ErrorCode, SkiffErrorCode::LoadNoData);

    Bytes bytes(save.begin(), save.end());
    int64_t id = a.profile().FlushRemoteData(bytes, uint32_t(bytes.size()));
    EXPECT_GT(id, 0);
    a.Frame();
    ASSERT_EQ(flushes.size(), 1u);
    EXPECT_TRUE(flushes[0].Result.IsSuccess());
    EXPECT_EQ(flushes[0].AsyncId, id);
    EXPECT_EQ(flushes[0].GameId, 42);
  }
  Phone b(file);
  ASSERT_EQ(b.SignIn("p1", "phone-b"), SigningState::SignedIn);
  LoadDataResponseInfo got;
  b.profile().LoadRemoteDataEvent +=
      LoadRemoteDataEventHandler{this, "load", [&](const LoadDataResponseInfo& r) { got = r; }};
  b.profile().LoadRemoteData();
  b.Frame();
  EXPECT_TRUE(got.Result.IsSuccess());
  EXPECT_EQ(got.Data, save);
  EXPECT_EQ(got.Size, save.size());
}

TEST_F(SkiffClientTest, FlushSendsNoMoreThanTheArrayOrTheLength) {
  file.Grant("t", "p1");
  Phone phone(file);
  ASSERT_EQ(phone.SignIn("p1", "t"), SigningState::SignedIn);
  uint32_t size = 0;
  phone.profile().LoadRemoteDataEvent += LoadRemoteDataEventHandler{
      this, "load", [&](const LoadDataResponseInfo& r) { size = r.Size; }};
  Bytes hundred(100, 'x');
  for (auto [length, sent] : {std::pair{1000u, 100u}, {10u, 10u}, {0u, 0u}}) {
    phone.profile().FlushRemoteData(hundred, length);
    phone.profile().LoadRemoteData();
    phone.Frame();
    EXPECT_EQ(size, sent) << "length " << length;
  }
}

TEST_F(SkiffClientTest, OneVotePerAccountAndSetAndTheTallyCountsThem) {
  for (const char* p : {"p1", "p2", "p3"}) file.Grant(std::string("t-") + p, p);
  Phone phone(file);
  std::vector<VoteResponse> votes;
  phone.extend().VoteEvent +=
      VoteEventHandler{this, "vote", [&](const VoteResponse& r) { votes.push_back(r); }};
  struct Cast {
    const char* openId;
    int32_t voteId, setId;
    SkiffErrorCode expected;
  };
  for (const Cast& c :
       {Cast{"p1", 2, 1, SkiffErrorCode::Success},
        Cast{"p1", 3, 1, SkiffErrorCode::kQzVResult_ALREADY_VOTE},
        Cast{"p1", 1, 2, SkiffErrorCode::Success}, Cast{"p2", 2, 1, SkiffErrorCode::Success},
        Cast{"p3", 3, 1, SkiffErrorCode::Success}}) {
    ASSERT_EQ(phone.SignIn(c.openId, std::string("t-") + c.openId), SigningState::SignedIn);
    votes.clear();
    EXPECT_GT(phone.extend().Vote(c.voteId, nullptr, c.setId), 0);
    phone.Frame();
    ASSERT_EQ(votes.size(), 1u);
    EXPECT_EQ(votes[0].Result.ErrorCode, c.expected) << c.openId << " " << c.voteId;
    EXPECT_EQ(votes[0].vote_id, c.voteId);
    EXPECT_EQ(votes[0].set_id, c.setId);
  }
  EXPECT_FALSE(SkiffResult(SkiffErrorCode::kQzVResult_ALREADY_VOTE).IsSuccess());

  std::vector<const GetVoteResultResponse*> seen;
  std::vector<std::vector<std::pair<int32_t, int32_t>>> tallies;
  phone.extend().GetVoteResultEvent +=
      GetVoteResultEventHandler{this, "tally", [&](const GetVoteResultResponse& r) {
                                  seen.push_back(&r);
                                  tallies.emplace_back();
                                  for (auto& item : r.vote_items)
                                    tallies.back().emplace_back(item.vote_id, item.count);
                                }};
  phone.extend().GetVoteResult(1);
  phone.Frame();
  phone.extend().GetVoteResult(2);
  phone.Frame();
  ASSERT_EQ(tallies.size(), 2u);
  EXPECT_EQ(tallies[0], (std::vector<std::pair<int32_t, int32_t>>{{2, 2}, {3, 1}}));
  EXPECT_EQ(tallies[1], (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
  EXPECT_EQ(seen[0], seen[1]) << "the tally answer is one record, reused";
}

TEST_F(SkiffClientTest, APushedInstructionReachesItsEventAndItsReportIsAnswered) {
  file.Grant("t", "p1");
  Phone phone(file);
  ASSERT_EQ(phone.SignIn("p1", "t"), SigningState::SignedIn);
  std::vector<ViglaResponse> pushes;
  std::vector<ReportResponse> reports;
  phone.extend().ViglaInstructionEvent += ViglaInstructionEventHandler{
      this, "push", [&](const ViglaResponse& r) { pushes.push_back(r); }};
  phone.extend().ReportExcuteEvent += ReportExcuteEventHandler{
      this, "report", [&](const ReportResponse& r) { reports.push_back(r); }};

  ASSERT_EQ(SideDoor(R"({"push": {"trace_id": "trace-1", "instructions": [
      {"type": 1, "title": "休息一下", "msg": "已经玩了很久", "ruleName": "rest"},
      {"type": 2, "msg": "bye", "ruleName": "curfew"}]}})"),
            0);
  EXPECT_TRUE(pushes.empty());
  phone.Frame();
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].TraceId, "trace-1");
  ASSERT_EQ(pushes[0].ViglaInstructions.size(), 2u);
  EXPECT_EQ(pushes[0].ViglaInstructions[0].title, "休息一下");
  EXPECT_EQ(pushes[0].ViglaInstructions[1].type, 2);
  EXPECT_EQ(pushes[0].ViglaInstructions[1].ruleName, "curfew");

  EXPECT_GT(phone.extend().ReportExcute("trace-1", "rest"), 0);
  EXPECT_GT(phone.extend().ReportExcute("trace-9", "rest"), 0);
  phone.Frame();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_TRUE(reports[0].Result.IsSuccess());
  EXPECT_EQ(reports[0].RuleName, "rest");
  EXPECT_EQ(reports[1].Result.ErrorCode, SkiffErrorCode::kQzReportExcuteResult_NO_SCHEDULE);
}

TEST_F(SkiffClientTest, AReportWithoutBothTextsIsNotSent) {
  Phone phone(file);
  std::string empty, rule = "rest";
  struct Case {
    const std::string *trace, *rule;
    const char* message;
  };
  for (const Case& c : {Case{&empty, &rule, "Skiff ExtendService.ReportExcute invalid Argument"},
                        Case{nullptr, &rule, "Skiff ExtendService.ReportExcute null Argument"},
                        Case{&rule, nullptr, "Skiff ExtendService.ReportExcute null Argument"}}) {
    log.lines.clear();
    EXPECT_EQ(phone.extend().ReportExcute(c.trace, c.rule), -1);
    EXPECT_TRUE(log.Has(c.message)) << c.message;
    EXPECT_FALSE(log.Has("ReportExcute trace")) << "nothing went to the native side";
  }
}

TEST_F(SkiffClientTest, AFaultFromTheServiceComesBackInTheResult) {
  file.Grant("t", "p1");
  Phone phone(file);
  ASSERT_EQ(phone.SignIn("p1", "t"), SigningState::SignedIn);
  SkiffResult result;
  phone.profile().LoadRemoteDataEvent += LoadRemoteDataEventHandler{
      this, "load", [&](const LoadDataResponseInfo& r) { result = r.Result; }};
  ASSERT_EQ(SideDoor(R"({"fail_next": {"kind": "load", "code": 2, "reason": "no network"}})"), 0);
  phone.profile().LoadRemoteData();
  phone.Frame();
  EXPECT_EQ(result.ErrorCode, SkiffErrorCode::NetworkException);
  EXPECT_EQ(result.ToString(), "NetworkException, 0, 0, no network");
}

TEST_F(SkiffClientTest, GetRecordReadsTheSignedInAccount) {
  file.Grant("t", "p1");
  Phone phone(file);
  SkiffAccountInfo account;
  account.OpenId = "untouched";
  EXPECT_EQ(phone.extend().GetRecord(account).ErrorCode, SkiffErrorCode::NeedSignIn);
  EXPECT_EQ(account.OpenId, "untouched");
  ASSERT_EQ(phone.SignIn("p1", "t"), SigningState::SignedIn);
  EXPECT_TRUE(phone.extend().GetRecord(account).IsSuccess());
  EXPECT_EQ(account.OpenId, "p1");
  EXPECT_EQ(account.AccessToken, "t");
  EXPECT_EQ(account.Channel, ChannelType::Orvix);
}

TEST_F(SkiffClientTest, ProfileFilesGoUpAndComeBackByIndex) {
  file.Grant("t", "p1");
  Phone phone(file);
  ASSERT_EQ(phone.SignIn("p1", "t"), SigningState::SignedIn);
  fs::path up = file.path.string() + ".up", down = file.path.string() + ".down";
  std::ofstream(up) << "album pictures";
  std::vector<std::string> heard;
  auto& p = phone.profile();
  p.UploadProfileEvent +=
      UploadProfileEventHandler{this, "up", [&](const UploadProfileResponse& r) {
                                  heard.push_back("up " + ToString(r.Result.ErrorCode));
                                }};
  p.DownloadProfileEvent +=
      DownloadProfileEventHandler{this, "down", [&](const DownloadProfileResponse& r) {
                                    heard.push_back("down " + ToString(r.Result.ErrorCode));
                                  }};
  p.GetProfilesEvent +=
      GetProfilesEventHandler{this, "list", [&](const GetProfilesResponse& r) {
                                heard.push_back("list " + std::to_string(r.Profiles.size()));
                              }};
  p.RemoveProfileEvent +=
      RemoveProfileEventHandler{this, "rm", [&](const RemoveProfileResponse& r) {
                                  heard.push_back("rm " + ToString(r.Result.ErrorCode));
                                }};
  p.SyncProfileProgressEvent +=
      SyncProfileProgressEventHandler{this, "progress", [&](const SyncProfileProgress& r) {
                                        heard.push_back("progress " + std::to_string(r.Complete));
                                      }};

  p.UploadProfile(3, up.string());
  p.GetProfiles();
  p.DownloadProfile(3, down.string());
  p.RemoveProfile(3);
  p.RemoveProfile(3);
  phone.Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"progress 14", "up Success", "list 1", "progress 14",
                                             "down Success", "rm Success",
                                             "rm kQzProfileIndexNotExists"}));
  std::ifstream in(down);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "album pictures");
  fs::remove(up);
  fs::remove(down);
}

TEST_F(SkiffClientTest, AMissingLibraryIsLoggedAndGivesTheDefaults) {
  fs::path empty = fs::temp_directory_path() / ("sg-skiff-none-" + std::to_string(::getpid()));
  fs::create_directories(empty);
  NativeLibrary::SetFolder(empty);
  {
    sg::test::TestApp t;
    auto& client = SkiffClient::Instance();
    EXPECT_FALSE(client.Initialize(InitializeInfo{}));
    EXPECT_FALSE(client.SetLoginRet(SkiffLoginRet{}, ""));
    client.SignIn(ChannelType::Orvix);
    EXPECT_EQ(ProfileService::Instance().LoadRemoteData(), -1);
    EXPECT_EQ(ExtendService::Instance().Vote(1, "", 1), -1);
    EXPECT_FALSE(ProfileService::Instance().CancelTask(1));
    t.Frames(3);  // the pump goes on quietly
    t.app.Quit();
  }
  NativeLibrary::SetFolder(SG_STANDIN_DIR);
  fs::remove_all(empty);
  for (const char* op : {"Initialize", "SetLoginRet", "SignIn", "LoadRemoteData", "Vote",
                         "SkiffUpdate", "Quit", "AddPlatformObject"})
    EXPECT_TRUE(log.Has(std::string(op) + " with unknown error = \n")) << op;
  int pumpErrors = 0;
  for (auto& l : log.lines) pumpErrors += l.starts_with("SkiffUpdate with unknown error");
  EXPECT_EQ(pumpErrors, 1) << "a failure that repeats every frame is logged once";
  EXPECT_FALSE(log.Has("InitializeInfo\n")) << "the record is named, not shown";
}

TEST_F(SkiffClientTest, InitialisingAgainInShortKeepsTheServiceAsAReconnectNeeds) {
  file.Grant("t", "p1");
  Phone phone(file);  // its record left HasInfo unset; the client marks it
  ASSERT_TRUE(phone.initialized);
  ASSERT_EQ(phone.SignIn("p1", "t"), SigningState::SignedIn);
  ASSERT_TRUE(phone.client().Initialize(SkiffInitInfo{}));
  EXPECT_EQ(phone.SignIn("p1", "t"), SigningState::SignedIn);
}

TEST_F(SkiffClientTest, WithNoEndpointTheEnvironmentNamesTheServiceFile) {
  file.Grant("t", "p1");
  ::setenv("SMALL_GESTURES_SERVICE_DB", file.path.c_str(), 1);
  NativeLibrary::SetFolder(SG_STANDIN_DIR);
  sg::test::TestApp t;
  std::vector<SigningState> states;
  auto& client = SkiffClient::Instance();
  client.StateChangeEvent() += StateChangeEventHandler{
      this, "states", [&](SigningState s, const SkiffResult&) { states.push_back(s); }};
  ASSERT_TRUE(client.Initialize(SkiffInitInfo{}));
  client.SetLoginRet(test::Login("p1", "t"), "");
  client.SignIn(ChannelType::Orvix);
  t.Frames(1);
  ::unsetenv("SMALL_GESTURES_SERVICE_DB");
  t.app.Quit();
  EXPECT_EQ(states, (std::vector<SigningState>{SigningState::SigningIn, SigningState::SignedIn}));
}

}  // namespace
}  // namespace sg::skiff
