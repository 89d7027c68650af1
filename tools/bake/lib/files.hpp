// Small file helpers shared by the bakers: whole-file reads, atomic writes, scratch folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path);

// Writes through a temporary file beside the target and renames it into place, so an
// interrupted bake never leaves half a file that the manifest would take for finished.
bool WriteFileAtomic(const fs::path& path, std::string_view data, std::string* error = nullptr);

// Like WriteFileAtomic, but leaves the file (and its time stamp) alone when nothing changed.
bool WriteFileIfChanged(const fs::path& path, std::string_view data, std::string* error = nullptr);

// Moves a finished file into place, creating the folder; falls back to copying across devices.
bool MoveInto(const fs::path& from, const fs::path& to, std::string* error = nullptr);

// A scratch folder that removes itself.
class ScratchDir {
 public:
  explicit ScratchDir(const fs::path& parent);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const fs::path& path() const { return path_; }
  bool ok() const { return !path_.empty(); }

 private:
  fs::path path_;
};

// FNV-1a, 64 bits: enough to notice that a source changed, not a guard against forgery.
class Hasher {
 public:
  void Add(std::string_view data);
  // Adds a file's name and contents; a missing file hashes differently from an empty one.
  void AddFile(const fs::path& path);
  std::string Hex() const;

 private:
  void Mix(std::string_view data);
  std::uint64_t h_ = 14695981039346656037ull;
};

}  // namespace bake
