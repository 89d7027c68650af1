// `bake all|art|sound`: finds the sources under the content folder, bakes those whose inputs
// changed since the manifest last saw them, in parallel, and keeps the indexes up to date.
//
// In the out folder:
//   manifest.json       per output key, the hash of its inputs and the files it made
//   art/...             see art.hpp
//   sound/<folder>/<name>.ogg, 44.1 kHz Vorbis: tunes in stereo, recipes in mono
//   sound/index.json    { "<folder>/<name>": { "file", "seconds", "frames", "channels", "loop" } }
//                       a loop's frames are exactly its musical length
#pragma once

#include <filesystem>

namespace bake {

namespace fs = std::filesystem;

// Goes into every input hash: raising it rebakes everything after a change in how baking works.
inline constexpr const char* kToolVersion = "bake 3";

struct BakeOptions {
  fs::path content;
  fs::path out;
  int jobs = 0;  // 0: one per core
  bool art = true;
  bool sound = true;
};

struct BakeSummary {
  int baked = 0;
  int unchanged = 0;
  int failed = 0;
  int removed = 0;  // outputs of sources that no longer exist
};

// Returns the exit code: 0 when everything baked, 1 when some source had an error.
int Bake(const BakeOptions& options, BakeSummary* summary = nullptr);

}  // namespace bake
