// What a route reads back from the save once a chapter has been played: rows of flags (endings,
// pictures, achievements) and whole numbers.
#pragma once

#include <initializer_list>
#include <string>

#include "route.h"

namespace sg {

// Flags are saved as a row of 0 and 1; `on` lists the ones that must be 1, all others 0.
std::string Row(size_t n, std::initializer_list<int> on);
void ExpectFlags(Driver& d, const std::string& key, const std::string& want);
// The flags in `on` are set and those in `off` are not; the others may be either.
void ExpectSome(Driver& d, const std::string& key, std::initializer_list<int> on,
                std::initializer_list<int> off);
// A whole number of the save, as "IntData" holds it.
void ExpectSavedInt(Driver& d, const std::string& key, int want);
// The same, where the number only grows and a replay may find it higher already.
void ExpectSavedIntAtLeast(Driver& d, const std::string& key, int least);

}  // namespace sg
