#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "online/frontend/online_links.h"
#include "online/skiff/extend_service.h"

namespace sg {
namespace {

// The game's vote goes through the provided cloud link; answers are raised on the extend
// service's event, as its update would.
TEST(Vote, EachCallAddsOneHandlerAndEachAnswerRemovesOne) {
  test::TestApp t;
  t.app.Provide<CloudSaveLink>(std::make_shared<CloudSave>());
  std::vector<std::string> heard;
  log::SetEcho(false);
  auto listening = log::Listen([&](const LogLine& l) {
    if (l.text.rfind("OnVote", 0) == 0) heard.push_back(l.text);
  });
  auto& gc = GameController::instance();
  gc.Vote(2);
  gc.Vote(2);  // before any answer: two handlers
  skiff::VoteResponse answer;
  answer.Result.ErrorCode = skiff::SkiffErrorCode::kQzVResult_ALREADY_VOTE;  // counts as done
  answer.vote_id = 2;
  answer.set_id = 1;
  skiff::ExtendService::Instance().VoteEvent.Raise(answer);
  EXPECT_EQ(heard, (std::vector<std::string>{"OnVote success", "OnVote success"}));
  heard.clear();
  skiff::ExtendService::Instance().VoteEvent.Raise(answer);  // both handlers are gone
  EXPECT_TRUE(heard.empty());
  log::SetEcho(true);
}

}  // namespace
}  // namespace sg
