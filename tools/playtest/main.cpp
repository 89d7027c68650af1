// playtest: the same game on the headless host with a virtual clock, drawing only when asked.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "host/headless/headless_host.h"
#include "verbs.h"

int main(int argc, char** argv) {
  CLI::App cli("Small Gestures playtest");
  // Exactly one subcommand must be given, which lets the subcommands below share variables such as
  // scene and out without one overwriting another's.
  cli.require_subcommand(1);
  sg::CommonOptions common;
  std::string size = "1280x720";
  // The options belong to each subcommand, not to the program, so they are written after its name:
  // "run --seed 7".
  auto addCommon = [&](CLI::App* c) {
    c->add_option("--data-dir", common.dataDir, "where the runs keep their saves");
    c->add_option("--settings", common.settings, "a JSON file of deployment settings");
    c->add_option("--seed", common.seed, "the seed of the game's randomness");
    // The range keeps out zero and negative rates, since the rate sets how many frames make up a
    // virtual second.
    c->add_option("--fps", common.fps, "frames per virtual second")->check(CLI::Range(1, 1000));
    c->add_option("--size", size, "the screen, WxH");
    c->add_option("--language", common.language, "a display language code");
  };
  std::vector<std::string> routes;
  std::string shots, scene, out;
  bool list = false, json = false;
  double after = 1, minutes = 1;

  auto* run = cli.add_subcommand("run", "play the named routes (all when none is named)");
  // Takes any number of names; none leaves the vector empty, which stands for all routes.
  run->add_option("routes", routes);
  run->add_option("--shots", shots, "save a picture at each moment a route marks");
  run->add_flag("--list", list, "list the routes");
  run->add_flag("--sound", common.sound,
                "play on the sound device at real-time pace, printing each scene as it starts");
  auto* shot = cli.add_subcommand("shot", "one picture of a scene");
  shot->add_option("scene", scene)->required();
  shot->add_option("out", out)->required();
  shot->add_option("--after", after, "seconds of play before the picture");
  auto* check = cli.add_subcommand("check", "every scene, reference, text and glyph resolves");
  auto* monkey = cli.add_subcommand("monkey", "random touches, drags, pauses and focus changes");
  monkey->add_option("--scene", scene);
  monkey->add_option("--minutes", minutes, "minutes of game time")->required();
  auto* bench = cli.add_subcommand("bench", "load time, frame time and memory per scene");
  bench->add_flag("--json", json);
  auto* texts = cli.add_subcommand("texts", "write the template of every text, for translators");
  texts->add_option("out", out)->required();
  for (auto* c : {run, shot, check, monkey, bench, texts}) addCommon(c);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::printf("%s", cli.help().c_str());
    return 0;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "playtest: %s\n", e.what());
    return 2;
  }
  // The size arrives as text and is turned into numbers only after parsing, so the default goes
  // through the same check as a typed value.
  if (!sg::ParseSize(size, common.size)) {
    std::fprintf(stderr, "playtest: --size takes WxH, such as 1280x720\n");
    return 2;
  }
  // A subcommand tests true once it was parsed, so one of these lines runs and its result becomes
  // the exit code.
  if (*run) return sg::RunRoutes(common, routes, shots, list);
  if (*shot) return sg::ShootScene(common, scene, out, after);
  if (*check) return sg::CheckContent(common);
  if (*monkey) return sg::Monkey(common, scene, minutes);
  if (*bench) return sg::Bench(common, json);
  if (*texts) return sg::WriteTextTemplate(common, out);
  // Reached only if a subcommand is added above without a line of its own here.
  return 2;
}
