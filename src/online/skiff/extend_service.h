// The cloud client's game-specific requests: casting a vote and reading the tally of a vote set,
// the anti-addiction instructions the service pushes and the report that one was carried out,
// and the signed-in account's record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/skiff/quillon_object.h"
#include "online/skiff/skiff_event.h"
#include "online/skiff/skiff_records.h"
#include "online/skiff/skiff_result.h"

namespace sg::skiff {

struct VoteRecord : QuillonRecord<VoteRecord> {
  int32_t vote_id = 0;
  std::string data;
  int32_t set_id = 0;
  static void Describe(auto& self, auto& io) { io(self.vote_id, self.data, self.set_id); }
};

struct VoteResponse : QuillonRecord<VoteResponse> {
  int64_t AsyncId = 0;
  SkiffResult Result;
  int32_t vote_id = 0;
  std::string data;
  int32_t set_id = 0;
  static void Describe(auto& self, auto& io) {
    io(self.AsyncId, self.Result, self.vote_id, self.data, self.set_id);
  }
};

struct VoteItem : QuillonRecord<VoteItem> {
  int32_t vote_id = 0;
  int32_t count = 0;  // votes for that id over all players
  static void Describe(auto& self, auto& io) { io(self.vote_id, self.count); }
};

struct GetVoteResultResponse : QuillonRecord<GetVoteResultResponse> {
  int64_t AsyncId = 0;
  SkiffResult Result;
  std::vector<VoteItem> vote_items;
  int32_t set_id = 0;
  static void Describe(auto& self, auto& io) {
    io(self.AsyncId, self.Result, self.vote_items, self.set_id);
  }
};

struct ViglaInstruction : QuillonRecord<ViglaInstruction> {
  int32_t type = 0;  // 1 reminder, 2 forced exit, 3 web page
  std::string title;
  std::string msg;
  std::string url;
  int32_t modal = 0;
  std::string data;
  std::string ratio;
  std::string ruleName;
  static void Describe(auto& self, auto& io) {
    io(self.type, self.title, self.msg, self.url, self.modal, self.data, self.ratio, self.ruleName);
  }
};

struct ViglaResponse : QuillonRecord<ViglaResponse> {
  int64_t AsyncId = 0;
  SkiffResult Result;
  int32_t ViglaRet = 0;
  std::string ViglaMsg;
  std::string TraceId;
  std::vector<ViglaInstruction> ViglaInstructions;
  static void Describe(auto& self, auto& io) {
    io(self.AsyncId, self.Result, self.ViglaRet, self.ViglaMsg, self.TraceId,
       self.ViglaInstructions);
  }
};

struct ReportExcuteInfo : QuillonRecord<ReportExcuteInfo> {
  std::string traceId;
  std::string ruleName;
  static void Describe(auto& self, auto& io) { io(self.traceId, self.ruleName); }
};

struct ReportResponse : QuillonRecord<ReportResponse> {
  int64_t AsyncId = 0;
  SkiffResult Result;
  int32_t ViglaRet = 0;
  std::string ViglaMsg;
  std::string TraceId;
  std::string RuleName;
  static void Describe(auto& self, auto& io) {
    io(self.AsyncId, self.Result, self.ViglaRet, self.ViglaMsg, self.TraceId, self.RuleName);
  }
};

// The signed-in account. Holds tokens: logged by name only.
struct SkiffAccountInfo : QuillonRecord<SkiffAccountInfo> {
  ChannelType Channel = ChannelType::None;
  std::string OpenId;
  std::string AccessToken;
  std::string RefreshToken;
  static void Describe(auto& self, auto& io) {
    io(self.Channel, self.OpenId, self.AccessToken, self.RefreshToken);
  }
};

using ViglaInstructionEventHandler = SkiffHandler<const ViglaResponse&>;
using ReportExcuteEventHandler = SkiffHandler<const ReportResponse&>;
using VoteEventHandler = SkiffHandler<const VoteResponse&>;
using GetVoteResultEventHandler = SkiffHandler<const GetVoteResultResponse&>;

class IExtendService {
 public:
  virtual ~IExtendService() = default;
  SkiffEvent<const ViglaResponse&> ViglaInstructionEvent;
  SkiffEvent<const ReportResponse&> ReportExcuteEvent;
  SkiffEvent<const VoteResponse&> VoteEvent;
  SkiffEvent<const GetVoteResultResponse&> GetVoteResultEvent;

  virtual SkiffResult GetRecord(SkiffAccountInfo& account) = 0;
  // -1 when nothing was sent; otherwise the native library's handle of the request.
  virtual int64_t ReportExcute(const std::string* traceId, const std::string* ruleName) = 0;
  virtual int64_t Vote(int32_t voteId, const std::string* data, int32_t setId) = 0;
  virtual int64_t Vote(int32_t voteId, const std::string* data) = 0;
  virtual int64_t GetVoteResult(int32_t setId) = 0;
  virtual int64_t GetVoteResult() = 0;
};

class ExtendService : public QuillonObject, public IExtendService {
 public:
  // The running application's single service, made (and registered) on first use.
  static ExtendService& Instance();
  ExtendService();

  // Reads the account record through a 4096-byte buffer; nothing is raised.
  SkiffResult GetRecord(SkiffAccountInfo& account) override;
  // Both texts must be present and non-empty (null is absent).
  int64_t ReportExcute(const std::string* traceId, const std::string* ruleName) override;
  int64_t ReportExcute(const std::string& traceId, const std::string& ruleName) {
    return ReportExcute(&traceId, &ruleName);
  }
  // Fills the one reused vote record (absent data is the empty string) and sends it.
  int64_t Vote(int32_t voteId, const std::string* data, int32_t setId) override;
  int64_t Vote(int32_t voteId, const std::string* data) override { return Vote(voteId, data, 0); }
  int64_t Vote(int32_t voteId, const std::string& data, int32_t setId) {
    return Vote(voteId, &data, setId);
  }
  int64_t GetVoteResult(int32_t setId) override;
  int64_t GetVoteResult() override { return GetVoteResult(0); }

 private:
  void OnVoteProc(const Bytes& bytes);
  void OnGetVoteResultProc(const Bytes& bytes);
  void OnViglaInstructionProc(const Bytes& bytes);
  void OnReportExcuteProc(const Bytes& bytes);

  // Reused by every vote and every answer of its kind: a handler that keeps the answer sees it
  // change with the next one, so it copies what it needs.
  VoteRecord record;
  VoteResponse vote_rsp;
  GetVoteResultResponse get_vote_rsp;
};

}  // namespace sg::skiff
