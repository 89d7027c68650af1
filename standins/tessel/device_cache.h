// What this phone remembers: the last login (answered again by the automatic login) and the
// guest identity. One small file in the data folder, readable by its owner only, since the
// remembered login holds the token.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace sg::standin {

struct CachedLogin {
  nlohmann::ordered_json ret;  // the login answer as it was given
  int64_t expires_at = 0;
};

class DeviceCache {
 public:
  void SetFolder(const std::filesystem::path& folder);

  std::optional<CachedLogin> Login();
  void SaveLogin(const CachedLogin& login);
  void ForgetLogin();
  // This phone's guest, made on first use; a reset makes the next guest login a new account.
  std::string GuestId();
  void ResetGuest();

 private:
  nlohmann::ordered_json Read();
  void Write(const nlohmann::ordered_json& doc);

  std::mutex mutex_;
  std::filesystem::path file_;
};

}  // namespace sg::standin
