// A channel's game services: set-up, achievements, leader boards and scores. Every answer comes
// on GameBaseRetEvent, told apart by its method id.
#pragma once

#include <cstdint>

#include "online/tessel/tessel_event.h"
#include "online/tessel/tessel_records.h"

namespace sg {

class TesselGame {
 public:
  static inline TesselEvent<TesselBaseRet> GameBaseRetEvent;

  static void Setup(const TesselText& channel, const TesselText& extraJson);
  static void ShowAchievement(const TesselText& channel, const TesselText& extraJson);
  static void ShowLeaderBoard(const TesselText& board, const TesselText& channel,
                              const TesselText& extraJson);
  static void SetScore(const TesselText& board, int32_t score, const TesselText& channel,
                       const TesselText& extraJson);
  static void UnlockAchievement(const TesselText& achieve, double count, const TesselText& channel,
                                const TesselText& extraJson);

  static void OnGameRet(const TesselText& json);  // answers 711 to 715

  TesselGame() = default;
};

}  // namespace sg
