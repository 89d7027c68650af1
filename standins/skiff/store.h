// The service's tables in the shared SQLite file. The account service owns `accounts` and
// `tokens`; this one only reads `tokens` and owns the saves, votes, pushed instructions, their
// reports and the numbered profile files. Every statement is prepared, with bound values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "wire.h"

struct sqlite3;

namespace skiff_standin {

class Store {
 public:
  Store() = default;
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Opens (or keeps) the file at `path`, in WAL mode, with the tables made if missing.
  bool Open(const std::string& path, std::string* error);
  bool open() const { return db_ != nullptr; }
  void Close();
  const std::string& path() const { return path_; }

  struct Token {
    std::string open_id;
    int64_t expires_at = 0;
  };
  std::optional<Token> FindToken(const std::string& token);

  bool PutSave(const std::string& openId, const Bytes& data, int64_t now);
  std::optional<std::string> GetSave(const std::string& openId);

  // False when this account already voted in the set.
  bool CastVote(const std::string& openId, int32_t setId, int32_t voteId, const std::string& data,
                int64_t now);
  std::vector<std::pair<int32_t, int32_t>> Tally(int32_t setId);

  bool PutInstruction(const std::string& traceId, const std::string& openId,
                      const std::string& body, int64_t now);
  bool HasInstruction(const std::string& traceId);
  bool PutReport(const std::string& traceId, const std::string& ruleName, const std::string& openId,
                 int64_t now);

  struct Profile {
    int64_t index = 0;
    int64_t modified_at = 0;
    int64_t size = 0;
  };
  bool PutProfile(const std::string& openId, int64_t index, const Bytes& data, int64_t now);
  std::optional<Bytes> GetProfile(const std::string& openId, int64_t index);
  bool RemoveProfile(const std::string& openId, int64_t index);
  std::vector<Profile> Profiles(const std::string& openId);

 private:
  sqlite3* db_ = nullptr;
  std::string path_;
};

}  // namespace skiff_standin
