/*
 * Forwards game-service requests to native entries through TesselRequest, which gets the operation
 * name, a finished log line, the entry name and then the entry's arguments. The line is composed
 * before TesselRequest starts. Requests return nothing; their outcome arrives later as JSON in
 * OnGameRet, whichever method asked.
 */
#include "online/tessel/tessel_game.h"

#include "online/tessel/tessel_handler.h"
#include "online/tessel/tessel_wrapper.h"

namespace sg {

void TesselGame::Setup(const TesselText& channel, const TesselText& extraJson) {
  TesselRequest("Setup", TesselLine("Setup channel=", channel, " extra=", extraJson),
                "setupAdapter", channel, extraJson);
}

void TesselGame::ShowAchievement(const TesselText& channel, const TesselText& extraJson) {
  TesselRequest("ShowAchievement",
                TesselLine("ShowAchievement channel=", channel, " extra=", extraJson),
                "showAchievementAdapter", channel, extraJson);
}

void TesselGame::ShowLeaderBoard(const TesselText& board, const TesselText& channel,
                                 const TesselText& extraJson) {
  TesselRequest("ShowLeaderBoard",
                TesselLine("ShowLeaderBoard board=", board, " extraJson=", extraJson),
                "showLeaderBoardAdapter", board, channel, extraJson);
}

// The score is a 32-bit integer, so a larger total has to be brought into range by the caller.
void TesselGame::SetScore(const TesselText& board, int32_t score, const TesselText& channel,
                          const TesselText& extraJson) {
  TesselRequest("SetScore",
                TesselLine("SetScore board=", board, " score=", score, " channel=", channel,
                           " extraJson=", extraJson),
                "setScoreAdapter", board, score, channel, extraJson);
}

// Unlike a score, count is a double, so a fractional amount such as 0.5 reaches TesselRequest
// unrounded.
void TesselGame::UnlockAchievement(const TesselText& achieve, double count,
                                   const TesselText& channel, const TesselText& extraJson) {
  TesselRequest("UnlockAchievement",
                TesselLine("UnlockAchievement achieve=", achieve, " count=", count,
                           " channel=", channel, " extraJson=", extraJson),
                "unlockAchievementAdapter", achieve, count, channel, extraJson);
}

// One record type serves all five answers, so a listener has to look at the method id: 713 answers
// SetScore and 715 answers UnlockAchievement.
void TesselGame::OnGameRet(const TesselText& json) {
  HandleTesselRet("OnGameRet", "GameBaseRetEvent", GameBaseRetEvent, json);
}

}  // namespace sg
