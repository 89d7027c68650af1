#include "online/tessel/json_record.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace sg {
namespace json_convert {
namespace {

std::string Shown(const JsonValue& v) {
  std::string text = v.dump();
  return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

[[noreturn]] void Fail(const JsonValue& v, const char* type) {
  throw JsonConversionError("cannot convert " + Shown(v) + " to " + type);
}

std::string_view Trimmed(const std::string& s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  size_t b = 0, e = s.size();
  while (b < e && blank(s[b])) ++b;
  while (e > b && blank(s[e - 1])) --e;
  return std::string_view(s).substr(b, e - b);
}

// A whole number of the target's range: doubles go to the nearest, halves to the even one.
template <class I>
I ToInteger(const JsonValue& v, const char* type) {
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    if (u > uint64_t(std::numeric_limits<I>::max())) Fail(v, type);
    return I(u);
  }
  if (v.is_number_integer()) {
    int64_t i = v.get<int64_t>();
    if (i < int64_t(std::numeric_limits<I>::min()) || i > int64_t(std::numeric_limits<I>::max()))
      Fail(v, type);
    return I(i);
  }
  if (v.is_number_float()) {
    double d = std::nearbyint(v.get<double>());  // the default rounding is to even
    if (!(d >= double(std::numeric_limits<I>::min()) && d < -double(std::numeric_limits<I>::min())))
      Fail(v, type);
    return I(d);
  }
  if (v.is_string()) {
    std::string_view text = Trimmed(v.get_ref<const std::string&>());
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    I out{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) Fail(v, type);
    return out;
  }
  Fail(v, type);
}

double ToReal(const JsonValue& v, const char* type) {
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) {
    std::string_view text = Trimmed(v.get_ref<const std::string&>());
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double out = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) Fail(v, type);
    return out;
  }
  Fail(v, type);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

}  // namespace

int32_t ToInt32(const JsonValue& v) { return ToInteger<int32_t>(v, "a 32-bit integer"); }
int64_t ToInt64(const JsonValue& v) { return ToInteger<int64_t>(v, "a 64-bit integer"); }
float ToFloat(const JsonValue& v) { return float(ToReal(v, "a float")); }
double ToDouble(const JsonValue& v) { return ToReal(v, "a double"); }

bool ToBool(const JsonValue& v) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number_integer() || v.is_number_unsigned()) return v.get<int64_t>() != 0;
  if (v.is_number_float()) return v.get<double>() != 0;
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    if (EqualsIgnoringCase(s, "true")) return true;
    if (EqualsIgnoringCase(s, "false")) return false;
  }
  Fail(v, "a boolean");
}

TesselText ToText(const JsonValue& v) {
  if (v.is_null()) return std::nullopt;
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
  if (v.is_number_integer() || v.is_number_unsigned()) return v.dump();
  if (v.is_number_float()) {
    double d = v.get<double>();
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);  // shortest round trip
    return std::string(buffer, end);
  }
  Fail(v, "a text");
}

TextMap ToTextMap(const JsonValue& v) {
  if (!v.is_object()) Fail(v, "a dictionary of texts");
  TextMap out;
  for (auto& [key, value] : v.items()) {
    if (!value.is_string()) Fail(v, "a dictionary of texts");
    out[key] = value.get<std::string>();
  }
  return out;
}

bool IsObject(const JsonValue& v) { return v.is_object(); }
bool IsArray(const JsonValue& v) { return v.is_array(); }
size_t Size(const JsonValue& v) { return v.size(); }
const JsonValue& At(const JsonValue& v, size_t i) { return v.at(i); }
const JsonValue* Find(const JsonValue& object, const std::string& key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}
JsonValue Null() { return nullptr; }
JsonValue From(int64_t v) { return v; }
JsonValue From(double v) { return v; }
JsonValue From(bool v) { return v; }
JsonValue From(const std::string& v) { return v; }
JsonValue From(const TextMap& v) {
  JsonValue out = JsonValue::object();
  for (auto& [key, value] : v) out[key] = value;
  return out;
}
JsonValue FromList(std::vector<JsonValue> items) {
  JsonValue out = JsonValue::array();
  for (auto& item : items) out.push_back(std::move(item));
  return out;
}

}  // namespace json_convert

void JsonSerializable::Fill(const std::string& json) {
  // What the reader cannot make anything of counts as nothing at all.
  JsonValue parsed = JsonValue::parse(json, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) parsed = nullptr;
  Fill(parsed);
}

void JsonSerializable::Fill(const JsonValue& json) {
  if (json.is_null()) throw std::invalid_argument("json cannot be null");
  if (!json.is_object()) throw std::invalid_argument("we take Dictionary<string,object> only");
  for (const MappedField& field : Fields().list()) {
    if (const JsonValue* value = json_convert::Find(json, field.key)) field.fill(*this, *value);
  }
}

namespace {
JsonValue Dict(const JsonSerializable& record, bool corvoKeys) {
  JsonValue out = JsonValue::object();
  for (const MappedField& field : record.Fields().list()) {
    JsonValue value = field.read(record, corvoKeys);
    if (!value.is_null()) out[corvoKeys ? field.key : field.name] = std::move(value);
  }
  return out;
}
}  // namespace

JsonValue JsonSerializable::JsonDict() const { return Dict(*this, false); }
JsonValue JsonSerializable::CorvoJsonDict() const { return Dict(*this, true); }
std::string JsonSerializable::ToString() const { return CorvoJsonDict().dump(); }
std::string JsonSerializable::ToJsonString() const { return JsonDict().dump(); }

}  // namespace sg
