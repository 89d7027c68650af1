// The analytics library's record layout: the cloud client's (online/skiff/quillon_buffer.h)
// without action codes. Its writer is reused for every report, so it can be emptied, and it
// copies what it holds into a caller's array.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "online/skiff/quillon_buffer.h"

namespace sg::telemetry {

using skiff::Bytes;
using TBufferBase = skiff::QuillonBufferBase;
using TBufferReader = skiff::QuillonBufferReader;
template <class Self>
using TBufferRecord = skiff::QuillonRecord<Self>;
namespace BasicClassTypeUtil = skiff::BasicClassTypeUtil;
namespace ByteConverter = skiff::ByteConverter;

class TBufferWriter : public skiff::QuillonBufferWriter {
 public:
  using skiff::QuillonBufferWriter::GetBufferData;
  using skiff::QuillonBufferWriter::QuillonBufferWriter;

  void Reset() { static_cast<skiff::QuillonBufferWriter&>(*this) = QuillonBufferWriter(); }
  // Copies every byte written into `out`; their count, or -1 when `out` is shorter.
  int32_t GetBufferData(Bytes& out) const;
};

// Key-value parameters of an event report.
struct CustomInfo : TBufferRecord<CustomInfo> {
  std::map<std::string, std::string> KVInfo;
  CustomInfo() = default;
  explicit CustomInfo(std::map<std::string, std::string> kv) : KVInfo(std::move(kv)) {}
  static void Describe(auto& self, auto& io) { io(self.KVInfo); }
};

enum class UserGender : int32_t { Unknow = 0, Male = 1, Female = 2, Other = 3 };

// A player's profile, in the library's layout; no report of the wrapper sends it.
struct UserInfo : TBufferRecord<UserInfo> {
  std::string UserID;
  std::string NickName;
  std::string Region;
  int32_t AccountType = 0;
  UserGender Gender = UserGender::Unknow;
  int32_t Age = 0;
  int32_t Level = 0;
  static void Describe(auto& self, auto& io) {
    io(self.UserID, self.NickName, self.Region, self.AccountType, self.Gender, self.Age,
       self.Level);
  }
};

}  // namespace sg::telemetry
