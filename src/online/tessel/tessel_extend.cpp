#include "online/tessel/tessel_extend.h"

#include "online/tessel/tessel_handler.h"
#include "online/tessel/tessel_wrapper.h"

namespace sg {

std::string TesselExtend::Invoke(const TesselText& channel, const TesselText& extendMethodName,
                                 const TesselText& paramsJson) {
  return TesselRequestFor("TesselExtend Invoke", TesselText(""),
                          TesselLine("Extend Invoke channel=", channel, " extendMethodName=",
                                     extendMethodName, " paramsJson=", paramsJson),
                          "extendInvokeAdapter", channel, extendMethodName, paramsJson)
      .value_or("");
}

void TesselExtend::OnExtendRet(const TesselText& json) {
  HandleTesselRet("OnExtendRet", "ExtendRetEvent", ExtendRetEvent, json);
}

}  // namespace sg
