// The SDK's own accounts: verification codes, registration and e-mail status, password reset
// and check, account change. Every answer comes later on AccountEvent; its SeqID pairs it with
// its request. Passwords and codes are never written to the log: a line names the channel only.
#pragma once

#include <cstdint>

#include "online/tessel/tessel_event.h"
#include "online/tessel/tessel_social_records.h"

namespace sg {

class TesselAccount {
 public:
  static inline TesselEvent<TesselAccountRet> AccountEvent;

  static void GetVerifyCodeStatus(const TesselText& channel, const TesselText& account,
                                  int32_t accountType, int32_t verifyCode, int32_t codeType,
                                  const TesselText& langType, const TesselText& areaCode,
                                  const TesselText& extraJson);
  static void GetRegisterStatus(const TesselText& channel, const TesselText& account,
                                int32_t accountType, const TesselText& langType,
                                const TesselText& areaCode, const TesselText& extraJson);
  static void GetReceiveEmail(const TesselText& channel, const TesselText& account,
                              int32_t accountType, const TesselText& langType,
                              const TesselText& areaCode, const TesselText& extraJson);
  static void Modify(const TesselText& channel, int32_t verifyType, const TesselText& account,
                     int32_t accountType, int32_t verifyCode, int32_t verifyCodeModify,
                     const TesselText& password, const TesselText& accountModify,
                     int32_t accountTypeModify, const TesselText& areaCodeModify,
                     const TesselText& langType, const TesselText& areaCode,
                     const TesselText& extraJson);
  static void RequestVerifyCode(const TesselText& channel, const TesselText& account,
                                int32_t codeType, int32_t accountType, const TesselText& langType,
                                const TesselText& areaCode, const TesselText& extraJson);
  static void ResetPassword(const TesselText& channel, int32_t verifyType,
                            const TesselText& account, const TesselText& password,
                            const TesselText& oldPassword, int32_t accountType, int32_t verifyCode,
                            const TesselText& langType, const TesselText& areaCode,
                            const TesselText& extraJson);
  static void VerifyPassword(const TesselText& channel, const TesselText& account,
                             const TesselText& password, int32_t accountType,
                             const TesselText& langType, const TesselText& areaCode,
                             const TesselText& extraJson);

  // Answers 1311 to 1318 but 1314, from the dispatcher.
  static void OnAccountRet(const TesselText& json);

  TesselAccount() = default;
  virtual ~TesselAccount() = default;
  // Raises the event as it is: the caller makes sure it has a subscriber.
  virtual void onAccountEvent(const TesselAccountRet& ret) { AccountEvent.Raise(ret); }
};

}  // namespace sg
