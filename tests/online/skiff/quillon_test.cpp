/*
 * Checks the binary record layout by encoding and decoding small records against exact bytes. A
 * record lists its fields once, in a static Describe, and that order is the order of the bytes.
 * Sample() and kSampleBytes describe the same record, so encoding the one must give the other, and
 * decoding the bytes and encoding again must give them back. The other tests pin what happens to
 * fields on empty, short, oversized or repeated input.
 */
#include <gtest/gtest.h>

#include "online/skiff/extend_service.h"
#include "online/skiff/quillon_buffer.h"

namespace sg::skiff {
namespace {

enum class Colour : int32_t { None = 0, Red = 1, Blue = -1 };

struct Inner : QuillonRecord<Inner> {
  int16_t a = 0;
  std::string s;
  // The argument order fixes the byte order: two bytes for a, then a four-byte count and the
  // characters of s.
  static void Describe(auto& self, auto& io) { io(self.a, self.s); }
};

// One field of every kind the layout knows.
struct Every : QuillonRecord<Every> {
  bool flag = false;
  uint8_t byte = 0;
  int16_t i16 = 0;
  uint16_t u16 = 0;
  int32_t i32 = 0;
  uint32_t u32 = 0;
  int64_t i64 = 0;
  uint64_t u64 = 0;
  Colour colour = Colour::None;
  std::string text;
  Bytes blob;
  Inner inner;
  std::vector<Inner> list;
  std::vector<std::string> names;
  std::map<std::string, std::string> map;
  std::vector<int32_t> numbers;
  static void Describe(auto& self, auto& io) {
    io(self.flag, self.byte, self.i16, self.u16, self.i32, self.u32, self.i64, self.u64,
       self.colour, self.text, self.blob, self.inner, self.list, self.names, self.map,
       self.numbers);
  }
};

struct Pair : QuillonRecord<Pair> {
  std::string s = "kept";
  std::map<std::string, std::string> m = {{"a", "b"}};
  static void Describe(auto& self, auto& io) { io(self.s, self.m); }
};

struct Two : QuillonRecord<Two> {
  int32_t a = 0, b = 9;
  static void Describe(auto& self, auto& io) { io(self.a, self.b); }
};
struct Outer : QuillonRecord<Outer> {
  Two two;
  uint8_t tail = 7;
  static void Describe(auto& self, auto& io) { io(self.two, self.tail); }
};

struct Listy : QuillonRecord<Listy> {
  std::vector<int32_t> list;
  std::map<std::string, int32_t> map;
  static void Describe(auto& self, auto& io) { io(self.list, self.map); }
};

Every Sample() {
  Every e;
  e.flag = true;
  e.byte = 0xAB;
  e.i16 = -2;
  e.u16 = 0x1234;
  e.i32 = 1;
  e.u32 = 0xDEADBEEF;
  e.i64 = -1;
  e.u64 = 0x0102030405060708;
  e.colour = Colour::Blue;
  e.text = "\xC3\xA9";  // one two-byte character: the count is 2
  e.blob = {0x00, 0x7F};
  e.inner.a = 7;
  e.inner.s = "abc";
  // The element's string stays empty, so it encodes as 0x0001 and a zero count, six bytes after
  // the list's own count.
  e.list.resize(1);
  e.list[0].a = 1;
  e.names = {"x"};
  e.map = {{"k", "v"}};
  e.numbers = {5};
  return e;
}

// Integers are big-endian, counts take four bytes and nothing pads or separates the fields. The
// nine fixed-width fields fill the first 34 bytes, so the count of the first string starts at
// offset 34. Moving or resizing one of those nine also shifts the hand-built inputs in
// RefusesCutShortOrOversizedData.
const Bytes kSampleBytes = {
    0x01,                                                        // bool
    0xAB,                                                        // byte
    0xFF, 0xFE,                                                  // int16 -2
    0x12, 0x34,                                                  // uint16
    0x00, 0x00, 0x00, 0x01,                                      // int32 1
    0xDE, 0xAD, 0xBE, 0xEF,                                      // uint32
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,              // int64 -1
    0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,              // uint64
    0xFF, 0xFF, 0xFF, 0xFF,                                      // enum -1
    0x00, 0x00, 0x00, 0x02, 0xC3, 0xA9,                          // string: byte count, UTF-8
    0x00, 0x00, 0x00, 0x02, 0x00, 0x7F,                          // byte array
    0x00, 0x07, 0x00, 0x00, 0x00, 0x03, 'a',  'b',  'c',         // nested record, inline
    0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,  // list of one record
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 'x',         // list of strings
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 'k',  0x00, 0x00, 0x00, 0x01, 'v',  // map
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x05,  // list of int32
};

TEST(Quillon, WritesEveryKindByteForByte) {
  Bytes out;
  ASSERT_TRUE(Sample().Encode(out));
  EXPECT_EQ(out, kSampleBytes);
}

TEST(Quillon, ReadsBackWhatItWrote) {
  Every e;
  ASSERT_TRUE(e.Decode(kSampleBytes));
  Bytes again;
  ASSERT_TRUE(e.Encode(again));
  EXPECT_EQ(again, kSampleBytes);
  EXPECT_EQ(e.colour, Colour::Blue);
  EXPECT_EQ(e.inner.s, "abc");
  EXPECT_EQ(e.map.at("k"), "v");
  EXPECT_EQ(e.u64, 0x0102030405060708u);
}

TEST(Quillon, AbsentDataDoesNotDecode) {
  Every e;
  // A null pointer with length 0 is refused, whereas the empty Bytes of the test on empty data
  // decodes successfully.
  EXPECT_FALSE(e.Decode(nullptr, 0));
}

TEST(Quillon, AVoteWithNoDataCarriesAnEmptyString) {
  VoteRecord vote;
  vote.vote_id = 2;
  vote.set_id = 1;
  Bytes out;
  ASSERT_TRUE(vote.Encode(out));
  // The four zero bytes in the middle are the string's count, between vote_id and set_id; an empty
  // string still takes its place in the layout.
  EXPECT_EQ(out, (Bytes{0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1}));
}

// At the end of the data: numbers and strings keep their values, a bool becomes false, an enum
// 0, a list empty, and a map keeps what it held.
TEST(Quillon, EmptyDataLeavesFieldsByTheirKind) {
  // Starting from filled fields makes kept and cleared values distinguishable; a fresh Every would
  // hold the cleared values already.
  Every e = Sample();
  ASSERT_TRUE(e.Decode(Bytes{}));
  EXPECT_FALSE(e.flag);
  EXPECT_EQ(e.i32, 1);
  EXPECT_EQ(e.u64, 0x0102030405060708u);
  EXPECT_EQ(e.text, "\xC3\xA9");
  EXPECT_EQ(e.colour, Colour::None);
  EXPECT_TRUE(e.list.empty());
  EXPECT_TRUE(e.numbers.empty());
  EXPECT_EQ(e.map.size(), 1u);
  EXPECT_EQ(e.inner.s, "abc");
}

TEST(Quillon, ZeroCountsKeepStringsAndMaps) {
  Pair p;
  // The eight bytes are two counts of zero, one for s and one for m. The data is present here, yet
  // both members keep their defaults.
  ASSERT_TRUE(p.Decode(Bytes{0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p.s, "kept");
  EXPECT_EQ(p.m.size(), 1u);
}

TEST(Quillon, AFailureInsideANestedRecordEndsOnlyThatRecord) {
  Outer o;
  // `b` finds 2 of its 4 bytes; the outer record reads its tail from there.
  ASSERT_TRUE(o.Decode(Bytes{0, 0, 0, 1, 0x2A, 0}));
  EXPECT_EQ(o.two.a, 1);
  EXPECT_EQ(o.two.b, 9);
  // The failed read of b consumes nothing, so tail takes 0x2A, the first of the two bytes b could
  // not use. The last zero byte stays unread without failing the decode.
  EXPECT_EQ(o.tail, 0x2A);
}

TEST(Quillon, RefusesCutShortOrOversizedData) {
  struct Cases {
    const char* what;
    Bytes data;
  };
  // Both string cases carry 34 bytes of fixed-width fields before the count. The first then asks
  // for 5 bytes and finds 2; the second asks for 0x7FFFFFFF and finds none.
  for (const auto& c : std::vector<Cases>{
           {"an int32 with 3 bytes left", {0x01, 0xAB, 0xFF, 0xFE, 0x12, 0x34, 0, 0, 1}},
           {"a string counted past the end",
            {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   0,
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 'a', 'b'}},
           {"a negative-looking huge string count",
            {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0,    0,    0,
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF}},
       }) {
    Every e;
    EXPECT_FALSE(e.Decode(c.data)) << c.what;
  }

  Listy l;
  // The count claims 2,147,483,647 elements where the 4 bytes left hold one int32.
  EXPECT_FALSE(l.Decode(Bytes{0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1}))
      << "a list counted past the end";
  // After an empty list the map announces two entries, k to 1 and k to 2. The second k fails the
  // decode instead of replacing the first value.
  EXPECT_FALSE(l.Decode(
      Bytes{0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 'k', 0, 0, 0, 1, 0, 0, 0, 1, 'k', 0, 0, 0, 2}))
      << "a map with a repeated key";
}

TEST(Quillon, WriterRefusesALengthPastTheArray) {
  QuillonBufferWriter w;
  Bytes three = {1, 2, 3};
  // The refused write leaves no trace: the buffer checked below starts with the count of the next
  // write. The null array after it goes out as a bare zero count.
  EXPECT_THROW(w.Write(&three, 4), QuillonError);
  w.Write(&three, 2);
  w.Write(static_cast<const Bytes*>(nullptr));
  EXPECT_EQ(w.GetBufferData(), (Bytes{0, 0, 0, 2, 1, 2, 0, 0, 0, 0}));
}

TEST(Quillon, ActionRecordsCarryTheirCodeFirst) {
  Action a;
  a.SetAction(0x01020304);
  Bytes out;
  ASSERT_TRUE(a.Encode(out));
  EXPECT_EQ(out, (Bytes{1, 2, 3, 4}));
  Action back;
  ASSERT_TRUE(back.Decode(out));
  EXPECT_EQ(back.action(), 0x01020304);
}

TEST(Quillon, ByteConverter) {
  EXPECT_EQ(ByteConverter::ReverseEndian(uint32_t{0x01020304}),
            std::endian::native == std::endian::little ? 0x04030201u : 0x01020304u);
  Bytes b = {1, 2, 3};
  EXPECT_EQ(ByteConverter::ReverseBytes(b), (Bytes{3, 2, 1}));
  // Conversion stops at the first zero byte, so the c behind it is dropped.
  EXPECT_EQ(ByteConverter::Bytes2String({'a', 'b', 0, 'c'}), "ab");
  EXPECT_FALSE(ByteConverter::IsCharValidate(0xE9));
  EXPECT_TRUE(ByteConverter::IsCharValidate(U'点'));
}

}  // namespace
}  // namespace sg::skiff
