// The C entries the game calls, with its buffer rules: what the game passes is read during the
// call and not kept; what an answer passes is valid only during that callback.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "service.h"

#define SKIFF_ENTRY extern "C" __attribute__((visibility("default")))

using namespace skiff_standin;

namespace {
using Lock = std::lock_guard<std::recursive_mutex>;

// Copies the request bytes so nothing points into the game's buffer after the entry returns. Null
// data or a size of zero or less gives an empty result, not an error.
Bytes Copy(const uint8_t* data, int64_t size) {
  if (!data || size <= 0) return {};
  return Bytes(data, data + size);
}

// The file named by the endpoint ("file:/path/services.sqlite"); with no endpoint (the short
// initialisation after a lost connection) the file already open, else the one the environment
// names, else services.sqlite where the program runs.
std::string DatabasePath(const Service& s, const std::string& url) {
  if (url.rfind("file://", 0) == 0) return url.substr(7);
  if (url.rfind("file:", 0) == 0) return url.substr(5);
  if (s.store.open()) return s.store.path();
  if (const char* env = std::getenv("SMALL_GESTURES_SERVICE_DB"); env && *env) return env;
  return "services.sqlite";
}

// Why a request of a signed-in kind cannot be served now, if it cannot.
bool Refused(Service& s, const std::string& kind, Outcome& out) {
  // An armed fault comes before the session checks, so a test can force its own code even when
  // nobody is signed in. Taking it uses it up, and the next request of this kind is judged
  // normally.
  if (s.TakeFault(kind, out)) return true;
  if (!s.initialized) {
    out = {kUninitialized, "not initialised"};
    return true;
  }
  if (!s.signedIn || !s.store.open()) {
    out = {kNeedSignIn, "not signed in"};
    return true;
  }
  return false;
}

// Builds the answer that is only the request's id followed by its outcome, as the remove, upload
// and download answers need.
Bytes Plain(int64_t asyncId, const Outcome& outcome) {
  Writer w;
  w.I64(asyncId);
  outcome.WriteTo(w);
  return w.bytes();
}
}  // namespace

// ---- The object bridge

SKIFF_ENTRY void dovra_addPlatformObject(uint64_t id, const char* className) {
  // A later object of the same class replaces the earlier one as the receiver of answers, while
  // both stay known by id.
  Lock lock(Service::Get().mutex);
  auto& s = Service::Get();
  std::string cls = className ? className : "";
  s.peers[id] = cls;
  s.newest[cls] = id;
}

SKIFF_ENTRY void dovra_removePlatformObject(uint64_t id) {
  Lock lock(Service::Get().mutex);
  auto& s = Service::Get();
  auto it = s.peers.find(id);
  if (it == s.peers.end()) return;
  // Only the newest object of a class gives up the receiver's place. With ids 5 and then 7 of one
  // class, removing 5 leaves 7 receiving; removing 7 clears the entry, and answers delivered while
  // it is empty are dropped. This must run before the erase below, which invalidates the iterator
  // holding the class name.
  if (auto n = s.newest.find(it->second); n != s.newest.end() && n->second == id) s.newest.erase(n);
  s.peers.erase(it);
}

SKIFF_ENTRY void dovra_setQuillonSendMessageCallback(MessageFn fn) { Service::Get().message = fn; }
SKIFF_ENTRY void dovra_setQuillonSendStructCallback(StructFn fn) { Service::Get().structure = fn; }
SKIFF_ENTRY void dovra_setQuillonSendResultCallback(ResultFn fn) { Service::Get().result = fn; }
SKIFF_ENTRY void dovra_setQuillonSendResultStructCallback(ResultStructFn fn) {
  Service::Get().resultStruct = fn;
}
SKIFF_ENTRY void dovra_setQuillonSendBufferCallback(BufferFn fn) { Service::Get().buffer = fn; }
SKIFF_ENTRY void dovra_setQuillonSendResultBufferCallback(ResultBufferFn fn) {
  Service::Get().resultBuffer = fn;
}
SKIFF_ENTRY void dovra_setQuillonSendResultStructBufferCallback(ResultStructBufferFn fn) {
  Service::Get().resultStructBuffer = fn;
}
SKIFF_ENTRY void dovra_setQuillonSendVoidMethodCallback(VoidMethodFn fn) {
  Service::Get().voidMethod = fn;
}

// ---- The session

SKIFF_ENTRY int nimbara_skiff_initialize(const uint8_t* data, int32_t size) {
  // Returns 1 on success and 0 on any failure, with no queued answer. The fields are read in wire
  // order, so even those that are not used must be read to reach the ones after them.
  auto& s = Service::Get();
  Lock lock(s.mutex);
  Outcome fault;
  if (s.TakeFault("initialize", fault)) return 0;
  try {
    // A negative size becomes zero, so the first read throws and the call returns 0 rather than
    // running over a huge unsigned length.
    Reader r(data, size_t(size < 0 ? 0 : size));
    r.Bool();  // AutoReSignIn: this service never drops a session by itself
    r.Str();   // Orbi app id
    r.Str();   // Yappa app id
    r.Str();   // account game id
    int64_t gameId = r.I64();
    r.Str();  // game key
    std::string url = r.Str();
    if (!r.Bool()) return 0;  // HasInfo: a record the client did not fill
    std::string error;
    // Opening comes before the session fields are set, so a file that cannot be opened does not
    // mark the session initialised. A path equal to the open one keeps the existing connection.
    if (!s.store.Open(DatabasePath(s, url), &error)) return 0;
    s.gameId = gameId;
  } catch (const std::exception&) {
    return 0;
  }
  s.initialized = true;
  return 1;
}

SKIFF_ENTRY int nimbara_skiff_set_loginret(const uint8_t* data, int32_t size, const char*) {
  // Only records the login; the token is not checked here but in nimbara_skiff_signin, which needs
  // this call first.
  auto& s = Service::Get();
  Lock lock(s.mutex);
  Outcome fault;
  if (s.TakeFault("set_loginret", fault)) return 0;
  try {
    Reader r(data, size_t(size < 0 ? 0 : size));
    r.I32();  // flag
    r.Str();  // desc
    int32_t platform = r.I32();
    std::string openId = r.Str();
    std::string access, refresh;
    // Count throws if the list claims more entries than there are bytes left, which bounds the
    // loop. Entries of types other than 1 and 2 are skipped over, and if a type repeats, the last
    // one wins.
    for (int32_t i = 0, n = r.Count(); i < n; ++i) {
      int32_t type = r.I32();
      std::string text = r.Str();
      r.I64();  // expiry: the token table is what counts
      if (type == 1) access = text;
      if (type == 2) refresh = text;
    }
    // The session changes only after the whole record has been read, so one that is cut short
    // leaves the previous login untouched.
    s.platform = platform;
    s.openId = openId;
    s.accessToken = access;
    s.refreshToken = refresh;
    s.haveLogin = true;
  } catch (const std::exception&) {
    return 0;
  }
  return 1;
}

SKIFF_ENTRY void nimbara_skiff_signin(int32_t channel) {
  // The checks run from the general to the specific, and the first that fails sets the outcome.
  // Nothing is returned: the game hears state 1, then 2 or 4, then OnSignInProc, in later updates.
  auto& s = Service::Get();
  Lock lock(s.mutex);
  s.SendState(1, {});  // signing in
  Outcome failure;
  // The body is empty because TakeFault has already filled in the failure, and the shared ending
  // below reports it.
  if (s.TakeFault("signin", failure)) {
  } else if (!s.initialized || !s.store.open()) {
    failure = {kUninitialized, "not initialised"};
  } else if (!s.haveLogin || s.accessToken.empty()) {
    failure = {kAuthFailed, "no login handed over"};
  } else if (auto token = s.store.FindToken(s.accessToken); !token || token->open_id != s.openId) {
    failure = {kAuthFailed, "unknown token"};
  } else if (token->expires_at <= s.Now()) {
    failure = {kAuthExpired, "token expired"};
  } else {
    s.signedIn = true;
    s.channel = channel;
    s.SendState(2, {});
    Writer w;
    Outcome{}.WriteTo(w);
    s.SendBuffer(kClient, "OnSignInProc", w.bytes());
    return;
  }
  // A failed attempt also ends a session that was signed in before it.
  s.signedIn = false;
  s.SendState(4, failure);
  Writer w;
  failure.WriteTo(w);
  s.SendBuffer(kClient, "OnSignInProc", w.bytes());
}

SKIFF_ENTRY void nimbara_skiff_signout() {
  auto& s = Service::Get();
  Lock lock(s.mutex);
  // The session ends at once, while the game learns of it at a later update. The login stays
  // recorded, so nimbara_skiff_signin can follow without a new hand-over.
  s.signedIn = false;
  Writer w;
  Outcome{}.WriteTo(w);
  s.SendBuffer(kClient, "OnSignOutProc", w.bytes());
  s.SendState(0, {});
}

SKIFF_ENTRY void nimbara_skiff_update() {
  auto& s = Service::Get();
  Lock lock(s.mutex);
  // Callbacks run here with the lock held. The mutex is recursive so that a callback can call back
  // into these entries on the same thread; a plain one would deadlock.
  s.Deliver();
}

SKIFF_ENTRY void nimbara_skiff_quit() {
  auto& s = Service::Get();
  Lock lock(s.mutex);
  s.Reset();
}

// ---- The cloud save

SKIFF_ENTRY int64_t nimbara_skiff_profile_save(const uint8_t* data, uint32_t size) {
  auto& s = Service::Get();
  Lock lock(s.mutex);
  // The id is taken before any check, so a refused request has one too. The game gets it as the
  // return value and again inside the queued answer, which is how it matches the two.
  int64_t id = s.NextAsync();
  Outcome outcome;
  constexpr uint32_t kLargestSave = 4u << 20;
  if (!Refused(s, "save", outcome)) {
    // The limit is 4 << 20 = 4194304 bytes, and a save of exactly that size is accepted. A size of
    // zero is valid even with null data and stores an empty save.
    if (size > kLargestSave || (size > 0 && !data))
      outcome = {kFlushInvalidData, "not a save"};
    else if (!s.store.PutSave(s.openId, Copy(data, size), s.Now()))
      outcome = {kInnerError, "cannot store the save"};
  }
  Writer w;
  outcome.WriteTo(w);
  // The save and load answers carry the outcome first and the async id after the game id; the
  // other numbered answers put the id first. The order is part of the wire layout.
  w.I64(s.gameId).I64(id);
  s.SendBuffer(kProfile, "OnFlushRemoteDataProc", w.bytes());
  return id;
}

SKIFF_ENTRY int64_t nimbara_skiff_profile_load() {
  auto& s = Service::Get();
  Lock lock(s.mutex);
  int64_t id = s.NextAsync();
  Outcome outcome;
  std::string data;
  if (!Refused(s, "load", outcome)) {
    // An empty save is still a save: it answers success with zero bytes. Only an account with no
    // row gets kLoadNoData.
    if (auto save = s.store.GetSave(s.openId))
      data = std::move(*save);
    else
      outcome = {kLoadNoData, "no cloud save yet"};
  }
  Writer w;
  outcome.WriteTo(w);
  // The length travels twice, once as the string's own count and once after it: a 3-byte save is
  // written as 3, the bytes, then 3.
  w.I64(s.gameId).I64(id).Str(data).U32(uint32_t(data.size()));
  s.SendBuffer(kProfile, "OnLoadRemoteDataProc", w.bytes());
  return id;
}

// ---- Numbered profile files: uploaded from and downloaded to a file the game names.

SKIFF_ENTRY int64_t nimbara_skiff_get_profiles() {
  auto& s = Service::Get();
  Lock lock(s.mutex);
  int64_t id = s.NextAsync();
  Outcome outcome;
  Writer w;
  w.I64(id);
  if (Refused(s, "profiles", outcome)) {
    outcome.WriteTo(w);
    // A refused request still writes a list count of zero, so the record keeps the same shape as a
    // successful one.
    w.I32(0);
  } else {
    auto profiles = s.store.Profiles(s.openId);
    outcome.WriteTo(w);
    w.I32(int32_t(profiles.size()));
    for (auto& p : profiles)
      w.I64(p.index).Str("profiles/" + std::to_string(p.index)).I64(p.modified_at).I64(p.size);
  }
  s.SendBuffer(kProfile, "OnGetProfilesProc", w.bytes());
  return id;
}

SKIFF_ENTRY int64_t nimbara_skiff_remove_profile(int64_t index) {
  auto& s = Service::Get();
  Lock lock(s.mutex);
  int64_t id = s.NextAsync();
  Outcome outcome;
  // Refused has already filled the outcome when it returns true, so the removal is not tried and
  // its error cannot overwrite the refusal.
  if (!Refused(s, "profiles", outcome) && !s.store.RemoveProfile(s.openId, index))
    outcome = {kProfileIndexNotExists, "no such profile"};
  s.SendBuffer(kProfile, "OnRemoveProfileProc", Plain(id, outcome));
  return id;
}

namespace {
// Sends a single progress report with the size in both places: a 500-byte file gives the id, 500,
// 500. Callers queue it before the final answer, so the game sees it first.
void Progress(Service& s, int64_t id, int64_t size) {
  Writer w;
  w.I64(id).I64(size).I64(size);
  s.SendBuffer(kProfile, "OnSyncProfileProgress", w.bytes());
}
}  // namespace

SKIFF_ENTRY int64_t nimbara_skiff_upload_profile(int64_t index, const char* localPath) {
  auto& s = Service::Get();
  Lock lock(s.mutex);
  int64_t id = s.NextAsync();
  Outcome outcome;
  if (!Refused(s, "profiles", outcome)) {
    std::ifstream in(localPath ? localPath : "", std::ios::binary);
    Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators read straight from the stream buffer and do not set the stream's state, so
    // what this detects is a file that failed to open, including a null path. An empty file that
    // opens is stored as an empty profile.
    if (!in.good() && !in.eof())
      outcome = {kInvalidArgument, "cannot read the local file"};
    else if (!s.store.PutProfile(s.openId, index, data, s.Now()))
      outcome = {kInnerError, "cannot store the profile"};
    else
      Progress(s, id, int64_t(data.size()));
  }
  s.SendBuffer(kProfile, "OnUploadProfileProc", Plain(id, outcome));
  return id;
}

SKIFF_ENTRY int64_t nimbara_skiff_download_profile(int64_t index, const char* localPath) {
  auto& s = Service::Get();
  Lock lock(s.mutex);
  int64_t id = s.NextAsync();
  Outcome outcome;
  if (!Refused(s, "profiles", outcome)) {
    auto data = s.store.GetProfile(s.openId, index);
    // The lookup comes before the file is opened, because opening truncates it; a missing profile
    // must not wipe what the game already has there.
    if (!data) {
      outcome = {kProfileIndexNotExists, "no such profile"};
    } else {
      std::ofstream out(localPath ? localPath : "", std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(data->data()), std::streamsize(data->size()));
      if (!out)
        outcome = {kInvalidArgument, "cannot write the local file"};
      else
        Progress(s, id, int64_t(data->size()));
    }
  }
  s.SendBuffer(kProfile, "OnDownloadProfileProc", Plain(id, outcome));
  return id;
}

// Profile tasks finish within the update that answers them, so there is never a running one to
// cancel, pause or resume.
SKIFF_ENTRY int nimbara_skiff_cancel_task(int64_t) { return 0; }
SKIFF_ENTRY int nimbara_skiff_pause_task(int64_t) { return 0; }
SKIFF_ENTRY int nimbara_skiff_resume_task(int64_t) { return 0; }

// ---- Votes, instructions and the account record

SKIFF_ENTRY int64_t nimbara_skiff_extend_Vote(const uint8_t* data, uint32_t size) {
  auto& s = Service::Get();
  Lock lock(s.mutex);
  int64_t id = s.NextAsync();
  int32_t voteId = 0, setId = 0;
  std::string text;
  Outcome outcome;
  // A record that cannot be read is still answered. The fields read before the failure are echoed
  // back, and the rest keep their zero or empty values.
  try {
    Reader r(data, size);
    voteId = r.I32();
    text = r.Str();
    setId = r.I32();
  } catch (const std::exception&) {
    outcome = {kInvalidArgument, "not a vote record"};
  }
  // A bad record skips Refused altogether, so an armed "vote" fault stays for the next readable
  // one.
  if (outcome.code == kSuccess && !Refused(s, "vote", outcome)) {
    if (voteId < 1)
      outcome = {kVoteInvalidIndex, "no such option"};
    else if (!s.store.CastVote(s.openId, setId, voteId, text, s.Now()))
      outcome = {kAlreadyVoted, "already voted in this set"};
  }
  Writer w;
  w.I64(id);
  outcome.WriteTo(w);
  w.I32(voteId).Str(text).I32(setId);
  s.SendBuffer(kExtend, "OnVoteProc", w.bytes());
  return id;
}

SKIFF_ENTRY int64_t nimbara_skiff_extend_GetVoteResult(int32_t setId) {
  auto& s = Service::Get();
  Lock lock(s.mutex);
  int64_t id = s.NextAsync();
  Outcome outcome;
  std::vector<std::pair<int32_t, int32_t>> tally;
  if (!Refused(s, "tally", outcome)) {
    tally = s.store.Tally(setId);
    if (tally.empty()) outcome = {kNoVoteRecords, "nobody voted in this set yet"};
  }
  Writer w;
  w.I64(id);
  outcome.WriteTo(w);
  // The list is a count followed by option and vote-count pairs. Two votes for option 1 and one
  // for option 3 give 2, 1, 2, 3, 1, and then the set id.
  w.I32(int32_t(tally.size()));
  for (auto& [vote, count] : tally) w.I32(vote).I32(count);
  w.I32(setId);
  s.SendBuffer(kExtend, "OnGetVoteResultProc", w.bytes());
  return id;
}

SKIFF_ENTRY int64_t nimbara_skiff_extend_ReportExcute(const uint8_t* data, uint32_t size) {
  auto& s = Service::Get();
  Lock lock(s.mutex);
  int64_t id = s.NextAsync();
  std::string traceId, ruleName;
  Outcome outcome;
  try {
    Reader r(data, size);
    traceId = r.Str();
    ruleName = r.Str();
  } catch (const std::exception&) {
    outcome = {kInvalidArgument, "not a report"};
  }
  if (outcome.code == kSuccess && !Refused(s, "report", outcome)) {
    // A report is accepted only for a trace id that an earlier push stored through the side door.
    if (!s.store.HasInstruction(traceId))
      outcome = {kReportNoSchedule, "no such instruction"};
    else if (!s.store.PutReport(traceId, ruleName, s.openId, s.Now()))
      outcome = {kInnerError, "cannot store the report"};
  }
  Writer w;
  w.I64(id);
  outcome.WriteTo(w);
  w.I32(0).Str("").Str(traceId).Str(ruleName);
  s.SendBuffer(kExtend, "OnReportExcuteProc", w.bytes());
  return id;
}

SKIFF_ENTRY int32_t nimbara_skiff_extend_GetRecord(uint8_t* buffer, int32_t* size) {
  // Answers directly through the buffer and the return value, with nothing queued. On entry *size
  // is the buffer's capacity; on return it is the bytes written, or zero on failure.
  auto& s = Service::Get();
  Lock lock(s.mutex);
  if (!size) return kInvalidArgument;
  Outcome outcome;
  if (Refused(s, "record", outcome)) {
    *size = 0;
    return outcome.code;
  }
  Writer w;
  w.I32(s.channel).Str(s.openId).Str(s.accessToken).Str(s.refreshToken);
  // The record must fit whole. An open id of 3 characters, an access token of 1 and an empty
  // refresh token need 4 + 7 + 5 + 4 = 20 bytes, so a capacity of 19 is refused.
  if (!buffer || *size < int32_t(w.bytes().size())) {
    *size = 0;
    return kInvalidArgument;
  }
  std::memcpy(buffer, w.bytes().data(), w.bytes().size());
  *size = int32_t(w.bytes().size());
  return kSuccess;
}

// ---- The side door, for tests only. One JSON object per call:
//   {"fail_next": {"kind": "load", "code": 2, "reason": "...", "ext": 0, "ext2": 0}}
//       kinds: initialize, set_loginret, signin, save, load, vote, tally, report, record,
//       profiles
//   {"push": {"trace_id": "t1", "vigla_ret": 0, "vigla_msg": "", "instructions":
//       [{"type": 1, "title": "", "msg": "", "url": "", "modal": 0, "data": "", "ratio": "",
//         "ruleName": ""}]}}
//   {"drop": {"state": 3, "code": 2, "ext2": 0}}   the session is lost, with that state change
//   {"advance_clock": 3600}                        seconds, for token expiry
//   {"hold": true}                                 answers stay queued until {"hold": false}
// Returns 0, or -1 for text it does not understand.
SKIFF_ENTRY int standin_skiff_side_door(const char* text) {
  auto& s = Service::Get();
  Lock lock(s.mutex);
  // Parsing with exceptions off turns bad text into a discarded value, which is not an object and
  // so gives -1.
  auto json = nlohmann::json::parse(text ? text : "", nullptr, false);
  if (!json.is_object()) return -1;
  // The keys are handled in the order written here, whatever their order in the text. If a later
  // one throws, for a missing field or a wrong type, -1 is returned but the effects of the earlier
  // ones remain.
  try {
    if (json.contains("fail_next")) {
      auto& f = json["fail_next"];
      // One fault is held per kind, so arming a kind again replaces the one still waiting.
      s.faults[f.at("kind").get<std::string>()] = {f.value("code", 1), f.value("reason", ""),
                                                   f.value("ext", 0), f.value("ext2", 0)};
    }
    if (json.contains("push")) {
      auto& p = json["push"];
      std::string traceId = p.at("trace_id").get<std::string>();
      // The instruction is stored before its answer is queued, so the game can report on it as
      // soon as it arrives. With no file open, it is still sent but not stored.
      if (s.store.open()) s.store.PutInstruction(traceId, s.openId, p.dump(), s.Now());
      Writer w;
      w.I64(s.NextAsync());
      Outcome{}.WriteTo(w);
      w.I32(p.value("vigla_ret", 0)).Str(p.value("vigla_msg", "")).Str(traceId);
      auto instructions = p.value("instructions", nlohmann::json::array());
      w.I32(int32_t(instructions.size()));
      for (auto& i : instructions)
        w.I32(i.value("type", 0))
            .Str(i.value("title", ""))
            .Str(i.value("msg", ""))
            .Str(i.value("url", ""))
            .I32(i.value("modal", 0))
            .Str(i.value("data", ""))
            .Str(i.value("ratio", ""))
            .Str(i.value("ruleName", ""));
      s.SendBuffer(kExtend, "OnViglaInstructionProc", w.bytes());
    }
    if (json.contains("drop")) {
      auto& d = json["drop"];
      // Requests are refused from this moment, even though the state change waits for an update.
      // The login is kept, so signing in again is enough to recover.
      s.signedIn = false;
      s.SendState(d.value("state", 3), {d.value("code", 2), d.value("reason", "connection lost"),
                                        d.value("ext", 0), d.value("ext2", 0)});
    }
    // Steps add up: 3600 sent twice moves the clock 7200 seconds. The offset also shifts the times
    // stored with saves, votes and profiles.
    if (json.contains("advance_clock")) s.clockOffset += json["advance_clock"].get<int64_t>();
    if (json.contains("hold")) s.holding = json["hold"].get<bool>();
  } catch (const std::exception&) {
    return -1;
  }
  return 0;
}
