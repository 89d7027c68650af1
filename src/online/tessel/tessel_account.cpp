#include "online/tessel/tessel_account.h"

#include "online/tessel/tessel_handler.h"
#include "online/tessel/tessel_wrapper.h"

namespace sg {

void TesselAccount::GetVerifyCodeStatus(const TesselText& channel, const TesselText& account,
                                        int32_t accountType, int32_t verifyCode, int32_t codeType,
                                        const TesselText& langType, const TesselText& areaCode,
                                        const TesselText& extraJson) {
  TesselRequest("GetVerifyCodeStatusAdapter",
                TesselLine("GetVerifyCodeStatusAdapter channel= ", channel),
                "getVerifyCodeStatusAdapter", channel, account, accountType, verifyCode, codeType,
                langType, areaCode, extraJson);
}

void TesselAccount::GetRegisterStatus(const TesselText& channel, const TesselText& account,
                                      int32_t accountType, const TesselText& langType,
                                      const TesselText& areaCode, const TesselText& extraJson) {
  TesselRequest("GetRegisterStatus", TesselLine("GetRegisterStatus channel= ", channel),
                "getRegisterStatusAdapter", channel, account, accountType, langType, areaCode,
                extraJson);
}

void TesselAccount::GetReceiveEmail(const TesselText& channel, const TesselText& account,
                                    int32_t accountType, const TesselText& langType,
                                    const TesselText& areaCode, const TesselText& extraJson) {
  TesselRequest("GetReceiveEmail", TesselLine("GetReceiveEmail channel= ", channel),
                "getReceiveEmailAdapter", channel, account, accountType, langType, areaCode,
                extraJson);
}

void TesselAccount::Modify(const TesselText& channel, int32_t verifyType, const TesselText& account,
                           int32_t accountType, int32_t verifyCode, int32_t verifyCodeModify,
                           const TesselText& password, const TesselText& accountModify,
                           int32_t accountTypeModify, const TesselText& areaCodeModify,
                           const TesselText& langType, const TesselText& areaCode,
                           const TesselText& extraJson) {
  TesselRequest("Modify", TesselLine("Modify channel= ", channel), "modifyAdapter", channel,
                verifyType, account, accountType, verifyCode, verifyCodeModify, password,
                accountModify, accountTypeModify, areaCodeModify, langType, areaCode, extraJson);
}

void TesselAccount::RequestVerifyCode(const TesselText& channel, const TesselText& account,
                                      int32_t codeType, int32_t accountType,
                                      const TesselText& langType, const TesselText& areaCode,
                                      const TesselText& extraJson) {
  TesselRequest("RequestVerifyCode", TesselLine("RequestVerifyCode channel= ", channel),
                "requestVerifyCodeAdapter", channel, account, codeType, accountType, langType,
                areaCode, extraJson);
}

void TesselAccount::ResetPassword(const TesselText& channel, int32_t verifyType,
                                  const TesselText& account, const TesselText& password,
                                  const TesselText& oldPassword, int32_t accountType,
                                  int32_t verifyCode, const TesselText& langType,
                                  const TesselText& areaCode, const TesselText& extraJson) {
  TesselRequest("ResetPassword", TesselLine("ResetPassword channel= ", channel),
                "resetPasswordAdapter", channel, verifyType, account, password, oldPassword,
                accountType, verifyCode, langType, areaCode, extraJson);
}

void TesselAccount::VerifyPassword(const TesselText& channel, const TesselText& account,
                                   const TesselText& password, int32_t accountType,
                                   const TesselText& langType, const TesselText& areaCode,
                                   const TesselText& extraJson) {
  TesselRequest("VerifyPassword", TesselLine("VerifyPassword channel= ", channel),
                "verifyPasswordAdapter", channel, account, password, accountType, langType,
                areaCode, extraJson);
}

void TesselAccount::OnAccountRet(const TesselText& json) {
  HandleTesselRetLine("OnAccountRet", "No callback for AccountEvent!", AccountEvent, json);
}

}  // namespace sg
