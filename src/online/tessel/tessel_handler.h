// How a module hands an answer to the game (private to this module): name the handler, give up
// with "No callback for <name> !" when nobody listens, build the record (a failure here goes to
// the dispatcher), raise the event.
#pragma once

#include <string>

#include "online/tessel/json_record.h"
#include "online/tessel/tessel_event.h"
#include "online/tessel/tessel_log.h"

namespace sg {

// `noCallbackLine` is written whole: a few modules spell it their own way.
template <class Record>
void HandleTesselRetLine(const char* handler, const std::string& noCallbackLine,
                         const TesselEvent<Record>& event, const TesselText& json) {
  TesselLog::Log(handler);  // the payload may hold a token
  if (!event.HasSubscribers()) {
    TesselLog::LogError(noCallbackLine);
    return;
  }
  Record record(json.value_or(""));
  event.Raise(record);
}

template <class Record>
void HandleTesselRet(const char* handler, const char* listenerName,
                     const TesselEvent<Record>& event, const TesselText& json) {
  HandleTesselRetLine(handler, std::string("No callback for ") + listenerName + " !", event, json);
}

}  // namespace sg
