// bake: turns the text sources under content/ into what the game loads.
//
//   bake all   --content DIR --out DIR [-j N]    pictures and sound
//   bake art   --content DIR --out DIR [-j N]    pictures only
//   bake sound --content DIR --out DIR [-j N]    sound only
//   bake preview SHEET.svg OUT.png [--show a,b] [--hide c]
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "art.hpp"
#include "baker.hpp"
#include "diag.hpp"

// Fontconfig, under librsvg's text, keeps its font cache for the life of the process and never
// frees it; under the leak checker that would fail every sanitized build that bakes a sheet
// with words in it.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the leak checker looks for.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
  CLI::App app{"Bakes Small Gestures' pictures and sound"};
  app.require_subcommand(1);

  bake::BakeOptions opt;
  std::string content, out;
  int jobs = 0;
  struct Verb {
    const char* name;
    const char* help;
    bool art, sound;
  };
  const Verb verbs[] = {{"all", "bake pictures and sound", true, true},
                        {"art", "bake pictures only", true, false},
                        {"sound", "bake sound only", false, true}};
  std::vector<std::pair<CLI::App*, const Verb*>> bake_commands;
  for (const auto& v : verbs) {
    auto* cmd = app.add_subcommand(v.name, v.help);
    cmd->add_option("--content", content, "the content folder (with art/ and sound/)")->required();
    cmd->add_option("--out", out, "where the baked files go")->required();
    cmd->add_option("-j,--jobs", jobs, "files baked at once (default: one per core)")
        ->check(CLI::NonNegativeNumber);
    bake_commands.emplace_back(cmd, &v);
  }

  std::string sheet, png;
  std::vector<std::string> show, hide;
  auto* preview = app.add_subcommand("preview", "draw a sheet as the game would");
  preview->add_option("sheet", sheet, "the sheet (.svg)")->required();
  preview->add_option("out", png, "the picture to write (.png)")->required();
  preview->add_option("--show", show, "hidden groups to draw as well")->delimiter(',');
  preview->add_option("--hide", hide, "groups to leave out")->delimiter(',');

  CLI11_PARSE(app, argc, argv);

  if (*preview) {
    bake::Diagnostics diag;
    bool ok = bake::Preview(sheet, png, show, hide, diag);
    bake::Print(diag);
    return ok ? 0 : 1;
  }
  for (const auto& [cmd, verb] : bake_commands) {
    if (!*cmd) continue;
    opt.content = content;
    opt.out = out;
    opt.jobs = jobs;
    opt.art = verb->art;
    opt.sound = verb->sound;
    bake::BakeSummary summary;
    int rc = bake::Bake(opt, &summary);
    std::printf("bake: %d baked, %d unchanged, %d failed, %d removed\n", summary.baked,
                summary.unchanged, summary.failed, summary.removed);
    return rc;
  }
  return 2;
}
