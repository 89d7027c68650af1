/*
 * Turns records into bytes and back. The entry points make a writer or reader, run the Before hook
 * and then the record's own fields, and turn any standard exception on the way into false. Strings
 * and byte arrays are stored as an int32 count followed by their bytes, and the reader checks that
 * count against what is left before it copies. Writing and reading must therefore keep the same
 * field order.
 */
#include "online/skiff/quillon_buffer.h"

#include <algorithm>
#include <limits>

namespace sg::skiff {

bool QuillonBufferBase::Encode(Bytes& out) const {
  QuillonBufferWriter writer;
  if (!Encode(&writer)) {
    // A failed encode leaves out empty, so no half-written record or older content can be sent by
    // mistake.
    out.clear();
    return false;
  }
  out = writer.GetBufferData();
  return true;
}

bool QuillonBufferBase::Encode(QuillonBufferWriter* writer) const {
  if (!writer) return false;
  try {
    // The hook runs first, so what it writes comes ahead of the fields. On failure the caller's
    // writer may keep the bytes written so far.
    BeforeEncode(*writer);
    WriteTo(*writer);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool QuillonBufferBase::Decode(const uint8_t* data, size_t size) {
  if (!data) return false;
  QuillonBufferReader reader(data, size);
  return Decode(&reader);
}

bool QuillonBufferBase::Decode(QuillonBufferReader* reader) {
  if (!reader) return false;
  try {
    // Decoding is not undone on failure: fields read before the exception keep their new values.
    BeforeDecode(*reader);
    ReadFrom(*reader);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The action leads the record, and BeforeDecode takes it off again before the fields are read.
void ActionBufferBase::BeforeEncode(QuillonBufferWriter& writer) const { writer.Write(action_); }
void ActionBufferBase::BeforeDecode(QuillonBufferReader& reader) { reader.Read(action_); }

void QuillonBufferWriter::Write(const std::string& s) {
  // Four bytes for the count, then the text without a terminator: "abc" takes 7.
  Reserve(4 + s.size());
  Write(Count(s.size()));
  bytes_.insert(bytes_.end(), s.begin(), s.end());
}

void QuillonBufferWriter::Write(const Bytes* data, int32_t length) {
  // Null is written as a count of 0, just like an empty array, so a reader cannot tell them apart.
  if (!data) {
    Write(int32_t{0});
    return;
  }
  // A length of -1 means the whole array. For 5 bytes, a length of 3 writes the first 3, while 6
  // or -2 throws.
  if (length == -1) length = Count(data->size());
  if (length < 0 || size_t(length) > data->size())
    throw QuillonError("write error: length " + std::to_string(length) + " past an array of " +
                       std::to_string(data->size()));
  Write(length);
  bytes_.insert(bytes_.end(), data->begin(), data->begin() + length);
}

int32_t QuillonBufferWriter::Count(size_t n) {
  if (n > size_t(std::numeric_limits<int32_t>::max()))
    throw QuillonError("write error: too many bytes or elements for an int32 count");
  return int32_t(n);
}

void QuillonBufferReader::Read(std::string& s) {
  int32_t count = 0;
  // A count below 1 leaves s as it was; it is not cleared.
  if (!Take(count) || count < 1) return;
  if (!Remaining(size_t(count)))
    throw QuillonError("read error: a count of " + std::to_string(count) + " past the end");
  s.assign(reinterpret_cast<const char*>(data_ + position_), size_t(count));
  position_ += size_t(count);
}

void QuillonBufferReader::Read(Bytes& b) {
  int32_t count = 0;
  if (!Take(count) || count < 1) return;
  if (!Remaining(size_t(count)))
    throw QuillonError("read error: a count of " + std::to_string(count) + " past the end");
  b.assign(data_ + position_, data_ + position_ + count);
  position_ += size_t(count);
}

int32_t QuillonBufferReader::ReadArray(Bytes& target) {
  int32_t count = 0;
  if (!Take(count) || count < 1 || size_t(count) >= target.size()) return 0;
  if (!Remaining(size_t(count)))
    throw QuillonError("read error: a count of " + std::to_string(count) + " past the end");
  // Fills the front of target without resizing it; bytes past the returned count are old.
  std::copy(data_ + position_, data_ + position_ + count, target.begin());
  position_ += size_t(count);
  return count;
}

int32_t QuillonBufferReader::TakeCount() {
  int32_t count = 0;
  Take(count);
  // Counts elements, not bytes: since each is taken to need at least one byte, 1000 elements in 10
  // bytes are refused before a caller makes room for them.
  if (count > 0 && size_t(count) > size_ - position_)
    throw QuillonError("read error: " + std::to_string(count) + " elements in " +
                       std::to_string(size_ - position_) + " bytes");
  return count;
}

bool QuillonBufferReader::Remaining(size_t n) const {
  // False means nothing is left at all; a partly covered request throws instead. Subtracting the
  // position, rather than adding n to it, keeps a huge n from wrapping around.
  if (!data_ || position_ >= size_) return false;
  if (size_ - position_ < n)
    throw QuillonError("read error: " + std::to_string(n) + " bytes wanted, " +
                       std::to_string(size_ - position_) + " left");
  return true;
}

namespace ByteConverter {
Bytes& ReverseBytes(Bytes& bytes) {
  std::reverse(bytes.begin(), bytes.end());
  return bytes;
}

Bytes String2Bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

std::string Bytes2String(const Bytes& bytes) {
  // The text ends at the first zero byte, or at the end of the array if there is none.
  auto end = std::find(bytes.begin(), bytes.end(), uint8_t{0});
  std::string out;
  auto appendChar = [&out](uint8_t code) {  // the code value as a character, in UTF-8
    if (code < 0x80) {
      out.push_back(char(code));
    } else {
      out.push_back(char(0xC0 | (code >> 6)));
      out.push_back(char(0x80 | (code & 0x3F)));
    }
  };
  for (auto it = bytes.begin(); it != end; ++it) {
    // Byte 0x14 and the one after it are each written as a character code in UTF-8, so 14 E9
    // becomes 14 C3 A9. Other bytes are copied unchanged.
    if (*it == 0x14 && it + 1 != end) {
      appendChar(*it);
      appendChar(*++it);
    } else {
      out.push_back(char(*it));
    }
  }
  return out;
}

// Refuses just 0x80 to 0xFF: 0x7F and 0x100 pass, 0xE9 does not.
bool IsCharValidate(char32_t c) { return c < 0x80 || c > 0xFF; }
}  // namespace ByteConverter

}  // namespace sg::skiff
