#include "device_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <stdexcept>

namespace sg::standin {
namespace fs = std::filesystem;

void DeviceCache::SetFolder(const fs::path& folder) {
  std::lock_guard lock(mutex_);
  file_ = folder / "tessel_login.json";
}

nlohmann::ordered_json DeviceCache::Read() {
  std::ifstream in(file_);
  if (!in) return nlohmann::ordered_json::object();
  auto doc = nlohmann::ordered_json::parse(in, nullptr, /*allow_exceptions=*/false);
  return doc.is_object() ? doc : nlohmann::ordered_json::object();  // a damaged file: start over
}

void DeviceCache::Write(const nlohmann::ordered_json& doc) {
  if (file_.empty()) throw std::runtime_error("no data folder was configured");
  fs::create_directories(file_.parent_path());
  fs::path temp = file_;
  temp += ".new";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot write " + temp.string());
  std::string text = doc.dump();
  bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) throw std::runtime_error("cannot write " + temp.string());
  fs::rename(temp, file_);
}

std::optional<CachedLogin> DeviceCache::Login() {
  std::lock_guard lock(mutex_);
  auto doc = Read();
  if (!doc.contains("login") || !doc["login"].is_object()) return std::nullopt;
  return CachedLogin{doc["login"], doc.value("expires_at", int64_t{0})};
}

void DeviceCache::SaveLogin(const CachedLogin& login) {
  std::lock_guard lock(mutex_);
  auto doc = Read();
  doc["login"] = login.ret;
  doc["expires_at"] = login.expires_at;
  Write(doc);
}

void DeviceCache::ForgetLogin() {
  std::lock_guard lock(mutex_);
  auto doc = Read();
  if (!doc.contains("login")) return;
  doc.erase("login");
  doc.erase("expires_at");
  Write(doc);
}

std::string DeviceCache::GuestId() {
  std::lock_guard lock(mutex_);
  auto doc = Read();
  if (doc.contains("guest_id") && doc["guest_id"].is_string()) return doc["guest_id"];
  std::random_device device;
  std::string id = "guest-" + std::to_string(device()) + std::to_string(device());
  doc["guest_id"] = id;
  Write(doc);
  return id;
}

void DeviceCache::ResetGuest() {
  std::lock_guard lock(mutex_);
  auto doc = Read();
  doc.erase("guest_id");
  Write(doc);
}

}  // namespace sg::standin
