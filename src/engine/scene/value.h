// A small dynamic value: what scene files, flowchart calls and settings hand to typed code.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sg {

class Value {
 public:
  using List = std::vector<Value>;
  using Map = std::vector<std::pair<std::string, Value>>;  // keeps the file's order

  Value() = default;
  Value(bool b) : v_(b) {}
  Value(int i) : v_(int64_t{i}) {}
  Value(int64_t i) : v_(i) {}
  Value(double d) : v_(d) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(List l) : v_(std::move(l)) {}
  Value(Map m) : v_(std::move(m)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsBool() const { return std::holds_alternative<bool>(v_); }
  bool IsInt() const { return std::holds_alternative<int64_t>(v_); }
  bool IsNumber() const { return IsInt() || std::holds_alternative<double>(v_); }
  bool IsString() const { return std::holds_alternative<std::string>(v_); }
  bool IsList() const { return std::holds_alternative<List>(v_); }
  bool IsMap() const { return std::holds_alternative<Map>(v_); }

  // Conversions are lenient where a scene author would expect it ("3" is a number, 1 is true),
  // and report failure through `ok` rather than throwing.
  bool AsBool(bool* ok = nullptr) const;
  int64_t AsInt(bool* ok = nullptr) const;
  double AsDouble(bool* ok = nullptr) const;
  std::string AsString(bool* ok = nullptr) const;
  const List& AsList() const;
  const Map& AsMap() const;

  // Map lookup; a missing key (or a non-map) gives a null value.
  const Value& operator[](std::string_view key) const;
  bool Has(std::string_view key) const { return !(*this)[key].IsNull(); }
  void Set(std::string key, Value v);

  // Where the value was written, for error messages ("scenes/a/Title.yaml:12").
  const std::string& where() const { return where_; }
  void SetWhere(std::string w) { where_ = std::move(w); }

  std::string Describe() const;  // short text form for logs

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> v_;
  std::string where_;
};

}  // namespace sg
