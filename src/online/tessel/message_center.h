// The SDK's dispatcher. The native side answers on any thread through one callback; most
// answers are queued under a lock and handed to their module on the main thread, one per frame,
// in arrival order. Web-page script calls (413), short links (912) and the crash callbacks
// (1011, 1012) are answered at once on the calling thread. The handler and the game's
// subscribers run while the lock is held, so an answer arriving meanwhile waits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "online/tessel/json_record.h"
#include "online/tessel/tessel_records.h"

namespace sg {

// One answer waiting in the queue.
struct RetArgsWrapper {
  int32_t MethodId = 0;
  TesselText RetJson;
};

class TesselMessageCenter : public Component {
 public:
  static void Describe(Schema<TesselMessageCenter>& s);

  // The one dispatcher, on a persistent object "TesselMessageCenter", made on first use.
  static TesselMessageCenter& Instance();

  // Registers the callback with the native side. Its failure reaches the caller.
  void Init();

  // The callback's body: answers the few at once, queues the rest; returns the text that goes
  // back to the native caller (a crash answer for 1011 and 1012, else empty).
  static std::string OnTesselRet(int32_t methodId, const TesselText& ret);

  // Messages from the platform side to the object "TesselMessageCenter": "<id>@&@<json>",
  // Base64 of its UTF-8 bytes for the first, plain for the wake-up route.
  void OnTesselMessage(std::string result);
  void OnWakeLogin(std::string result);

  // The last wake-up login answer (119) as a record, until cleared; absent when none.
  std::optional<TesselLoginRet> GetWakeUpLoginRet();
  void ClearWakeUpLoginRet();

  static void ParaseDelegate(const RetArgsWrapper& arg);
  static std::string SynchronousDelegate(const RetArgsWrapper& arg);

  // Answers waiting for their frame.
  static size_t QueuedCount();

  void Update() override;
};

}  // namespace sg
