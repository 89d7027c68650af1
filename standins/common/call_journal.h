// What the game called of a stand-in, entry by entry, with each argument typed as the entry
// received it: "s:text" (null when absent), "i:" and "l:" integers, "b:" booleans as 0 or 1,
// "f:" and "d:" floating values, "x:" bytes in hexadecimal. Tests read it through the
// library's side door; the game never does. Each library keeps its own.
#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace sg::standin {

class CallJournal {
 public:
  using Json = nlohmann::ordered_json;

  static CallJournal& Get() {
    static auto* journal = new CallJournal;  // entries may run while the process ends
    return *journal;
  }
  void Add(const char* entry, std::vector<Json> args) {
    std::lock_guard lock(mutex_);
    calls_.push_back({{"entry", entry}, {"args", Json(std::move(args))}});
  }
  // Every call so far, oldest first; the journal is emptied.
  Json Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(calls_, Json::array());
  }

 private:
  std::mutex mutex_;
  Json calls_ = Json::array();
};

namespace typed {
using Json = nlohmann::ordered_json;
inline Json S(const char* text) { return text ? Json("s:" + std::string(text)) : Json(); }
inline Json I(int64_t v) { return "i:" + std::to_string(v); }
inline Json L(int64_t v) { return "l:" + std::to_string(v); }
inline Json B(int32_t v) { return "b:" + std::to_string(v); }
inline Json F(float v) { return "f:" + Json(v).dump(); }
inline Json D(double v) { return "d:" + Json(v).dump(); }
inline Json X(const uint8_t* data, int64_t length) {
  if (!data) return Json();
  static const char* hex = "0123456789abcdef";
  std::string out = "x:";
  for (int64_t i = 0; i < length; ++i) {
    out += hex[data[i] >> 4];
    out += hex[data[i] & 15];
  }
  return out;
}
}  // namespace typed

// Writes the call down: Note("qra_set_log", {I(level)}).
inline void Note(const char* entry, std::vector<nlohmann::ordered_json> args) {
  CallJournal::Get().Add(entry, std::move(args));
}

}  // namespace sg::standin
