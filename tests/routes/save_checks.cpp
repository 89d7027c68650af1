/*
 * Checks on the player's save: strings of '0' and '1' are compared by position, and whole numbers
 * are looked up in the save's JSON text, with the found value put in the failure message.
 */
#include "save_checks.h"

#include <nlohmann/json.hpp>

namespace sg {

// Each index must be below `n`, since nothing checks it: Row(4, {0, 2}) gives "1010".
std::string Row(size_t n, std::initializer_list<int> on) {
  std::string row(n, '0');
  for (int i : on) row[size_t(i)] = '1';
  return row;
}

void ExpectFlags(Driver& d, const std::string& key, const std::string& want) {
  std::string got = d.SavedString(key);
  d.Expect(got == want, key + " is " + want + " (saved: " + got + ")");
}

// An index past the end of the saved string fails in both lists, so `off` needs a stored '0'.
void ExpectSome(Driver& d, const std::string& key, std::initializer_list<int> on,
                std::initializer_list<int> off) {
  std::string got = d.SavedString(key);
  for (int i : on)
    d.Expect(size_t(i) < got.size() && got[size_t(i)] == '1', key + " has " + std::to_string(i));
  for (int i : off)
    d.Expect(size_t(i) < got.size() && got[size_t(i)] == '0', key + " lacks " + std::to_string(i));
}

namespace {
int SavedInt(Driver& d, const std::string& key) {
  // Unparsable text yields a non-object here instead of throwing, so the result stays -1, as for a
  // missing key.
  auto save = nlohmann::json::parse(d.SaveText(), nullptr, false);
  int got = -1;
  if (save.is_object() && save.contains("IntData"))
    for (auto& entry : save["IntData"])
      if (entry.value("Key", "") == key) got = entry.value("Value", -1);
  return got;
}
}  // namespace

void ExpectSavedInt(Driver& d, const std::string& key, int want) {
  int got = SavedInt(d, key);
  d.Expect(got == want,
           key + " is " + std::to_string(want) + " (saved: " + std::to_string(got) + ")");
}

void ExpectSavedIntAtLeast(Driver& d, const std::string& key, int least) {
  int got = SavedInt(d, key);
  d.Expect(got >= least,
           key + " is at least " + std::to_string(least) + " (saved: " + std::to_string(got) + ")");
}

}  // namespace sg
