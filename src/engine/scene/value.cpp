/*
 * Reads a dynamic value as the type a caller wants. Scalar conversions report through ok and fall
 * back to false, zero or empty text, while list, map and key lookups fall back to shared empty
 * values, so lookups can be chained without testing each step.
 */
#include "engine/scene/value.h"

#include <charconv>
#include <cstdlib>

namespace sg {
namespace {
// Handed out by reference, so they live at namespace scope and outlast the call.
const Value kNull;
const Value::List kEmptyList;
const Value::Map kEmptyMap;

void Report(bool* ok, bool value) {
  if (ok) *ok = value;
}
}  // namespace

bool Value::AsBool(bool* ok) const {
  Report(ok, true);
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  if (auto* i = std::get_if<int64_t>(&v_)) return *i != 0;
  if (auto* s = std::get_if<std::string>(&v_)) {
    // Only these spellings count: "yes" or "TRUE" fails and gives false.
    if (*s == "true" || *s == "True" || *s == "1") return true;
    if (*s == "false" || *s == "False" || *s == "0") return false;
  }
  Report(ok, false);
  return false;
}

int64_t Value::AsInt(bool* ok) const {
  Report(ok, true);
  if (auto* i = std::get_if<int64_t>(&v_)) return *i;
  // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
  if (auto* d = std::get_if<double>(&v_)) return static_cast<int64_t>(*d);
  if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
  if (auto* s = std::get_if<std::string>(&v_)) {
    int64_t out = 0;
    auto [p, ec] = std::from_chars(s->data(), s->data() + s->size(), out);
    // The whole text must be used up: "12" gives 12, while "12px" and "1.5" fail.
    if (ec == std::errc() && p == s->data() + s->size()) return out;
  }
  Report(ok, false);
  return 0;
}

double Value::AsDouble(bool* ok) const {
  Report(ok, true);
  if (auto* d = std::get_if<double>(&v_)) return *d;
  if (auto* i = std::get_if<int64_t>(&v_)) return static_cast<double>(*i);
  if (auto* s = std::get_if<std::string>(&v_)) {
    char* end = nullptr;
    double out = std::strtod(s->c_str(), &end);
    // For empty text strtod stops at the start, which is also the end, so emptiness needs its own
    // test.
    if (!s->empty() && end == s->c_str() + s->size()) return out;
  }
  Report(ok, false);
  return 0;
}

std::string Value::AsString(bool* ok) const {
  Report(ok, true);
  if (auto* s = std::get_if<std::string>(&v_)) return *s;
  if (auto* i = std::get_if<int64_t>(&v_)) return std::to_string(*i);
  if (auto* d = std::get_if<double>(&v_)) {
    // to_string writes six decimals, trimmed here: 1.5 goes from "1.500000" to "1.5", and 2.0 from
    // "2.000000" through "2." to "2".
    std::string text = std::to_string(*d);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
  }
  if (auto* b = std::get_if<bool>(&v_)) return *b ? "true" : "false";
  // Null counts as a successful empty string; a list or map fails.
  Report(ok, IsNull());
  return {};
}

const Value::List& Value::AsList() const {
  if (auto* l = std::get_if<List>(&v_)) return *l;
  return kEmptyList;
}

const Value::Map& Value::AsMap() const {
  if (auto* m = std::get_if<Map>(&v_)) return *m;
  return kEmptyMap;
}

const Value& Value::operator[](std::string_view key) const {
  for (const auto& [k, v] : AsMap())
    if (k == key) return v;
  return kNull;
}

// A value that is not a map loses what it held and becomes one. Replacing an existing key keeps
// its place in the order.
void Value::Set(std::string key, Value v) {
  if (!IsMap()) v_ = Map{};
  auto& map = std::get<Map>(v_);
  for (auto& [k, old] : map)
    if (k == key) {
      old = std::move(v);
      return;
    }
  map.emplace_back(std::move(key), std::move(v));
}

std::string Value::Describe() const {
  if (IsList()) {
    std::string out = "[";
    // A length above 1 means something follows the opening bracket, so a comma is due.
    for (const auto& v : AsList()) out += (out.size() > 1 ? ", " : "") + v.Describe();
    return out + "]";
  }
  if (IsMap()) {
    std::string out = "{";
    for (const auto& [k, v] : AsMap())
      out += (out.size() > 1 ? ", " : "") + k + ": " + v.Describe();
    return out + "}";
  }
  if (IsString()) return "\"" + AsString() + "\"";
  if (IsNull()) return "null";
  return AsString();
}

}  // namespace sg
