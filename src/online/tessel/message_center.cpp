#include "online/tessel/message_center.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/schema.h"
#include "online/tessel/tessel_account.h"
#include "online/tessel/tessel_crash.h"
#include "online/tessel/tessel_extend.h"
#include "online/tessel/tessel_failure.h"
#include "online/tessel/tessel_friend.h"
#include "online/tessel/tessel_game.h"
#include "online/tessel/tessel_group.h"
#include "online/tessel/tessel_ids.h"
#include "online/tessel/tessel_lbs.h"
#include "online/tessel/tessel_log.h"
#include "online/tessel/tessel_login.h"
#include "online/tessel/tessel_native.h"
#include "online/tessel/tessel_notice.h"
#include "online/tessel/tessel_push.h"
#include "online/tessel/tessel_tools.h"
#include "online/tessel/tessel_web_view.h"

namespace sg {
namespace {
constexpr std::string_view kSeparator = "@&@";

// One dispatcher per process: the queue, its lock and the wake-up text outlive any scene.
struct Shared {
  // Re-entrant: a handler on the main thread may make the native side answer on that thread.
  std::recursive_mutex queueLock;
  std::deque<RetArgsWrapper> resultQueue;
  std::mutex wakeUpLock;
  TesselText wakeUpLoginRet;
  Ref<TesselMessageCenter> instance;
};
Shared& State() {
  static auto* shared = new Shared;  // native threads may still call in while the process ends
  return *shared;
}

void LogDispatchFailure(std::exception_ptr failure) {
  TesselLog::LogError(FailureMessage(failure) + "   \n" + FailureStack(failure));
}

// Which module handles which answers; a module of the SDK that the game carries adds its ids
// here. Ids not named are dropped without a word.
using Handler = void (*)(const TesselText&);
struct Route {
  int32_t first, last;
  Handler handler;
};
bool IsOneOf(int32_t id, std::initializer_list<int32_t> ids) {
  for (int32_t i : ids)
    if (i == id) return true;
  return false;
}
Handler HandlerFor(int32_t id) {
  if (IsOneOf(id, {111, 112, 113, 114, 115, 116, 118, 123, 127, 129, 132, 133, 134, 136}))
    return &TesselLogin::OnLoginRet;
  if (IsOneOf(id, {117, 119, 120, 121, 128, 131, 137})) return &TesselLogin::OnLoginBaseRet;
  if (IsOneOf(id, {124, 126})) return &TesselLogin::OnConnectRet;
  if (IsOneOf(id, {211, 212, 214})) return &TesselFriend::OnFriendMessage;
  if (IsOneOf(id, {511, 512, 513, 514, 520, 521})) return &TesselPush::OnPushBaseRet;
  if (IsOneOf(id, {1311, 1312, 1313, 1315, 1316, 1317, 1318})) return &TesselAccount::OnAccountRet;
  static constexpr Route ranges[] = {
      {213, 213, &TesselFriend::OnFriendQueryFriend}, {311, 319, &TesselGroup::OnGroupRet},
      {411, 415, &TesselWebView::OnWebViewRet},       {515, 519, &TesselPush::OnPushRet},
      {611, 611, &TesselNotice::OnNoticeRet},         {711, 715, &TesselGame::OnGameRet},
      {911, 912, &TesselTools::OnToolsRet},           {913, 913, &TesselTools::OnToolsFreeFlowRet},
      {914, 914, &TesselTools::OnToolsRet},           {1111, 1111, &TesselExtend::OnExtendRet},
      {1211, 1211, &TesselLBS::OnLBSLocationRet},     {1212, 1212, &TesselLBS::OnLBSBaseRet},
      {1213, 1213, &TesselLBS::OnLBSRelationRet},     {1214, 1214, &TesselLBS::OnLBSIPInfoRet},
  };
  for (const Route& r : ranges)
    if (id >= r.first && id <= r.last) return r.handler;
  return nullptr;
}

int32_t ParseId(std::string_view text) {
  int32_t id = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("not a method id: \"" + std::string(text) + "\"");
  return id;
}

std::string DecodeBase64(std::string_view text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  if (text.size() % 4 != 0) throw std::invalid_argument("not Base64: the length is wrong");
  std::string out;
  for (size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + k];
      bool last = i + 4 == text.size();
      if (c == '=' && last && k >= 2 && (k == 3 || text[i + 3] == '=')) {
        v[k] = 0;
        ++padding;
      } else {
        v[k] = value(c);
        if (v[k] < 0) throw std::invalid_argument("not Base64: a stray character");
      }
    }
    uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out += char(n >> 16);
    if (padding < 2) out += char((n >> 8) & 0xFF);
    if (padding < 1) out += char(n & 0xFF);
  }
  return out;
}

// The one callback handed to the native side; nothing is allowed to cross back into it.
char* TesselRetCallback(int32_t methodId, const char* json) {
  std::string answer;
  try {
    answer = TesselMessageCenter::OnTesselRet(methodId, json ? TesselText(json) : std::nullopt);
  } catch (...) {
    answer.clear();
  }
  return strdup(answer.c_str());
}
}  // namespace

void TesselMessageCenter::Describe(Schema<TesselMessageCenter>& s) {
  s.Operation("OnTesselMessage", &TesselMessageCenter::OnTesselMessage);
  s.Operation("OnWakeLogin", &TesselMessageCenter::OnWakeLogin);
}

TesselMessageCenter& TesselMessageCenter::Instance() {
  Shared& s = State();
  if (TesselMessageCenter* live = s.instance.get()) return *live;
  Object& object = app().CreateObject("TesselMessageCenter");
  app().DontDestroyOnLoad(object);
  auto& center = object.Add<TesselMessageCenter>();
  s.instance = Ref<TesselMessageCenter>(center);
  TesselLog::Log("TesselMessageCenter  instance=" + object.Path() + " (TesselMessageCenter)");
  return center;
}

void TesselMessageCenter::Init() {
  using Callback = char* (*)(int32_t, const char*);
  // Without the adapter the game still runs: the error line names it, and no answer comes.
  TesselGuard("Init", [] {
    tessel_native::Get<void (*)(Callback)>("setCorvoCallback")(&TesselRetCallback);
    TesselLog::Log("Tessel Init, set corvo callback");
  });
}

std::string TesselMessageCenter::OnTesselRet(int32_t methodId, const TesselText& ret) {
  RetArgsWrapper wrapper{methodId, ret};
  TesselLog::Log("OnTesselRet, the methodId is ( " + std::to_string(methodId) + " )");
  Shared& s = State();
  switch (methodId) {
    case TESSEL_CRASH_CALLBACK_EXTRA_DATA:
    case TESSEL_CRASH_CALLBACK_EXTRA_MESSAGE:
      try {
        return SynchronousDelegate(wrapper);
      } catch (...) {
        LogDispatchFailure(std::current_exception());
        return "";
      }
    case TESSEL_WEBVIEW_JS_CALL:
    case TESSEL_TOOLS_CONVERT_SHORT_URL:
      try {
        ParaseDelegate(wrapper);
      } catch (...) {
        LogDispatchFailure(std::current_exception());
      }
      return "";
    case TESSEL_LOGIN_GETLOGINRESULT:
      // The cached result is read synchronously; an asynchronous one has nowhere to go.
      TesselLog::LogError("TESSEL_LOGIN_GETLOGINRESULT");
      return "";
    case TESSEL_LOGIN_WAKEUP: {
      std::lock_guard lock(s.wakeUpLock);
      s.wakeUpLoginRet = ret;
      break;
    }
    default:
      break;
  }
  std::lock_guard lock(s.queueLock);
  s.resultQueue.push_back(std::move(wrapper));
  return "";
}

void TesselMessageCenter::OnTesselMessage(std::string result) {
  try {
    std::string s = DecodeBase64(result);
    TesselLog::Log("OnTesselMessage");  // the answer may hold a token
    size_t at = s.find(kSeparator);
    if (at == std::string::npos) {
      TesselLog::LogError("Error Result, resultJson=");
      return;
    }
    OnTesselRet(ParseId(std::string_view(s).substr(0, at)), s.substr(at + kSeparator.size()));
  } catch (const std::exception& e) {
    log::Error(std::string("OnTesselMessage failed: ") + e.what());
  }
}

void TesselMessageCenter::OnWakeLogin(std::string result) {
  try {
    TesselLog::Log("OnWakeLogin");
    size_t at = result.find(kSeparator);
    if (at == std::string::npos) throw std::invalid_argument("no separator in the wake-up text");
    size_t from = at + kSeparator.size();
    size_t next = result.find(kSeparator, from);  // a third piece is ignored
    OnTesselRet(ParseId(std::string_view(result).substr(0, at)),
                result.substr(from, next == std::string::npos ? next : next - from));
  } catch (const std::exception& e) {
    log::Error(std::string("OnWakeLogin failed: ") + e.what());
  }
}

std::optional<TesselLoginRet> TesselMessageCenter::GetWakeUpLoginRet() {
  TesselLog::Log("GetWakeUpLoginRet");
  TesselText text;
  {
    Shared& s = State();
    std::lock_guard lock(s.wakeUpLock);
    text = s.wakeUpLoginRet;
  }
  if (!text || text->empty()) return std::nullopt;
  return TesselLoginRet(*text);
}

void TesselMessageCenter::ClearWakeUpLoginRet() {
  Shared& s = State();
  std::lock_guard lock(s.wakeUpLock);
  s.wakeUpLoginRet = std::string();
}

void TesselMessageCenter::ParaseDelegate(const RetArgsWrapper& arg) {
  TesselLog::Log("the methodId is ( " + std::to_string(arg.MethodId) + " )");
  if (Handler handler = HandlerFor(arg.MethodId)) handler(arg.RetJson);
}

std::string TesselMessageCenter::SynchronousDelegate(const RetArgsWrapper& arg) {
  TesselLog::Log("the methodId is ( " + std::to_string(arg.MethodId) + " )");
  if (arg.MethodId == TESSEL_CRASH_CALLBACK_EXTRA_DATA)
    return TesselCrash::OnCrashCallbackData(arg.RetJson);
  if (arg.MethodId == TESSEL_CRASH_CALLBACK_EXTRA_MESSAGE)
    return TesselCrash::OnCrashCallbackMessage(arg.RetJson);
  return "";
}

size_t TesselMessageCenter::QueuedCount() {
  Shared& s = State();
  std::lock_guard lock(s.queueLock);
  return s.resultQueue.size();
}

void TesselMessageCenter::Update() {
  Shared& s = State();
  std::lock_guard lock(s.queueLock);
  try {
    if (s.resultQueue.empty()) return;
    RetArgsWrapper next = std::move(s.resultQueue.front());
    s.resultQueue.pop_front();
    ParaseDelegate(next);
  } catch (...) {
    LogDispatchFailure(std::current_exception());
  }
}

}  // namespace sg
