#include "call_journal.h"

#include <utility>

namespace sg::standin {

CallJournal& CallJournal::Get() {
  static auto* journal = new CallJournal;  // entries may run while the process ends
  return *journal;
}

void CallJournal::Add(const char* entry, nlohmann::ordered_json args) {
  std::lock_guard lock(mutex_);
  calls_.push_back({{"entry", entry}, {"args", std::move(args)}});
}

nlohmann::ordered_json CallJournal::Take() {
  std::lock_guard lock(mutex_);
  return std::exchange(calls_, nlohmann::ordered_json::array());
}

namespace typed {
nlohmann::ordered_json S(const char* text) {
  return text ? nlohmann::ordered_json("s:" + std::string(text)) : nlohmann::ordered_json();
}
nlohmann::ordered_json D(double v) { return "d:" + nlohmann::ordered_json(v).dump(); }
}  // namespace typed

}  // namespace sg::standin
