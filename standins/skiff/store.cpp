/*
 * Runs the service's SQL against one SQLite connection. Open makes the connection and the tables,
 * and the other queries rely on it having succeeded. Each query builds a short-lived Statement,
 * binds its values from index 1, steps it and copies the results out before the statement is
 * finalised. Failures come back as false, an empty optional or a short list, not as exceptions.
 */
#include "store.h"

#include <sqlite3.h>

namespace skiff_standin {
namespace {
// The primary keys carry rules the methods depend on: one save per account, one vote per account
// and set, one report per instruction and rule, one profile per account and index.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS tokens(token TEXT PRIMARY KEY, open_id TEXT NOT NULL,
  channel TEXT NOT NULL, expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS saves(open_id TEXT PRIMARY KEY, data BLOB NOT NULL,
  updated_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS votes(open_id TEXT NOT NULL, set_id INTEGER NOT NULL,
  vote_id INTEGER NOT NULL, data TEXT NOT NULL, cast_at INTEGER NOT NULL,
  PRIMARY KEY(open_id, set_id));
CREATE TABLE IF NOT EXISTS instructions(trace_id TEXT PRIMARY KEY, open_id TEXT NOT NULL,
  body TEXT NOT NULL, pushed_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS reports(trace_id TEXT NOT NULL, rule_name TEXT NOT NULL,
  open_id TEXT NOT NULL, reported_at INTEGER NOT NULL, PRIMARY KEY(trace_id, rule_name));
CREATE TABLE IF NOT EXISTS profiles(open_id TEXT NOT NULL, idx INTEGER NOT NULL,
  data BLOB NOT NULL, modified_at INTEGER NOT NULL, PRIMARY KEY(open_id, idx));
)sql";

// One prepared statement, finalised when it goes out of scope.
class Statement {
 public:
  // If preparing fails, the pointer stays null; Row and Done then return false, and finalising
  // null does nothing.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return stmt_ != nullptr; }

  Statement& Bind(int i, const std::string& s) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the string may go away before the
    // statement runs.
    sqlite3_bind_text(stmt_, i, s.data(), int(s.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int i, int64_t v) {
    sqlite3_bind_int64(stmt_, i, v);
    return *this;
  }
  Statement& Blob(int i, const Bytes& b) {
    sqlite3_bind_blob(stmt_, i, b.empty() ? "" : static_cast<const void*>(b.data()), int(b.size()),
                      SQLITE_TRANSIENT);
    return *this;
  }
  // False means either no more rows or an error; callers cannot tell which.
  bool Row() { return ok() && sqlite3_step(stmt_) == SQLITE_ROW; }
  bool Done() { return ok() && sqlite3_step(stmt_) == SQLITE_DONE; }
  int64_t Int(int col) { return sqlite3_column_int64(stmt_, col); }
  std::string Text(int col) {
    // The text is fetched before its length, because fetching may convert the value and change its
    // byte count.
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p ? std::string(p, size_t(sqlite3_column_bytes(stmt_, col))) : std::string();
  }
  Bytes BlobAt(int col) {
    auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(stmt_, col));
    // SQLite returns null for a zero-length blob as well as for NULL, and both become empty Bytes.
    return p ? Bytes(p, p + sqlite3_column_bytes(stmt_, col)) : Bytes();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};
}  // namespace

Store::~Store() { Close(); }

void Store::Close() {
  if (db_) sqlite3_close(db_);
  // Clearing the pointer is what makes open() false and a second Close harmless.
  db_ = nullptr;
  path_.clear();
}

bool Store::Open(const std::string& path, std::string* error) {
  // The paths are compared as text. Any other path closes the current file first, so a failed
  // switch leaves the store closed rather than on the old file.
  if (db_ && path == path_) return true;
  Close();
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // SQLite can hand back a connection even when opening fails. It holds the error text, so the
    // message is copied before Close releases it.
    if (error) *error = db_ ? sqlite3_errmsg(db_) : "cannot open " + path;
    Close();
    return false;
  }
  // The file is shared, so wait up to 5000 ms for another user's lock. This is set before the
  // statements below, which may already need one.
  sqlite3_busy_timeout(db_, 5000);
  char* message = nullptr;
  if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL;", nullptr, nullptr, &message) != SQLITE_OK ||
      sqlite3_exec(db_, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
    if (error) *error = message ? message : "cannot set up " + path;
    sqlite3_free(message);
    Close();
    return false;
  }
  path_ = path;
  return true;
}

std::optional<Store::Token> Store::FindToken(const std::string& token) {
  Statement s(db_, "SELECT open_id, expires_at FROM tokens WHERE token = ?");
  s.Bind(1, token);
  // Expiry is not judged here; the caller compares expires_at with its own clock, which tests can
  // move.
  if (!s.Row()) return std::nullopt;
  return Token{s.Text(0), s.Int(1)};
}

bool Store::PutSave(const std::string& openId, const Bytes& data, int64_t now) {
  Statement s(db_,
              "INSERT INTO saves(open_id, data, updated_at) VALUES(?, ?, ?) "
              "ON CONFLICT(open_id) DO UPDATE SET data = excluded.data, "
              "updated_at = excluded.updated_at");
  s.Bind(1, openId).Blob(2, data).Bind(3, now);
  return s.Done();
}

std::optional<std::string> Store::GetSave(const std::string& openId) {
  Statement s(db_, "SELECT data FROM saves WHERE open_id = ?");
  s.Bind(1, openId);
  if (!s.Row()) return std::nullopt;
  Bytes b = s.BlobAt(0);
  return std::string(b.begin(), b.end());
}

bool Store::CastVote(const std::string& openId, int32_t setId, int32_t voteId,
                     const std::string& data, int64_t now) {
  Statement s(db_,
              "INSERT INTO votes(open_id, set_id, vote_id, data, cast_at) VALUES(?, ?, ?, ?, ?) "
              "ON CONFLICT(open_id, set_id) DO NOTHING");
  s.Bind(1, openId).Bind(2, int64_t{setId}).Bind(3, int64_t{voteId}).Bind(4, data).Bind(5, now);
  // A conflict is skipped without an error, so the statement finishes either way; the change count
  // tells a new vote (1) from a repeat (0).
  return s.Done() && sqlite3_changes(db_) == 1;
}

std::vector<std::pair<int32_t, int32_t>> Store::Tally(int32_t setId) {
  Statement s(db_,
              "SELECT vote_id, COUNT(*) FROM votes WHERE set_id = ? GROUP BY vote_id "
              "ORDER BY vote_id");
  s.Bind(1, int64_t{setId});
  std::vector<std::pair<int32_t, int32_t>> out;
  while (s.Row()) out.emplace_back(int32_t(s.Int(0)), int32_t(s.Int(1)));
  return out;
}

bool Store::PutInstruction(const std::string& traceId, const std::string& openId,
                           const std::string& body, int64_t now) {
  Statement s(db_,
              "INSERT OR REPLACE INTO instructions(trace_id, open_id, body, pushed_at) "
              "VALUES(?, ?, ?, ?)");
  s.Bind(1, traceId).Bind(2, openId).Bind(3, body).Bind(4, now);
  return s.Done();
}

bool Store::HasInstruction(const std::string& traceId) {
  // Looks up the trace id alone, whichever account it was pushed to.
  Statement s(db_, "SELECT 1 FROM instructions WHERE trace_id = ?");
  s.Bind(1, traceId);
  return s.Row();
}

bool Store::PutReport(const std::string& traceId, const std::string& ruleName,
                      const std::string& openId, int64_t now) {
  Statement s(db_,
              "INSERT OR REPLACE INTO reports(trace_id, rule_name, open_id, reported_at) "
              "VALUES(?, ?, ?, ?)");
  s.Bind(1, traceId).Bind(2, ruleName).Bind(3, openId).Bind(4, now);
  // Reporting the same rule of the same instruction again replaces the earlier row, with its
  // account and time.
  return s.Done();
}

bool Store::PutProfile(const std::string& openId, int64_t index, const Bytes& data, int64_t now) {
  Statement s(db_,
              "INSERT OR REPLACE INTO profiles(open_id, idx, data, modified_at) "
              "VALUES(?, ?, ?, ?)");
  s.Bind(1, openId).Bind(2, index).Blob(3, data).Bind(4, now);
  return s.Done();
}

std::optional<Bytes> Store::GetProfile(const std::string& openId, int64_t index) {
  Statement s(db_, "SELECT data FROM profiles WHERE open_id = ? AND idx = ?");
  s.Bind(1, openId).Bind(2, index);
  // No row gives an empty optional, while a stored empty profile gives empty Bytes, so the two
  // stay distinct.
  if (!s.Row()) return std::nullopt;
  return s.BlobAt(0);
}

bool Store::RemoveProfile(const std::string& openId, int64_t index) {
  Statement s(db_, "DELETE FROM profiles WHERE open_id = ? AND idx = ?");
  s.Bind(1, openId).Bind(2, index);
  // A delete that matches nothing also finishes normally, so the change count is what shows that a
  // profile was there.
  return s.Done() && sqlite3_changes(db_) == 1;
}

std::vector<Store::Profile> Store::Profiles(const std::string& openId) {
  // SQLite works out the size with length(), which counts bytes for a blob, so the profile
  // contents are not copied out just to list them.
  Statement s(db_,
              "SELECT idx, modified_at, length(data) FROM profiles WHERE open_id = ? "
              "ORDER BY idx");
  s.Bind(1, openId);
  std::vector<Profile> out;
  while (s.Row()) out.push_back({s.Int(0), s.Int(1), s.Int(2)});
  return out;
}

}  // namespace skiff_standin
