/*
 * Turns the content tree into jobs, each with an output key and a hash of its inputs, and runs
 * those whose hash or output files no longer match the manifest. The calling thread lists the
 * sources, removes stale outputs and decides what to skip before any worker starts. Workers then
 * draw job numbers from an atomic counter and leave their results in the Job they took. Once they
 * have been joined, the results go into the manifest entries, and the sound index is built from
 * those same entries. The manifest is written after the jobs, so a run cut short leaves the old
 * hashes and the changed sources are still due.
 */
#include "baker.hpp"

#include <libxml/parser.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "art.hpp"
#include "diag.hpp"
#include "files.hpp"
#include "sheet.hpp"
#include "sound.hpp"

namespace bake {

namespace {

using Json = nlohmann::ordered_json;

enum class Kind { kSheet, kTune, kRecipe };

// One source to bake. While the pool runs, a job belongs to the single worker that drew it, so its
// fields need no lock; the calling thread reads them again after the join.
struct Job {
  Kind kind = Kind::kSheet;
  std::string key;  // "art/<folder>/<sheet>" or "sound/<folder>/<name>"
  fs::path source;
  std::string hash;
  // Filled in by the bake:
  bool skipped = false;
  // Stays false on every early return from RunJob, so a job has to reach the end to count as
  // baked.
  bool ok = false;
  std::vector<std::string> outputs;  // relative to the out folder
  // Stays null for sheets, which keeps the "meta" field out of their manifest entries.
  Json meta;
  Diagnostics diag;
};

// Works on the text of the paths alone, without asking the file system, and uses forward slashes,
// as the manifest keys do.
std::string Relative(const fs::path& p, const fs::path& base) {
  return p.lexically_normal().lexically_relative(base.lexically_normal()).generic_string();
}

// The name is hashed relative to the content folder, so the same tree in another place gives the
// same hash, while a renamed input changes it.
void HashFile(Hasher& h, const fs::path& file, const fs::path& content) {
  h.Add(Relative(file, content));
  if (auto data = ReadFile(file))
    h.Add(*data);
  else
    h.Add("<missing>");
}

// A missing folder gives an empty list, so content without art or without sound is no error.
std::vector<fs::path> SourcesUnder(const fs::path& dir, std::initializer_list<const char*> exts) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    const auto& p = it->path();
    for (const char* e : exts)
      if (p.extension() == e) out.push_back(p);
  }
  // Directory order is unspecified. Sorting fixes the job order and also which of two clashing
  // sounds keeps the name.
  std::sort(out.begin(), out.end());
  return out;
}

Json LoadManifest(const fs::path& file) {
  auto text = ReadFile(file);
  if (!text) return Json::object();
  // With exceptions turned off, bad JSON comes back as a discarded value, which fails the
  // is_object test below.
  Json j = Json::parse(*text, nullptr, false);
  // A manifest from another version of the tool, or a damaged one, just means baking afresh.
  if (!j.is_object() || j.value("tool", "") != kToolVersion || !j["entries"].is_object())
    return Json::object();
  return j["entries"];
}

// A matching hash is not enough: each file the entry lists must still exist, so deleting an output
// by hand gets it baked again.
bool Unchanged(const Json& entries, const Job& job, const fs::path& out) {
  auto it = entries.find(job.key);
  if (it == entries.end() || !it->is_object() || it->value("hash", "") != job.hash) return false;
  const Json& outputs = (*it)["outputs"];
  if (!outputs.is_array() || outputs.empty()) return false;
  for (const auto& o : outputs)
    if (!o.is_string() || !fs::exists(out / o.get<std::string>())) return false;
  return true;
}

// Bakes one job and records its outputs relative to the out folder, the form in which Unchanged
// and the stale removal later join them to it again.
void RunJob(Job& job, const BakeOptions& opt) {
  const fs::path art_root = opt.content / "art";
  if (job.kind == Kind::kSheet) {
    auto base = opt.out / "art" / SheetName(job.source, art_root);
    for (const auto& p : BakeSheet(job.source, art_root, base, job.diag))
      job.outputs.push_back(Relative(p, opt.out));
    job.ok = !job.diag.HasErrors() && !job.outputs.empty();
    return;
  }
  // Lives until this function returns, so the intermediate files are there for the whole bake and
  // go away on failure too.
  ScratchDir work(opt.out / ".work");
  if (!work.ok()) {
    job.diag.Error(Where(job.source), "cannot make a scratch folder in " + opt.out.string());
    return;
  }
  // The key "sound/ui/click" gives the name "ui/click", and with it the file sound/ui/click.ogg.
  auto name = job.key.substr(std::string("sound/").size());
  auto ogg = opt.out / "sound" / (name + ".ogg");
  auto info = job.kind == Kind::kTune ? BakeTune(job.source, ogg, work.path(), job.diag)
                                      : BakeRecipe(job.source, ogg, work.path(), job.diag);
  if (!info || job.diag.HasErrors()) return;
  job.outputs.push_back(Relative(ogg, opt.out));
  // The seconds are rounded to four decimals, so 1.23456 is stored as 1.2346; the frame count
  // stays exact.
  job.meta = {{"file", name + ".ogg"},
              {"seconds", std::round(info->seconds() * 1e4) / 1e4},
              {"frames", info->frames},
              {"channels", info->channels},
              {"loop", info->loop}};
  job.ok = true;
}

}  // namespace

// The two early returns for unusable folders leave summary_out untouched; it is filled in only at
// the end.
int Bake(const BakeOptions& opt, BakeSummary* summary_out) {
  BakeSummary summary;
  std::error_code ec;
  if (!fs::is_directory(opt.content, ec)) {
    PrintLine(Where(opt.content) + ": no such content folder");
    return 1;
  }
  fs::create_directories(opt.out, ec);
  // Decides by whether the folder is there now, not by the error code of the call above.
  if (!fs::is_directory(opt.out, ec)) {
    PrintLine(Where(opt.out) + ": cannot create the output folder");
    return 1;
  }
  xmlInitParser();  // once, before any thread parses

  const fs::path manifest_path = opt.out / "manifest.json";
  Json entries = LoadManifest(manifest_path);

  std::vector<Job> jobs;
  bool clash = false;
  if (opt.art) {
    const fs::path art_root = opt.content / "art";
    for (const auto& p : SourcesUnder(art_root, {".svg"})) {
      if (IsSharedDefs(p)) continue;
      Job job;
      job.kind = Kind::kSheet;
      job.key = "art/" + SheetName(p, art_root);
      job.source = p;
      Hasher h;
      h.Add(kToolVersion);
      HashFile(h, p, opt.content);
      // The sheet's other inputs go into its hash as well, so editing one of them rebakes the
      // sheets that list it.
      for (const auto& input : SheetInputs(p, art_root)) HashFile(h, input, opt.content);
      job.hash = h.Hex();
      jobs.push_back(std::move(job));
    }
  }
  if (opt.sound) {
    const fs::path sound_root = opt.content / "sound";
    std::map<std::string, fs::path> claimed;
    const fs::path font = FindSoundFont();
    for (const auto& p : SourcesUnder(sound_root, {".abc", ".sox"})) {
      Job job;
      job.kind = p.extension() == ".abc" ? Kind::kTune : Kind::kRecipe;
      auto rel = p.lexically_normal().lexically_relative(sound_root.lexically_normal());
      rel.replace_extension();
      job.key = "sound/" + rel.generic_string();
      job.source = p;
      // The key has no extension, so ui/door.abc and ui/door.sox both claim "sound/ui/door". The
      // .abc sorts first and is baked; the .sox is reported and gets no job.
      if (auto [it, fresh] = claimed.emplace(job.key, p); !fresh) {
        PrintLine(Where(p) + ": " + it->second.filename().string() +
                  " already bakes to the same sound; give one of them another name");
        clash = true;
        ++summary.failed;
        continue;
      }
      Hasher h;
      h.Add(kToolVersion);
      HashFile(h, p, opt.content);
      if (job.kind == Kind::kTune) {
        // The font's path and size are part of a tune's hash, so a change in either rebakes the
        // tunes and leaves the recipes alone. A font that does not exist counts as size 0.
        h.Add(font.string());
        h.Add(std::to_string(fs::exists(font, ec) ? fs::file_size(font, ec) : 0));
      }
      job.hash = h.Hex();
      jobs.push_back(std::move(job));
    }
  }

  // Outputs of sources that are gone would still resolve in the game: remove them.
  std::map<std::string, bool> current;
  for (const auto& j : jobs) current[j.key] = true;
  for (auto it = entries.begin(); it != entries.end();) {
    // Only the kinds baked in this run are considered. With art alone, no sound key is in
    // `current`, and without this test every sound would look stale and be deleted.
    const std::string& key = it.key();
    bool ours =
        (opt.art && key.rfind("art/", 0) == 0) || (opt.sound && key.rfind("sound/", 0) == 0);
    if (!ours || current.count(key)) {
      ++it;
      continue;
    }
    if ((*it)["outputs"].is_array())
      for (const auto& o : (*it)["outputs"])
        if (o.is_string()) fs::remove(opt.out / o.get<std::string>(), ec);
    // Counts entries, not files: a sheet with three pages adds one.
    ++summary.removed;
    it = entries.erase(it);
  }

  // Settled before the threads start, so that no worker has to read `entries`.
  for (auto& job : jobs) job.skipped = Unchanged(entries, job, opt.out);

  std::atomic<size_t> next{0};
  auto worker = [&] {
    // The atomic increment hands each index to exactly one thread, and the vector no longer grows,
    // so the reference to the job stays valid.
    for (size_t i; (i = next++) < jobs.size();) {
      Job& job = jobs[i];
      if (job.skipped) continue;
      // An exception that left a thread's function would end the whole program; here it becomes an
      // error of this one job.
      try {
        RunJob(job, opt);
      } catch (const std::exception& e) {
        job.diag.Error(Where(job.source), std::string("bake failed: ") + e.what());
        job.ok = false;
      }
      Print(job.diag);
    }
  };
  int threads = opt.jobs > 0 ? opt.jobs : static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
  threads = std::clamp(threads, 1, 64);
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too: four threads means three in the pool. With
  // one, everything runs right here.
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();

  for (auto& job : jobs) {
    if (job.skipped) {
      ++summary.unchanged;
      continue;
    }
    if (job.ok) {
      ++summary.baked;
      Json e;
      e["hash"] = job.hash;
      e["outputs"] = job.outputs;
      if (!job.meta.is_null()) e["meta"] = job.meta;
      entries[job.key] = e;
    } else {
      ++summary.failed;
      entries.erase(job.key);  // try again next time, whatever the hash
    }
  }

  std::string error;
  if (opt.sound) {
    // The game finds its sounds and their lengths here.
    Json index = Json::object();
    // Goes through the entries rather than the jobs, so sounds skipped in this run keep their
    // place with the data of their last bake. The 6 is the length of "sound/".
    for (auto it = entries.begin(); it != entries.end(); ++it)
      if (it.key().rfind("sound/", 0) == 0 && (*it)["meta"].is_object())
        index[it.key().substr(6)] = (*it)["meta"];
    if (!WriteFileIfChanged(opt.out / "sound" / "index.json", index.dump(1) + "\n", &error)) {
      PrintLine(error);
      ++summary.failed;
    }
  }
  Json manifest;
  manifest["tool"] = kToolVersion;
  // Still holds the entries of a kind that was not baked this time, so `bake art` does not make
  // the next sound bake start over.
  manifest["entries"] = entries;
  if (!WriteFileIfChanged(manifest_path, manifest.dump(1) + "\n", &error)) {
    PrintLine(error);
    ++summary.failed;
  }
  fs::remove(opt.out / ".work", ec);  // only if empty

  if (summary_out) *summary_out = summary;
  return summary.failed || clash ? 1 : 0;
}

}  // namespace bake
