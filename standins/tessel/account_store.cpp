#include "account_store.h"

#include <sqlite3.h>

#include <random>
#include <stdexcept>
#include <utility>

namespace sg::standin {
namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

// One prepared statement, bound by position, finalised when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail(db, "prepare");
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;

  Statement& Bind(int i, const std::string& text) {
    sqlite3_bind_text(stmt_, i, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int i, int64_t n) {
    sqlite3_bind_int64(stmt_, i, n);
    return *this;
  }
  bool Step() {  // true while there is a row
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, "step");
  }
  std::string Text(int column) {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return p ? p : "";
  }
  int64_t Int(int column) { return sqlite3_column_int64(stmt_, column); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "exec";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

struct OpenIds {
  std::mutex m;
  std::random_device device;
  std::optional<std::mt19937_64> seeded;
};
OpenIds& Ids() {
  static OpenIds ids;
  return ids;
}

std::string NewOpenId() {
  auto& ids = Ids();
  std::lock_guard lock(ids.m);
  std::uniform_int_distribution<uint64_t> digits(1'000'000'000'000'000ull,
                                                 9'999'999'999'999'999ull);
  return std::to_string(ids.seeded ? digits(*ids.seeded) : digits(ids.device));
}

}  // namespace

AccountStore::~AccountStore() {
  if (db_) sqlite3_close(db_);
}

void AccountStore::Open(const std::filesystem::path& file) {
  std::lock_guard lock(mutex_);
  // The same file stays open, unless it was removed under us (a fresh start of the service).
  if (db_ && file == file_ && std::filesystem::exists(file)) return;
  if (db_) sqlite3_close(std::exchange(db_, nullptr));
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : "cannot open";
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + file.string() + ": " + message);
  }
  sqlite3_busy_timeout(db, 5000);
  try {
    Exec(db, "PRAGMA journal_mode=WAL");
    Exec(db,
         "CREATE TABLE IF NOT EXISTS accounts(open_id TEXT PRIMARY KEY, channel TEXT NOT NULL, "
         "channel_user TEXT NOT NULL, display_name TEXT, created_at INTEGER NOT NULL, "
         "deleted INTEGER NOT NULL DEFAULT 0)");
    Exec(db,
         "CREATE TABLE IF NOT EXISTS tokens(token TEXT PRIMARY KEY, open_id TEXT NOT NULL, "
         "channel TEXT NOT NULL, expires_at INTEGER NOT NULL)");
  } catch (...) {
    sqlite3_close(db);
    throw;
  }
  db_ = db;
  file_ = file;
}

void AccountStore::SeedOpenIds(std::optional<uint64_t> seed) {
  auto& ids = Ids();
  std::lock_guard lock(ids.m);
  if (seed)
    ids.seeded.emplace(*seed);
  else
    ids.seeded.reset();
}

Account AccountStore::FindOrCreate(const std::string& channel, const std::string& channelUser,
                                   const std::string& displayName, int64_t now) {
  std::lock_guard lock(mutex_);
  if (!db_) Fail(db_, "find an account");
  Statement find(db_,
                 "SELECT open_id, display_name FROM accounts WHERE channel = ? AND "
                 "channel_user = ? AND deleted = 0 LIMIT 1");
  find.Bind(1, channel).Bind(2, channelUser);
  if (find.Step()) return {find.Text(0), find.Text(1), false};
  Account account{NewOpenId(), displayName, true};
  Statement add(db_,
                "INSERT INTO accounts(open_id, channel, channel_user, display_name, created_at) "
                "VALUES (?, ?, ?, ?, ?)");
  add.Bind(1, account.open_id).Bind(2, channel).Bind(3, channelUser).Bind(4, displayName);
  add.Bind(5, now).Step();
  return account;
}

void AccountStore::IssueToken(const std::string& token, const std::string& openId,
                              const std::string& channel, int64_t expiresAt) {
  std::lock_guard lock(mutex_);
  if (!db_) Fail(db_, "issue a token");
  Statement add(db_, "INSERT INTO tokens(token, open_id, channel, expires_at) VALUES (?, ?, ?, ?)");
  add.Bind(1, token).Bind(2, openId).Bind(3, channel).Bind(4, expiresAt).Step();
}

TokenState AccountStore::CheckToken(const std::string& token, int64_t now) {
  std::lock_guard lock(mutex_);
  if (!db_) Fail(db_, "check a token");
  Statement find(db_,
                 "SELECT t.expires_at FROM tokens t JOIN accounts a ON a.open_id = t.open_id "
                 "WHERE t.token = ? AND a.deleted = 0");
  find.Bind(1, token);
  if (!find.Step()) return TokenState::Unknown;
  return find.Int(0) > now ? TokenState::Valid : TokenState::Expired;
}

void AccountStore::DropToken(const std::string& token) {
  std::lock_guard lock(mutex_);
  if (!db_) Fail(db_, "drop a token");
  Statement drop(db_, "DELETE FROM tokens WHERE token = ?");
  drop.Bind(1, token).Step();
}

bool AccountStore::DeleteAccount(const std::string& openId) {
  std::lock_guard lock(mutex_);
  if (!db_) Fail(db_, "delete an account");
  Statement mark(db_, "UPDATE accounts SET deleted = 1 WHERE open_id = ? AND deleted = 0");
  mark.Bind(1, openId).Step();
  bool deleted = sqlite3_changes(db_) > 0;
  Statement drop(db_, "DELETE FROM tokens WHERE open_id = ?");
  drop.Bind(1, openId).Step();
  return deleted;
}

}  // namespace sg::standin
