/*
 * Encodes the game's requests into byte records for the native library and turns the answers,
 * bound by name in the constructor, into events. A request gives back a handle at once and its
 * answer comes later through one of the private handlers. GetRecord differs: it fills the caller's
 * account during the call and raises nothing. The handlers skip decoding when nobody listens, so
 * subscribe before sending.
 */
#include "online/skiff/extend_service.h"

#include <memory>

#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "online/skiff/skiff_native.h"

namespace sg::skiff {
namespace {
struct ExtendSlot {
  std::unique_ptr<ExtendService> service;
};
constexpr int32_t kRecordBuffer = 4096;
}  // namespace

ExtendService& ExtendService::Instance() {
  // The application's slot owns the service, so later calls find the same object and its
  // subscribers.
  auto& slot = app().Service<ExtendSlot>();
  if (!slot.service) slot.service = std::make_unique<ExtendService>();
  return *slot.service;
}

ExtendService::ExtendService() : QuillonObject("Skiff.ExtendService") {
  // Each callback captures this, so the service must stay at one address for as long as the
  // callbacks are registered.
  BufferMethod("OnVoteProc", [this](const Bytes& b) { OnVoteProc(b); });
  BufferMethod("OnGetVoteResultProc", [this](const Bytes& b) { OnGetVoteResultProc(b); });
  BufferMethod("OnViglaInstructionProc", [this](const Bytes& b) { OnViglaInstructionProc(b); });
  BufferMethod("OnReportExcuteProc", [this](const Bytes& b) { OnReportExcuteProc(b); });
}

SkiffResult ExtendService::GetRecord(SkiffAccountInfo& account) {
  Bytes buffer(kRecordBuffer);
  // Goes in as the buffer's capacity and is read back as the record's size.
  int32_t size = kRecordBuffer;
  auto code = SkiffNative::Get().Call<int32_t(uint8_t*, int32_t*)>(
      "GetRecord", "", "nimbara_skiff_extend_GetRecord", int32_t(SkiffErrorCode::Unknown),
      buffer.data(), &size);
  SkiffResult result(static_cast<SkiffErrorCode>(code));
  // A size past the buffer cannot be read: it is the native side's fault, not a record.
  if (size > kRecordBuffer) {
    result.ErrorCode = SkiffErrorCode::InnerError;
  } else if (size > 0 && !account.Decode(buffer.data(), size_t(size))) {
    // Bytes that do not decode override even a successful native code. Fields read before the
    // failure keep their new values, so use the account only after checking the result. A size of
    // zero or less skips decoding and leaves both the account and the native code as they are.
    result.ErrorCode = SkiffErrorCode::InnerError;
  }
  return result;
}

int64_t ExtendService::ReportExcute(const std::string* traceId, const std::string* ruleName) {
  // Null and empty texts are turned away with separate log lines before anything is encoded; the
  // caller sees -1 for both.
  if (!traceId || !ruleName) {
    log::Error("Skiff ExtendService.ReportExcute null Argument");
    return -1;
  }
  if (traceId->empty() || ruleName->empty()) {
    log::Error("Skiff ExtendService.ReportExcute invalid Argument");
    return -1;
  }
  ReportExcuteInfo info;
  info.traceId = *traceId;
  info.ruleName = *ruleName;
  Bytes bytes;
  if (!info.Encode(bytes) || bytes.empty()) {
    log::Error("Skiff ExtendService.ReportExcute encode error");
    return -1;
  }
  return SkiffNative::Get().Call<int64_t(const uint8_t*, uint32_t)>(
      "ReportExcute", *traceId + " " + *ruleName, "nimbara_skiff_extend_ReportExcute", -1,
      bytes.data(), uint32_t(bytes.size()));
}

int64_t ExtendService::Vote(int32_t voteId, const std::string* data, int32_t setId) {
  // All three fields are overwritten, so nothing carries over from the previous vote. Unlike a
  // report, a vote with empty data is still sent.
  record.vote_id = voteId;
  record.data = data ? *data : std::string();
  record.set_id = setId;
  Bytes bytes;
  if (!record.Encode(bytes)) return -1;
  return SkiffNative::Get().Call<int64_t(const uint8_t*, uint32_t)>(
      "Vote",
      "vote_id=" + std::to_string(voteId) + " set_id=" + std::to_string(setId) +
          " data=" + record.data,
      "nimbara_skiff_extend_Vote", -1, bytes.data(), uint32_t(bytes.size()));
}

int64_t ExtendService::GetVoteResult(int32_t setId) {
  return SkiffNative::Get().Call<int64_t(int32_t)>("GetVoteResult", std::to_string(setId),
                                                   "nimbara_skiff_extend_GetVoteResult", -1, setId);
}

void ExtendService::OnVoteProc(const Bytes& bytes) {
  // Without a listener the bytes are not decoded, and vote_rsp keeps the earlier answer. Bytes
  // that do not decode raise nothing.
  if (!VoteEvent.HasSubscribers()) return;
  if (vote_rsp.Decode(bytes)) VoteEvent.Raise(vote_rsp);
}

void ExtendService::OnGetVoteResultProc(const Bytes& bytes) {
  if (!GetVoteResultEvent.HasSubscribers()) return;
  if (get_vote_rsp.Decode(bytes)) GetVoteResultEvent.Raise(get_vote_rsp);
}

void ExtendService::OnViglaInstructionProc(const Bytes& bytes) {
  // Logged before the listener check, so the log shows an instruction arrived even when nobody
  // handles it.
  log::Info("OnViglaInstructionProc");
  if (!ViglaInstructionEvent.HasSubscribers()) return;
  // A new record for each instruction, unlike the vote answers; the reference handed to handlers
  // ends with this call, so one that needs it later copies it.
  ViglaResponse response;
  if (response.Decode(bytes))
    ViglaInstructionEvent.Raise(response);
  else
    log::Error("OnViglaInstructionProc Decode Error");
}

void ExtendService::OnReportExcuteProc(const Bytes& bytes) {
  if (!ReportExcuteEvent.HasSubscribers()) return;
  ReportResponse response;
  if (response.Decode(bytes)) ReportExcuteEvent.Raise(response);
}

}  // namespace sg::skiff
