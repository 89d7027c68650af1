#include "service.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>

#include "../common/call_journal.h"
#include "browser.h"

namespace sg::standin {
namespace fs = std::filesystem;
namespace {
constexpr int64_t kTokenLifetime = 7200;  // seconds

std::string RandomHex(size_t digits) {
  static std::mutex m;
  static std::random_device device;
  std::lock_guard lock(m);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < digits; ++i) out += hex[device() % 16];
  return out;
}

int32_t ChannelNumber(const std::string& channel) {
  if (channel == "Yappa") return 1;
  if (channel == "Orbi") return 2;
  if (channel == "Guest") return 3;
  if (channel == "Apple") return 4;
  return 0;
}

std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string PercentEncoded(const std::string& s) {
  std::string out;
  static const char* hex = "0123456789ABCDEF";
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

Json Head(int32_t methodId, int retCode, const std::string& message) {
  Json ret = Json::object();
  ret["methodNameID"] = methodId;
  ret["retCode"] = retCode;
  ret["retMsg"] = message;
  return ret;
}

// key=value lines; blank lines and lines starting with # or ; are skipped.
std::map<std::string, std::string> ReadIni(const fs::path& file) {
  std::map<std::string, std::string> out;
  std::ifstream in(file);
  std::string line;
  auto trim = [](std::string s) {
    size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
  };
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    out[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
  }
  return out;
}
}  // namespace

Service& Service::Get() {
  static auto* service = new Service;  // its thread may outlive every static destructor
  return *service;
}

int64_t Service::Now() {
  std::lock_guard lock(mutex_);
  return int64_t(std::time(nullptr)) + clockOffset_;
}

// ---- Configuration --------------------------------------------------------------------------

bool Service::UpdateConfig(const std::string& json) {
  Json doc = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return false;
  std::lock_guard lock(mutex_);
  for (auto& [key, value] : doc.items()) {
    if (!value.is_string()) continue;
    config_[key] = value.get<std::string>();
  }
  return true;
}

Text Service::Config(const std::string& key) {
  fs::path dataDir;
  {
    std::lock_guard lock(mutex_);
    if (auto it = config_.find(key); it != config_.end()) return it->second;
    if (auto it = config_.find("DATA_DIR"); it != config_.end()) dataDir = it->second;
  }
  if (dataDir.empty()) return std::nullopt;
  auto ini = ReadIni(dataDir / "TesselConfig.ini");
  if (auto it = ini.find(key); it != ini.end()) return it->second;
  return std::nullopt;
}

void Service::EnsureOpen() {
  Text db = Config("SERVICE_DB");
  Text dataDir = Config("DATA_DIR");
  fs::path file;
  if (db && !db->empty()) {
    file = *db;
  } else if (const char* env = std::getenv("SMALL_GESTURES_SERVICE_DB"); env && *env) {
    file = env;
  } else {
    file = fs::path(dataDir.value_or(".")) / "services.sqlite";
  }
  fs::path folder = dataDir && !dataDir->empty()
                        ? fs::path(*dataDir)
                        : (file.has_parent_path() ? file.parent_path() : fs::path("."));
  store_.Open(file);
  cache_.SetFolder(folder);
}

// ---- Answers --------------------------------------------------------------------------------

std::string Service::Answer(int32_t methodId, const Json& body) {
  Callback callback = callback_;
  if (!callback) return "";  // nobody listens yet
  std::string text = body.dump();
  char* answer = callback(methodId, text.c_str());
  std::string out = answer ? answer : "";
  std::free(answer);  // the caller allocated it for us
  return out;
}

bool Service::AnsweredWithFailure(int32_t methodId) {
  std::optional<std::pair<int, std::string>> failure;
  {
    std::lock_guard lock(mutex_);
    failure = std::exchange(failNext_, std::nullopt);
  }
  if (!failure) return false;
  Answer(methodId, Head(methodId, failure->first, failure->second));
  return true;
}

void Service::AnswerLater(int32_t methodId, int retCode, std::string message, Json extra) {
  answers_.Post([this, methodId, retCode, message = std::move(message), extra = std::move(extra)] {
    if (AnsweredWithFailure(methodId)) return;
    Json ret = Head(methodId, retCode, message);
    for (auto& [key, value] : extra.items()) ret[key] = value;
    Answer(methodId, ret);
  });
}

void Service::Unsupported(int32_t methodId) {
  AnswerLater(methodId, code::kNotSupport, "not offered on this device");
}

// ---- Login ----------------------------------------------------------------------------------

std::string Service::ChannelUser(const std::string& channel) {
  if (channel == "Guest") return cache_.GuestId();
  std::lock_guard lock(mutex_);
  auto it = channelUsers_.find(channel);
  return it == channelUsers_.end() ? "player" : it->second;
}

Json Service::ChannelInfo(const std::string& channel, const std::string& permissions) {
  Json info = Json::object();
  info["pay_token"] = RandomHex(32);
  info["refresh_token"] = RandomHex(32);
  if (channel == "Apple") {
    Json apple;
    {
      std::lock_guard lock(mutex_);
      apple = apple_;
    }
    // Apple hands out the name and the e-mail only when they were asked for.
    bool wantsName = permissions.find("fullName") != std::string::npos;
    bool wantsEmail = permissions.find("email") != std::string::npos;
    Json name = Json::object();
    name["givenName"] = wantsName ? apple.value("givenName", "") : "";
    name["familyName"] = wantsName ? apple.value("familyName", "") : "";
    info["full_name"] = name.dump();
    info["email"] = wantsEmail ? apple.value("email", "") : "";
  }
  return info;
}

void Service::Login(int32_t methodId, const Text& channelArg, const Text& permissionsArg) {
  std::string channel = channelArg.value_or("");
  std::string permissions = permissionsArg.value_or("");
  answers_.Post([this, methodId, channel, permissions] {
    if (AnsweredWithFailure(methodId)) return;
    if (ChannelNumber(channel) == 0) {
      Answer(methodId, Head(methodId, code::kInvalidArgument, "unknown channel " + channel));
      return;
    }
    try {
      EnsureOpen();
      int64_t now = Now();
      std::string user = ChannelUser(channel);
      std::string shownName = channel == "Guest" ? "Guest" : user;
      Account account = store_.FindOrCreate(channel, user, shownName, now);
      std::string token = RandomHex(40);
      store_.IssueToken(token, account.open_id, channel, now + kTokenLifetime);
      Json ret = Head(methodId, code::kSuccess, "success");
      ret["openid"] = account.open_id;
      ret["token"] = token;
      ret["token_expire_time"] = kTokenLifetime;
      ret["first"] = account.created ? 1 : 0;
      ret["user_name"] = account.display_name;
      ret["picture_url"] = "";
      ret["pf"] = "desktop-" + Lower(channel);
      ret["pfKey"] = RandomHex(32);
      ret["need_name_auth"] = false;
      ret["channelid"] = ChannelNumber(channel);
      ret["channel"] = channel;
      ret["channel_info"] = ChannelInfo(channel, permissions).dump();
      cache_.SaveLogin({ret, now + kTokenLifetime});
      Answer(methodId, ret);
    } catch (const std::exception& e) {
      Answer(methodId, Head(methodId, code::kSystemError, e.what()));
    }
  });
}

void Service::AutoLogin() {
  answers_.Post([this] {
    int32_t methodId = id::kAutoLogin;
    if (AnsweredWithFailure(methodId)) return;
    try {
      EnsureOpen();
      auto cached = cache_.Login();
      if (!cached) {
        Answer(methodId, Head(methodId, code::kNoCachedData, "no account on this device"));
        return;
      }
      int64_t now = Now();
      switch (store_.CheckToken(cached->ret.value("token", ""), now)) {
        case TokenState::Unknown:  // logged out elsewhere, or the account was deleted
          cache_.ForgetLogin();
          Answer(methodId, Head(methodId, code::kNoCachedData, "the account is gone"));
          return;
        case TokenState::Expired:
          Answer(methodId, Head(methodId, code::kCachedDataExpired, "the login has expired"));
          return;
        case TokenState::Valid:
          break;
      }
      // The lifetime counts from this answer, as the game times it; the cached result (read
      // by getLoginRetAdapter) says the same.
      Json ret = cached->ret;
      ret["methodNameID"] = methodId;
      ret["first"] = 0;
      ret["token_expire_time"] = cached->expires_at - now;
      cache_.SaveLogin({ret, cached->expires_at});
      Answer(methodId, ret);
    } catch (const std::exception& e) {
      Answer(methodId, Head(methodId, code::kSystemError, e.what()));
    }
  });
}

void Service::Logout() {
  answers_.Post([this] {
    int32_t methodId = id::kLogout;
    if (AnsweredWithFailure(methodId)) return;
    try {
      EnsureOpen();
      if (auto cached = cache_.Login()) {
        store_.DropToken(cached->ret.value("token", ""));
        cache_.ForgetLogin();
      }
      Answer(methodId, Head(methodId, code::kSuccess, "success"));
    } catch (const std::exception& e) {
      Answer(methodId, Head(methodId, code::kSystemError, e.what()));
    }
  });
}

void Service::QueryUserInfo() {
  answers_.Post([this] {
    int32_t methodId = id::kQueryUserInfo;
    if (AnsweredWithFailure(methodId)) return;
    try {
      EnsureOpen();
      auto cached = cache_.Login();
      if (!cached) {
        Answer(methodId, Head(methodId, code::kNeedLogin, "nobody is logged in"));
        return;
      }
      Json ret = cached->ret;
      ret["methodNameID"] = methodId;
      Answer(methodId, ret);
    } catch (const std::exception& e) {
      Answer(methodId, Head(methodId, code::kSystemError, e.what()));
    }
  });
}

void Service::ResetGuest() {
  answers_.Post([this] {
    int32_t methodId = id::kResetGuest;
    if (AnsweredWithFailure(methodId)) return;
    try {
      EnsureOpen();
      cache_.ResetGuest();
      Answer(methodId, Head(methodId, code::kSuccess, "success"));
    } catch (const std::exception& e) {
      Answer(methodId, Head(methodId, code::kSystemError, e.what()));
    }
  });
}

Text Service::CachedLoginText() {
  try {
    EnsureOpen();
    auto cached = cache_.Login();
    return cached ? cached->ret.dump() : std::string();
  } catch (const std::exception&) {
    return std::string();
  }
}

// ---- Tools and pages ------------------------------------------------------------------------

bool Service::IsAppInstalled(const Text& name) {
  std::lock_guard lock(mutex_);
  return name && installed_.count(*name) > 0;
}

void Service::OpenPage(int32_t answerId, const Text& urlArg) {
  std::string url = urlArg.value_or("");
  bool web = IsWebAddress(url);
  bool launch = false;
  {
    std::lock_guard lock(mutex_);
    (web ? opened_ : refused_).push_back(url);
    // Without a display there is no browser to show the page; tests also switch it off.
    bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    launch = web && openBrowser_ && display;
  }
  answers_.Post([this, answerId, url, web, launch] {
    if (!web) {
      Json ret = Head(answerId, code::kInvalidArgument, "only http and https pages open");
      if (answerId == id::kOpenDeepLink) ret["link"] = url;
      Answer(answerId, ret);
      return;
    }
    bool ok = !launch || OpenInSystemBrowser(url);
    // The system browser says nothing when the page closes; a deep link answers at once.
    if (answerId == id::kOpenDeepLink) {
      Json ret = Head(answerId, ok ? code::kSuccess : code::kSystemError, ok ? "opened" : "failed");
      ret["link"] = url;
      Answer(answerId, ret);
    } else if (!ok) {
      Answer(answerId, Head(answerId, code::kSystemError, "the browser did not start"));
    }
  });
}

Text Service::EncodeUrl(const Text& url) {
  if (!url) return std::nullopt;
  Text cached = CachedLoginText();
  if (!cached || cached->empty()) return url;
  Json ret = Json::parse(*cached, nullptr, false);
  if (!ret.is_object() || !ret.contains("openid")) return url;
  std::string openId = ret.value("openid", "");
  return *url + (url->find('?') == std::string::npos ? "?" : "&") +
         "openid=" + PercentEncoded(openId);
}

// ---- Crash reporting ------------------------------------------------------------------------

void Service::RecordCrashLine(std::string line) {
  if (crashClosed_) return;
  answers_.Post([this, line = std::move(line)] {
    Text dataDir = Config("DATA_DIR");
    if (!dataDir) return;
    std::error_code ignored;
    fs::create_directories(*dataDir, ignored);
    std::ofstream out(fs::path(*dataDir) / "tessel_crash.log", std::ios::app);
    out << line << "\n";
  });
}

void Service::ReportException(std::string report) {
  if (crashClosed_) return;
  RecordCrashLine("exception " + report);
  if (!crashCallbacks_) return;
  // While a report is written the reporter asks the game for its extra data and message.
  answers_.Post([this] {
    std::string data = Answer(id::kCrashData, Head(id::kCrashData, code::kSuccess, "extra data"));
    std::string message =
        Answer(id::kCrashMessage, Head(id::kCrashMessage, code::kSuccess, "extra message"));
    RecordCrashLine("  data " + data);
    RecordCrashLine("  message " + message);
  });
}

// ---- Side door ------------------------------------------------------------------------------

std::string Service::SideDoor(const std::string& json) {
  Json doc = Json::parse(json, nullptr, false);
  Json out = Json::object();
  if (!doc.is_object()) {
    out["ok"] = false;
    return out.dump();
  }
  if (doc.value("reset", false)) {
    std::lock_guard lock(mutex_);
    config_.clear();
    clockOffset_ = 0;
    failNext_.reset();
    channelUsers_.clear();
    apple_ = Json::object();
    installed_.clear();
    opened_.clear();
    refused_.clear();
    crashClosed_ = false;
    AccountStore::SeedOpenIds(std::nullopt);
  }
  if (doc.contains("seed_open_ids"))
    AccountStore::SeedOpenIds(doc["seed_open_ids"].get<uint64_t>());
  if (doc.contains("synchronous")) answers_.SetSynchronous(doc["synchronous"].get<bool>());
  {
    std::lock_guard lock(mutex_);
    if (doc.contains("open_browser")) openBrowser_ = doc["open_browser"].get<bool>();
    if (doc.contains("fail_next"))
      failNext_ = {doc["fail_next"].value("code", code::kSystemError),
                   doc["fail_next"].value("msg", "failed on purpose")};
    if (doc.contains("advance_clock")) clockOffset_ += doc["advance_clock"].get<int64_t>();
    if (doc.contains("channel_user"))
      for (auto& [channel, user] : doc["channel_user"].items())
        channelUsers_[channel] = user.get<std::string>();
    if (doc.contains("apple")) apple_ = doc["apple"];
    if (doc.contains("apps_installed"))
      for (auto& name : doc["apps_installed"]) installed_.insert(name.get<std::string>());
  }
  if (doc.value("take_calls", false)) out["calls"] = CallJournal::Get().Take();
  if (doc.contains("delete_account")) {
    try {
      EnsureOpen();
      out["deleted"] = store_.DeleteAccount(doc["delete_account"].get<std::string>());
    } catch (const std::exception& e) {
      out["deleted"] = false;
      out["error"] = e.what();
    }
  }
  if (doc.contains("push")) {
    auto answers = std::make_shared<std::vector<std::string>>(doc["push"].size());
    for (size_t i = 0; i < doc["push"].size(); ++i) {
      const Json& p = doc["push"][i];
      int32_t methodId = p.value("id", 0);
      std::string body = p.contains("json") && p["json"].is_string()
                             ? p["json"].get<std::string>()
                             : p.value("json", Json::object()).dump();
      answers_.Post([this, answers, i, methodId, body] {
        Callback callback = callback_;
        if (!callback) return;
        char* answer = callback(methodId, body.c_str());
        (*answers)[i] = answer ? answer : "";
        std::free(answer);
      });
    }
    out["idle"] = answers_.WaitIdle(5000);
    out["answers"] = *answers;
  }
  if (doc.contains("wait_idle_ms")) out["idle"] = answers_.WaitIdle(doc["wait_idle_ms"].get<int>());
  {
    std::lock_guard lock(mutex_);
    out["opened"] = opened_;
    out["refused"] = refused_;
    out["now"] = int64_t(std::time(nullptr)) + clockOffset_;
  }
  out["ok"] = true;
  return out.dump();
}

}  // namespace sg::standin
