// The record layout the game speaks: big-endian integers, one-byte bools, int32-counted strings
// and lists, nested records inline. Just what this service reads and writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace skiff_standin {

using Bytes = std::vector<uint8_t>;

class Writer {
 public:
  Writer& I32(int32_t v) { return Big(uint32_t(v), 4); }
  Writer& U32(uint32_t v) { return Big(v, 4); }
  Writer& I64(int64_t v) { return Big(uint64_t(v), 8); }
  Writer& Bool(bool v) {
    bytes_.push_back(v ? 1 : 0);
    return *this;
  }
  Writer& Str(const std::string& s) {
    I32(int32_t(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
  }
  const Bytes& bytes() const { return bytes_; }

 private:
  Writer& Big(uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) bytes_.push_back(uint8_t(v >> (i * 8)));
    return *this;
  }
  Bytes bytes_;
};

// Reads a request; anything cut short or counted past the end throws.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}
  int32_t I32() { return int32_t(Big(4)); }
  int64_t I64() { return int64_t(Big(8)); }
  bool Bool() { return Big(1) != 0; }
  std::string Str() {
    int32_t n = I32();
    if (n <= 0) return {};
    Need(size_t(n));
    std::string s(reinterpret_cast<const char*>(data_ + pos_), size_t(n));
    pos_ += size_t(n);
    return s;
  }
  int32_t Count() {
    int32_t n = I32();
    if (n > 0 && size_t(n) > size_ - pos_) throw std::runtime_error("count past the end");
    return n < 0 ? 0 : n;
  }

 private:
  void Need(size_t n) const {
    if (size_ - pos_ < n) throw std::runtime_error("record cut short");
  }
  uint64_t Big(size_t n) {
    Need(n);
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v = (v << 8) | data_[pos_ + i];
    pos_ += n;
    return v;
  }
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// The result every answer carries.
struct Outcome {
  int32_t code = 0;
  std::string reason;
  int32_t ext = 0, ext2 = 0;
  void WriteTo(Writer& w) const { w.I32(code).Str(reason).I32(ext).I32(ext2); }
};

}  // namespace skiff_standin
