// The result every cloud-client answer carries, and the codes the native client reports.
#pragma once

#include <cstdint>
#include <string>

#include "online/skiff/quillon_buffer.h"

namespace sg::skiff {

// One value per failure the native client reports, in numbered groups: general, session,
// cloud-save storage, mail, text check, profiles and object storage, anti-addiction timing and
// reporting, votes. The game acts on Success, PeerStopSession, LoadNoData and
// kQzVResult_ALREADY_VOTE.
enum class SkiffErrorCode : int32_t {
  Success = 0,
  InnerError = 1,
  NetworkException = 2,
  Timeout = 3,
  InvalidArgument = 4,
  UnderProcessing = 5,
  Unknown = 6,
  Empty = 7,
  UserCancel = 8,
  Uninitialized = 9,
  NotSupported = 10,
  NotInstalled = 11,
  RpcError = 12,
  NoPermission = 13,
  InvalidGameId = 14,
  NeedRealNameAuth = 15,
  SkiffServerError = 16,
  NeedSignIn = 20,
  SignInFailed = 21,
  AuthFailed = 22,
  AuthExpired = 23,
  PeerCloseConnection = 24,
  PeerStopSession = 25,
  StayInQueue = 26,
  SvrIsFull = 27,
  OverlappingAccess = 40,
  FailedToAllocate = 41,
  FlushInvalidData = 42,
  FlushOverflowKeyLimit = 43,
  LoadNoData = 44,
  MailInvalidChannelId = 60,
  MailInvalidRoleId = 61,
  MailBoxNotExist = 62,
  MailNotExist = 63,
  MailNoAccessories = 64,
  MailAccessoriesAlreadyTaken = 65,
  MailAccessoriesInvalidAccess = 66,
  HasSensitiveWords = 80,
  kQzProfileIndexNotExists = 90,
  kQzCreateOBXTaskFailed = 91,
  kQzSyncProfileFailed = 92,
  kQzParseOBXCredentialFailed = 93,
  kQzSetUserConfigResult_Invalid_Data = 94,
  kQzSetUserConfigResult_Data_Too_Big = 95,
  kQzSetUserConfigResult_Invalid_Type = 96,
  kQzSetUserConfigResult_Overflow_Key_Limit = 97,
  kQzSetUserConfigResult_Failed_To_Allocate = 98,
  kQzSetUserConfigResult_Unknown = 99,
  kQzGetUserConfigResult_No_Data = 100,
  kQzGetUserConfigResult_Invalid_Type = 101,
  kQzetUserConfigResult_Failed_To_Allocate = 102,
  kQzGetUserConfigResult_Unknow = 103,
  kQzGetOBXCredentialResult_BucketNameTooShort = 104,
  kQzGetOBXCredentialResult_InvalidBucketName = 105,
  kQzGetOBXCredentialResult_AllowPrefixIsEmpty = 106,
  kQzGetOBXCredentialResult_InitCurlFailed = 107,
  kQzGetOBXCredentialResult_CurlPerformFailed = 108,
  kQzGetOBXCredentialResult_ParseResponseFailed = 109,
  kQzGetOBXCredentialResult_ResponseError = 110,
  kQzGetOBXCredentialResult_SessionIsNull = 111,
  kQzGetOBXCredentialResult_GameIDInvalid = 112,
  kQzGetOBXCredentialResult_OpenIDInvalid = 113,
  kQzGetOBXCredentialResult_MultiInitFailed = 114,
  kQzGetOBXCredentialResult_CoroutineYieldFailed = 115,
  kQzGetOBXCredentialResult_Timeout = 116,
  kQzGetOBXCredentialResult_Unknown = 117,
  kQzJudgeTimingResult_NO_Schedule_Error = 140,
  kQzJudgeTimingResult_YIELD_ERROR = 141,
  kQzJudgeTimingResult_GET_VIGLA_ERROR = 142,
  kQzJudgeTimingResult_ILLEGAL_FACTYPE = 143,
  kQzJudgeTimingResult_DURARION_ZERO = 144,
  kQzReportExcuteResult_YIELD_ERROR = 145,
  kQzReportExcuteResult_GET_VIGLA_ERROR = 146,
  kQzReportExcuteResult_NO_SCHEDULE = 147,
  kQzVResult_NULL_TMGR = 180,
  kQzVResult_GET_RECORD_ERROR = 181,
  kQzVResult_REPLACE_ERROR = 182,
  kQzVResult_INVALID_INDEX = 183,
  kQzVResult_ALREADY_VOTE = 184,
  kQzGVResult_NO_RECORDSSS_ERROR = 185,
  kQzGVResult_GET_RESULT_ERROR = 186,
  kQzGVResult_PARTKEY_GET_RESULT_ERROR = 187,
  OtherError = 10000,
};

// The code's name, or its number when it has none.
std::string ToString(SkiffErrorCode code);

// Why a call failed, or Success.
struct SkiffResult : QuillonRecord<SkiffResult> {
  SkiffErrorCode ErrorCode = SkiffErrorCode::Success;
  std::string Reason;
  int32_t ExtCode = 0;
  int32_t ExtCode2 = 0;
  static void Describe(auto& self, auto& io) {
    io(self.ErrorCode, self.Reason, self.ExtCode, self.ExtCode2);
  }

  SkiffResult() = default;
  explicit SkiffResult(SkiffErrorCode code, std::string reason = {}, int32_t ext = 0,
                       int32_t ext2 = 0)
      : ErrorCode(code), Reason(std::move(reason)), ExtCode(ext), ExtCode2(ext2) {}

  bool IsSuccess() const { return ErrorCode == SkiffErrorCode::Success; }
  // "PeerStopSession, 0, 3, x": the code's name, both extension codes and the reason.
  std::string ToString() const;
};

}  // namespace sg::skiff
