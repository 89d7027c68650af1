// Accounts and their tokens in the shared service file. Two data folders on one file are two
// phones of one player: a channel user has one live account, whichever phone signs in. The
// cloud stand-in reads `tokens` to check a sign-in, so both tables keep exactly these columns.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace sg::standin {

struct Account {
  std::string open_id;
  std::string display_name;
  bool created = false;  // made by this sign-in
};

enum class TokenState { Valid, Expired, Unknown };

class AccountStore {
 public:
  AccountStore() = default;
  ~AccountStore();
  AccountStore(const AccountStore&) = delete;

  // Opens (or switches to) the file; creates the tables when missing. Throws on failure.
  void Open(const std::filesystem::path& file);

  // The live account of this channel user, made when there is none.
  Account FindOrCreate(const std::string& channel, const std::string& channelUser,
                       const std::string& displayName, int64_t now);
  void IssueToken(const std::string& token, const std::string& openId, const std::string& channel,
                  int64_t expiresAt);
  TokenState CheckToken(const std::string& token, int64_t now);
  void DropToken(const std::string& token);
  // Marks the account deleted and drops its tokens; false when there is no such live account.
  bool DeleteAccount(const std::string& openId);
  // New accounts' open ids drawn from this seed from now on, the same ones each time (for a
  // test that compares two runs); no seed: drawn from the device's randomness, as by default.
  static void SeedOpenIds(std::optional<uint64_t> seed);

 private:
  std::mutex mutex_;
  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
};

}  // namespace sg::standin
