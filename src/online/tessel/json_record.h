// The account SDK answers in JSON texts; a record maps its fields to JSON keys once, in a table
// that serves both directions: filling a record from an answer and writing it back out.
//
//   const JsonFields& TesselToolsRet::Mapped() {
//     static const JsonFields fields =
//         JsonFields::Build<TesselToolsRet>([](auto& m) { m.Field("Link", "link", &Self::Link); })
//             .Then(TesselBaseRet::Mapped());
//     return fields;
//   }
//
// Own fields come first, then the base record's, so the written keys follow that order too.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace sg {

using JsonValue = nlohmann::ordered_json;
using TesselText = std::optional<std::string>;  // an SDK text may be absent, unlike empty
using TextMap = std::map<std::string, std::string>;

// A value that does not convert to its field's type ends the fill with this.
class JsonConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonSerializable;

// One mapped field: its name in code, its key in the SDK's JSON, and how to read and write it.
struct MappedField {
  std::string name;
  std::string key;
  std::function<void(JsonSerializable&, const JsonValue&)> fill;
  // The field's value, or null when it is absent; `corvoKeys` picks the key kind of nested ones.
  std::function<JsonValue(const JsonSerializable&, bool corvoKeys)> read;
};

class JsonFields {
 public:
  template <class Self>
  class Mapper;

  template <class Self, class Fn>
  static JsonFields Build(Fn&& describe) {
    JsonFields fields;
    Mapper<Self> m{fields};
    describe(m);
    return fields;
  }
  // Appends the base record's fields after this record's own.
  JsonFields Then(const JsonFields& base) && {
    list_.insert(list_.end(), base.list_.begin(), base.list_.end());
    return std::move(*this);
  }
  const std::vector<MappedField>& list() const { return list_; }

 private:
  std::vector<MappedField> list_;
};

// The base of every SDK record. A record has three constructors: empty, from a JSON text and
// from a parsed value; SG_JSON_RECORD declares them with the record's field table.
class JsonSerializable {
 public:
  virtual ~JsonSerializable() = default;

  // Parses the text and fills from it; fails with std::invalid_argument when the text is not
  // a JSON object, and with JsonConversionError when a value does not fit its field.
  void Fill(const std::string& json);
  void Fill(const char* json) { Fill(std::string(json)); }
  void Fill(const JsonValue& json);

  JsonValue JsonDict() const;       // keyed by field names ("OpenId")
  JsonValue CorvoJsonDict() const;  // keyed by the SDK's keys ("openid")
  std::string ToString() const;     // the SDK's form, as the record was read
  std::string ToJsonString() const;

  virtual const JsonFields& Fields() const = 0;

 protected:
  JsonSerializable() = default;
  JsonSerializable(const JsonSerializable&) = default;
  JsonSerializable& operator=(const JsonSerializable&) = default;
};

#define SG_JSON_RECORD(Type)                                   \
  using Self = Type;                                           \
  Type() = default;                                            \
  explicit Type(const std::string& json) { Fill(json); }       \
  explicit Type(const char* json) { Fill(std::string(json)); } \
  explicit Type(const JsonValue& value) { Fill(value); }       \
  static const JsonFields& Mapped();                           \
  const JsonFields& Fields() const override { return Mapped(); }

// ---- Conversions, by the field's type ---------------------------------------------------------

namespace json_convert {
int32_t ToInt32(const JsonValue& v);
int64_t ToInt64(const JsonValue& v);
float ToFloat(const JsonValue& v);
double ToDouble(const JsonValue& v);
bool ToBool(const JsonValue& v);
TesselText ToText(const JsonValue& v);  // null gives absent
TextMap ToTextMap(const JsonValue& v);
bool IsObject(const JsonValue& v);
bool IsArray(const JsonValue& v);
size_t Size(const JsonValue& v);
const JsonValue& At(const JsonValue& v, size_t i);
const JsonValue* Find(const JsonValue& object, const std::string& key);  // null when missing
JsonValue Null();
JsonValue From(int64_t v);
JsonValue From(double v);
JsonValue From(bool v);
JsonValue From(const std::string& v);
JsonValue From(const TextMap& v);
JsonValue FromList(std::vector<JsonValue> items);

template <class T>
struct Traits;
template <>
struct Traits<int32_t> {
  static int32_t Convert(const JsonValue& v) { return ToInt32(v); }
  static JsonValue Write(int32_t v, bool) { return From(int64_t{v}); }
};
template <>
struct Traits<int64_t> {
  static int64_t Convert(const JsonValue& v) { return ToInt64(v); }
  static JsonValue Write(int64_t v, bool) { return From(v); }
};
template <>
struct Traits<float> {
  static float Convert(const JsonValue& v) { return ToFloat(v); }
  static JsonValue Write(float v, bool) { return From(double{v}); }
};
template <>
struct Traits<double> {
  static double Convert(const JsonValue& v) { return ToDouble(v); }
  static JsonValue Write(double v, bool) { return From(v); }
};
template <>
struct Traits<bool> {
  static bool Convert(const JsonValue& v) { return ToBool(v); }
  static JsonValue Write(bool v, bool) { return From(v); }
};
template <>
struct Traits<TesselText> {
  static TesselText Convert(const JsonValue& v) { return ToText(v); }
  static JsonValue Write(const TesselText& v, bool) { return v ? From(*v) : Null(); }
};
template <>
struct Traits<std::optional<TextMap>> {
  static std::optional<TextMap> Convert(const JsonValue& v) { return ToTextMap(v); }
  static JsonValue Write(const std::optional<TextMap>& v, bool) { return v ? From(*v) : Null(); }
};
// A nested record: built from a JSON object (anything else fails the outer fill).
template <class R>
  requires std::is_base_of_v<JsonSerializable, R>
struct Traits<std::optional<R>> {
  static std::optional<R> Convert(const JsonValue& v) { return R(v); }
  static JsonValue Write(const std::optional<R>& v, bool corvo) {
    if (!v) return Null();
    return corvo ? v->CorvoJsonDict() : v->JsonDict();
  }
};
// Elements of a list: records from objects, plain values by the rules above.
template <class E>
E ConvertElement(const JsonValue& v) {
  if constexpr (std::is_base_of_v<JsonSerializable, E>)
    return IsObject(v) ? E(v) : throw JsonConversionError("a list element is not a JSON object");
  else
    return Traits<E>::Convert(v);
}
template <class E>
JsonValue WriteElement(const E& e, bool corvo) {
  if constexpr (std::is_base_of_v<JsonSerializable, E>)
    return corvo ? e.CorvoJsonDict() : e.JsonDict();
  else
    return Traits<E>::Write(e, corvo);
}
}  // namespace json_convert

template <class Self>
class JsonFields::Mapper {
 public:
  explicit Mapper(JsonFields& f) : fields_(f) {}

  template <class F>
  void Field(const char* name, const char* key, F Self::* member) {
    fields_.list_.push_back({name, key,
                             [member](JsonSerializable& r, const JsonValue& v) {
                               static_cast<Self&>(r).*member = json_convert::Traits<F>::Convert(v);
                             },
                             [member](const JsonSerializable& r, bool corvo) {
                               return json_convert::Traits<F>::Write(
                                   static_cast<const Self&>(r).*member, corvo);
                             }});
  }

  // A list is filled only into a field that holds none yet, and only from a JSON array.
  template <class E>
  void List(const char* name, const char* key, std::optional<std::vector<E>> Self::* member) {
    fields_.list_.push_back({name, key,
                             [member](JsonSerializable& r, const JsonValue& v) {
                               auto& field = static_cast<Self&>(r).*member;
                               if (!json_convert::IsArray(v) || field) return;
                               std::vector<E> items;
                               for (size_t i = 0; i < json_convert::Size(v); ++i)
                                 items.push_back(
                                     json_convert::ConvertElement<E>(json_convert::At(v, i)));
                               field = std::move(items);
                             },
                             [member](const JsonSerializable& r, bool corvo) {
                               auto& field = static_cast<const Self&>(r).*member;
                               if (!field) return json_convert::Null();
                               std::vector<JsonValue> items;
                               for (auto& e : *field)
                                 items.push_back(json_convert::WriteElement(e, corvo));
                               return json_convert::FromList(std::move(items));
                             }});
  }

 private:
  JsonFields& fields_;
};

}  // namespace sg
