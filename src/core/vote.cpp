// The true ending's vote, cast through the cloud's extend service.
#include "core/game_controller.h"
#include "engine/scene/log.h"
#include "online/skiff/extend_service.h"

namespace sg {

void GameController::Vote(int voteid) {
  auto& extend = skiff::ExtendService::Instance();
  extend.VoteEvent.Add(skiff::Handler(this, &GameController::OnVote));
  extend.Vote(voteid, std::string(), 1);
}

void GameController::OnVote(const skiff::VoteResponse& response) {
  skiff::ExtendService::Instance().VoteEvent.Remove(skiff::Handler(this, &GameController::OnVote));
  const skiff::SkiffResult& r = response.Result;
  if (!r.IsSuccess() && r.ErrorCode != skiff::SkiffErrorCode::kQzVResult_ALREADY_VOTE) {
    log::Info("OnVote, result:" + r.ToString());
    return;
  }
  log::Info("OnVote success");
  log::Info("VoteId:" + std::to_string(response.vote_id) +
            ", set_id:" + std::to_string(response.set_id) + ", data:" + response.data);
}

}  // namespace sg
