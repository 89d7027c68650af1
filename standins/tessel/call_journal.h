// What the game called of the carried modules, entry by entry, with each argument typed as the
// entry received it: "s:text" (or null), "i:32-bit", "l:64-bit", "b:0/1", "d:double". Tests
// read it through the side door; the game never does.
#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace sg::standin {

class CallJournal {
 public:
  static CallJournal& Get();

  void Add(const char* entry, nlohmann::ordered_json args);
  nlohmann::ordered_json Take();  // every call so far, oldest first; the journal is emptied

 private:
  std::mutex mutex_;
  nlohmann::ordered_json calls_ = nlohmann::ordered_json::array();
};

namespace typed {
nlohmann::ordered_json S(const char* text);
inline nlohmann::ordered_json I(int32_t v) { return "i:" + std::to_string(v); }
inline nlohmann::ordered_json L(int64_t v) { return "l:" + std::to_string(v); }
inline nlohmann::ordered_json B(int32_t v) { return "b:" + std::to_string(v); }
nlohmann::ordered_json D(double v);
}  // namespace typed

}  // namespace sg::standin
