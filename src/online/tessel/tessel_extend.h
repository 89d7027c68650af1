// A generic call of a channel's named extension method: a text answer at once, and a later
// answer on ExtendRetEvent that names the method it belongs to.
#pragma once

#include "online/tessel/tessel_event.h"
#include "online/tessel/tessel_social_records.h"

namespace sg {

class TesselExtend {
 public:
  static inline TesselEvent<TesselExtendRet> ExtendRetEvent;

  // The entry's text; empty after a failure.
  static std::string Invoke(const TesselText& channel, const TesselText& extendMethodName,
                            const TesselText& paramsJson);

  static void OnExtendRet(const TesselText& json);  // answer 1111, from the dispatcher

  TesselExtend() = default;
};

}  // namespace sg
