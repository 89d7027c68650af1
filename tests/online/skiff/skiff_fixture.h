// A phone running the cloud client against the real stand-in library, on a service file of the
// test's own; tokens go into that file as the account service would issue them.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/native/native_library.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "online/skiff/skiff_client.h"

namespace sg::skiff::test {
namespace fs = std::filesystem;

class ServiceFile {
 public:
  ServiceFile() {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path = fs::temp_directory_path() /
           ("sg-skiff-" + std::to_string(::getpid()) + "-" + info->name() + ".sqlite");
    Remove();
  }
  ~ServiceFile() { Remove(); }
  ServiceFile(const ServiceFile&) = delete;

  // A token for `openId`, valid for `seconds` from now.
  void Grant(const std::string& token, const std::string& openId, int64_t seconds = 3600) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "CREATE TABLE IF NOT EXISTS tokens(token TEXT PRIMARY KEY, open_id TEXT NOT NULL,"
                 " channel TEXT NOT NULL, expires_at INTEGER NOT NULL)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO tokens VALUES(?, ?, 'guest', ?)", -1, &stmt,
                       nullptr);
    sqlite3_bind_text(stmt, 1, token.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, openId.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(stmt, 3, int64_t(std::time(nullptr)) + seconds);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
  }
  std::string Url() const { return "file:" + path.string(); }

  fs::path path;

 private:
  void Remove() {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
  }
};

// The stand-in's side door; only tests call it.
inline int SideDoor(const std::string& json) {
  auto lib = NativeLibrary::Open("skiff");
  if (!lib) return -99;
  auto fn = lib->Entry<int (*)(const char*)>("standin_skiff_side_door");
  return fn ? fn(json.c_str()) : -98;
}

inline SkiffLoginRet Login(const std::string& openId, const std::string& token) {
  SkiffLoginRet login;
  login.OpenId = login.UserId = openId;
  SkiffLoginTokenRet access;
  access.Type = SkiffLoginTokenRet::kTokenAccess;
  access.Desc = token;
  access.Expiration = 3600;
  login.Token.push_back(access);
  return login;
}

// One phone: an application whose client is initialised on the shared file.
class Phone {
 public:
  explicit Phone(const ServiceFile& file) {
    NativeLibrary::SetFolder(SG_STANDIN_DIR);
    InitializeInfo info;
    info.GameID = 42;
    info.SkiffUrl = file.Url();
    initialized = client().Initialize(info);
    client().StateChangeEvent() += StateChangeEventHandler{
        this, "states",
        [this](SigningState s, const SkiffResult& r) { states.emplace_back(s, r); }};
  }
  ~Phone() { t.app.Quit(); }
  Phone(const Phone&) = delete;

  SkiffClient& client() { return SkiffClient::Instance(); }
  ProfileService& profile() { return ProfileService::Instance(); }
  ExtendService& extend() { return ExtendService::Instance(); }
  void Frame() { t.Frames(1); }

  // Hands over the login, signs in and lets one frame pass; the last state it reached.
  SigningState SignIn(const std::string& openId, const std::string& token) {
    states.clear();
    client().SetLoginRet(Login(openId, token), "");
    client().SignIn(ChannelType::Orvix);
    Frame();
    return states.empty() ? SigningState::SignedOut : states.back().first;
  }

  sg::test::TestApp t;
  bool initialized = false;
  std::vector<std::pair<SigningState, SkiffResult>> states;
};

// Keeps the log quiet, and what it said for looking at.
class QuietLog {
 public:
  QuietLog() {
    log::SetEcho(false);
    sub_ = log::Listen([this](const LogLine& l) { lines.push_back(l.text); });
  }
  ~QuietLog() { log::SetEcho(true); }
  bool Has(const std::string& text) const {
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  log::Subscription sub_;
};

}  // namespace sg::skiff::test
