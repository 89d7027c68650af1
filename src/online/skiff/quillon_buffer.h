// The binary layout in which the cloud client trades records with its native library: a record
// is its fields back to back in declaration order, with no tags and no lengths of its own.
// Integers are big-endian, a bool is one byte, strings and byte arrays carry an int32 byte
// count, lists and maps an int32 element count, and nested records sit inline.
//
// A record lists its fields once, and the writer and the reader both walk that list:
//
//   struct VoteRecord : QuillonRecord<VoteRecord> {
//     int32_t vote_id = 0;
//     std::string data;
//     int32_t set_id = 0;
//     static void Describe(auto& self, auto& io) { io(self.vote_id, self.data, self.set_id); }
//   };
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace sg::skiff {

using Bytes = std::vector<uint8_t>;

// Raised inside a writer or reader; Encode and Decode turn it into a false result.
class QuillonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class QuillonBufferWriter;
class QuillonBufferReader;

// Base of every record. Encode and Decode never throw: any failure is a false result.
class QuillonBufferBase {
 public:
  virtual ~QuillonBufferBase() = default;
  virtual void WriteTo(QuillonBufferWriter& writer) const = 0;
  virtual void ReadFrom(QuillonBufferReader& reader) = 0;
  virtual void BeforeEncode(QuillonBufferWriter& writer) const {}
  virtual void BeforeDecode(QuillonBufferReader& reader) {}

  // Into a fresh array; on failure `out` is left empty.
  bool Encode(Bytes& out) const;
  // Into a writer that may already hold bytes (how nested records are written).
  bool Encode(QuillonBufferWriter* writer) const;
  // From `size` bytes at `data`; a null `data` is an absent array and fails. Fields read before
  // a failure keep what was read.
  bool Decode(const uint8_t* data, size_t size);
  bool Decode(const Bytes& data) { return Decode(data.data() ? data.data() : kEmpty, data.size()); }
  bool Decode(QuillonBufferReader* reader);

 private:
  static constexpr uint8_t kEmpty[1] = {0};
};

template <class T>
concept QuillonRecordType = std::derived_from<T, QuillonBufferBase>;
template <class T>
concept QuillonInteger = std::integral<T> && !std::same_as<T, bool> && sizeof(T) <= 8;
template <class T>
concept QuillonEnum = std::is_enum_v<T>;

// A record whose fields are listed once, in its static Describe.
template <class Self>
class QuillonRecord : public QuillonBufferBase {
 public:
  void WriteTo(QuillonBufferWriter& writer) const override;
  void ReadFrom(QuillonBufferReader& reader) override;

 private:
  QuillonRecord() = default;
  friend Self;
};

// A record that carries a 4-byte action code ahead of its own fields.
class ActionBufferBase : public QuillonBufferBase {
 public:
  ActionBufferBase() = default;
  explicit ActionBufferBase(int32_t action) : action_(action) {}
  int32_t action() const { return action_; }
  void SetAction(int32_t action) { action_ = action; }
  void BeforeEncode(QuillonBufferWriter& writer) const override;
  void BeforeDecode(QuillonBufferReader& reader) override;

 private:
  int32_t action_ = 0;
};

// The bare action: the code and nothing else.
class Action : public ActionBufferBase {
 public:
  void WriteTo(QuillonBufferWriter&) const override {}
  void ReadFrom(QuillonBufferReader&) override {}
};

// Default values for the element reader: an empty string for text, a default instance else.
namespace BasicClassTypeUtil {
template <class T>
T CreateObject() {
  return T{};
}
template <class List>
typename List::value_type CreateListItem() {
  return CreateObject<typename List::value_type>();
}
}  // namespace BasicClassTypeUtil

class QuillonBufferWriter {
 public:
  explicit QuillonBufferWriter(size_t capacity = 128) { bytes_.reserve(capacity); }

  void Write(bool v) {
    Reserve(1);
    bytes_.push_back(v ? 1 : 0);
  }
  template <QuillonInteger T>
  void Write(T v) {
    Reserve(sizeof(T));
    auto u = static_cast<std::make_unsigned_t<T>>(v);
    for (int shift = int(sizeof(T) - 1) * 8; shift >= 0; shift -= 8)
      bytes_.push_back(uint8_t(u >> shift));
  }
  template <QuillonEnum T>
  void Write(T v) {
    static_assert(sizeof(std::underlying_type_t<T>) == 4, "enumerations travel as int32");
    Write(static_cast<int32_t>(v));
  }
  void Write(const std::string& s);
  // The first `length` bytes (-1: all); a null array writes only a zero count. A length past
  // the end of the array fails.
  void Write(const Bytes* data, int32_t length = -1);
  void Write(const Bytes& data) { Write(&data, -1); }
  void Write(const QuillonBufferBase& record) { record.Encode(this); }
  template <class T>
  void Write(const std::vector<T>& list) {
    Write(Count(list.size()));
    for (const T& element : list) Write(element);
  }
  template <class K, class V>
  void Write(const std::map<K, V>& map) {
    Write(Count(map.size()));
    for (const auto& [key, value] : map) {
      Write(key);
      Write(value);
    }
  }

  // Describe's field list: each field by the rules above.
  template <class... F>
  void operator()(const F&... fields) {
    (Write(fields), ...);
  }

  Bytes GetBufferData() const { return bytes_; }
  size_t capacity() const { return bytes_.capacity(); }
  size_t size() const { return bytes_.size(); }

 private:
  // Room for `n` more bytes; when short, the capacity becomes (capacity + n) x 2.
  void Reserve(size_t n) {
    if (bytes_.capacity() - bytes_.size() < n) bytes_.reserve((bytes_.capacity() + n) * 2);
  }
  static int32_t Count(size_t n);
  Bytes bytes_;
};

class QuillonBufferReader {
 public:
  QuillonBufferReader() = default;
  // Reads `size` bytes at `data`, which stay the caller's. A null `data` is no buffer at all.
  QuillonBufferReader(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}
  explicit QuillonBufferReader(const Bytes& data)
      : QuillonBufferReader(data.data() ? data.data() : &kNone, data.size()) {}

  // ---- Record fields. At the end of the data an integer or string field keeps its value and a
  // bool becomes false; enums, lists and nested records go by the element rules below.
  void Read(bool& v) { v = TakeByte() != 0; }
  template <QuillonInteger T>
  void Read(T& v) {
    Take(v);
  }
  template <QuillonEnum T>
  void Read(T& v) {
    ReadElement(v);
  }
  // A count below 1, or the end of the data, leaves the string as it was.
  void Read(std::string& s);
  void Read(Bytes& b);
  // In place; a failure inside the nested record ends only that record, and the outer one
  // goes on from wherever the position stands.
  void Read(QuillonBufferBase& record) { record.Decode(this); }
  template <class T>
  void Read(std::vector<T>& list) {
    ReadElement(list);
  }
  template <class K, class V>
  void Read(std::map<K, V>& map) {
    ReadElement(map);
  }

  // ---- List elements, map keys and values: they take the read's result, so at the end of the
  // data a number is 0 and an empty string element is absent (read as "").
  template <class T>
  void ReadElement(T& v) {
    if constexpr (std::same_as<T, bool>) {
      v = TakeByte() != 0;
    } else if constexpr (QuillonInteger<T>) {
      v = T{};
      Take(v);
    } else if constexpr (QuillonEnum<T>) {
      static_assert(sizeof(std::underlying_type_t<T>) == 4, "enumerations travel as int32");
      int32_t raw = 0;
      Take(raw);
      v = static_cast<T>(raw);
    } else if constexpr (std::same_as<T, std::string>) {
      v.clear();
      Read(v);
    } else if constexpr (QuillonRecordType<T>) {
      v.Decode(this);
    } else {
      ReadCollection(v);
    }
  }

  template <class... F>
  void operator()(F&... fields) {
    (Read(fields), ...);
  }

  // Into the elements a list already has, `count` of them (or a count from the data), never
  // adding any.
  template <class T>
  void ReadList(std::vector<T>& list, int32_t count) {
    for (int32_t i = 0; i < count && size_t(i) < list.size(); ++i) ReadElement(list[size_t(i)]);
  }
  template <class T>
  void ReadList(std::vector<T>& list) {
    ReadList(list, TakeCount());
  }
  // A count n, then n bytes into `target` when 1 <= n < its size; returns n, or 0 otherwise.
  int32_t ReadArray(Bytes& target);

  bool IsEof() const { return position_ >= size_; }
  size_t position() const { return position_; }
  void Reset() {
    data_ = nullptr;
    size_ = 0;
    position_ = 0;
  }
  void ResetPosition() { position_ = 0; }

 private:
  template <class T>
  void ReadCollection(std::vector<T>& list) {
    int32_t count = TakeCount();
    list.clear();
    for (int32_t i = 0; i < count; ++i) {
      T element = BasicClassTypeUtil::CreateListItem<std::vector<T>>();
      ReadElement(element);
      list.push_back(std::move(element));
    }
  }
  template <class K, class V>
  void ReadCollection(std::map<K, V>& map) {
    int32_t count = TakeCount();
    if (count < 1) return;  // a map read with no entries keeps what it held
    std::map<K, V> fresh;
    for (int32_t i = 0; i < count; ++i) {
      K key = BasicClassTypeUtil::CreateObject<K>();
      V value = BasicClassTypeUtil::CreateObject<V>();
      ReadElement(key);
      ReadElement(value);
      if (!fresh.emplace(std::move(key), std::move(value)).second)
        throw QuillonError("read object error: repeated map key");
    }
    map = std::move(fresh);
  }

  // False at the end of the data (nothing read); a value cut short fails the decode.
  template <QuillonInteger T>
  bool Take(T& v) {
    if (!Remaining(sizeof(T))) return false;
    std::make_unsigned_t<T> u = 0;
    for (size_t i = 0; i < sizeof(T); ++i) u = (u << 8) | data_[position_ + i];
    position_ += sizeof(T);
    v = static_cast<T>(u);
    return true;
  }
  uint8_t TakeByte() {
    uint8_t b = 0;
    Take(b);
    return b;
  }
  // An element count. Every element takes at least one byte, so a count beyond the bytes left
  // can only come from damaged data: it fails rather than making millions of empty elements.
  int32_t TakeCount();
  bool Remaining(size_t n) const;

  static constexpr uint8_t kNone = 0;
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t position_ = 0;
};

template <class Self>
void QuillonRecord<Self>::WriteTo(QuillonBufferWriter& writer) const {
  Self::Describe(static_cast<const Self&>(*this), writer);
}
template <class Self>
void QuillonRecord<Self>::ReadFrom(QuillonBufferReader& reader) {
  Self::Describe(static_cast<Self&>(*this), reader);
}

// Conversions between host and network order, and the layer's text helpers.
namespace ByteConverter {
template <QuillonInteger T>
T ReverseEndian(T v) {
  if constexpr (std::endian::native == std::endian::big || sizeof(T) == 1) return v;
  auto u = static_cast<std::make_unsigned_t<T>>(v);
  std::make_unsigned_t<T> r = 0;
  for (size_t i = 0; i < sizeof(T); ++i, u >>= 8) r = (r << 8) | (u & 0xff);
  return static_cast<T>(r);
}
Bytes& ReverseBytes(Bytes& bytes);
Bytes String2Bytes(const std::string& s);
// The text up to the first zero byte; a byte 0x14 and the byte after it are kept as two
// characters of those code values, the runs between such pairs are UTF-8.
std::string Bytes2String(const Bytes& bytes);
bool IsCharValidate(char32_t c);
}  // namespace ByteConverter

}  // namespace sg::skiff
