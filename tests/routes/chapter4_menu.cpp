// The chapter's home and its photograph, as a player finds them: the shelf of years, the list
// with its stars, back and forth, and the seventh episode's glide to the last picture. The
// development routes start in the menu with a save that has reached the photograph.
#include <algorithm>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "chapter4_play.h"
#include "engine/scene/object.h"
#include "engine/storage/preference_store.h"
#include "save_checks.h"

namespace sg {

namespace {

const std::string kEpisodes = "Canvas/AllUI/EpisodePanel/Episodes/Episode";

// A save that has reached the photograph, with the given achievements.
std::string SaveAtThePhotograph(std::initializer_list<int> achieved) {
  nlohmann::json save = nlohmann::json::parse(PreferenceStore::EmptySave());
  save["IntData"].push_back({{"Key", "Chapter4_MaxLevel"}, {"Value", 7}});
  save["StringData"].push_back({{"Key", "Achievement"}, {"Value", Row(30, achieved)}});
  return save.dump();
}

}  // namespace

bool Star(Driver& d, int episode) {
  return d.Visible(kEpisodes + std::to_string(episode) + "/Star");
}

void ExpectStars(Driver& d, std::initializer_list<int> starred) {
  for (int episode = 1; episode <= 7; ++episode) {
    bool want = std::find(starred.begin(), starred.end(), episode) != starred.end();
    d.Expect(Star(d, episode) == want,
             "episode " + std::to_string(episode) + (want ? " has its star" : " has no star"));
  }
}

void OpenChapter4Episodes(Driver& d) {
  d.WaitUntil("the menu out of the black", 4s, [&] { return AlphaOf(d, "Covers/AllBlack") == 0; });
  d.Tap("Canvas/AllUI/MenuPanel/StartButton");
  d.WaitUntil("the list of years", 3s,
              [&] { return AlphaOf(d, "Canvas/AllUI/EpisodePanel") == 1; });
  d.Wait(0.5s);  // reading it
}

void WatchChapter4Photograph(Driver& d, bool photo, const std::string& shots) {
  d.WaitUntil("the menu gone", 2s, [&] { return AlphaOf(d, "Canvas/AllUI") == 0; });
  d.WaitUntil("his first year's line", 20s,  // after the card, when the call led here
              [&] {
                return AlphaOf(d, "Canvas/Subtitles/Sub0") == 1 ||
                       AlphaOf(d, "Canvas/Subtitles/Sub1") == 1;
              });
  d.Shot(shots + "-castle");
  d.Wait(18s);
  d.Shot(shots + "-school");
  d.WaitUntil("the hair that grew whiter", 20s,
              [&] { return AlphaOf(d, "Canvas/Subtitles/Sub10") == 1; });
  d.Shot(shots + "-years");
  d.WaitUntil("the call", 16s, [&] { return AlphaOf(d, "Canvas/Subtitles/Sub11") == 1; });
  d.Shot(shots + "-call");
  if (photo) {
    d.WaitUntil("the family come", 45s, [&] { return AlphaOf(d, "Canvas/Subtitles/Sub17") == 1; });
    d.Wait(2s);
    d.Shot(shots + "-family");
    d.WaitUntil("the photograph", 20s, [&] { return d.Visible("FinalPhoto"); });
    d.WaitUntil("the white gone", 3s, [&] { return AlphaOf(d, "Covers/AllWhite") == 0; });
    d.WaitUntil("\"这一次，我转过头了\"", 10s,
                [&] { return AlphaOf(d, "Canvas/Subtitles/Sub20") == 1; });
    d.Shot(shots + "-photo");
  } else {
    d.WaitUntil("the family's last line", 60s, [&] {
      return AlphaOf(d, "Canvas/Subtitles/Sub18") == 1 || AlphaOf(d, "Canvas/Subtitles/Sub22") == 1;
    });
    d.Shot(shots + "-end");
  }
  d.WaitUntil("the black", 8s, [&] { return AlphaOf(d, "Covers/AllBlack") == 1; });
  d.WaitUntil("the menu again", 6s, [&] {
    return d.scene() == "level4-7" && AlphaOf(d, "Covers/AllBlack") == 0 &&
           AlphaOf(d, "Canvas/AllUI") == 1;
  });
}

namespace {

// All five turns made: the stars of the years he did best, the list and back, the glide and the
// photograph, whose star the menu then shows.
void Chapter4Menu(Driver& d) {
  d.LaunchInScene("level4-7", SaveAtThePhotograph({20, 21, 22, 23, 24, 25, 27}));
  d.WaitUntil("the menu out of the black", 4s, [&] { return AlphaOf(d, "Covers/AllBlack") == 0; });
  d.Shot("chapter4-menu");
  OpenChapter4Episodes(d);
  d.Shot("chapter4-menu-years");
  for (int episode = 1; episode <= 7; ++episode)
    d.Expect(d.Visible(kEpisodes + std::to_string(episode)), "every year can be chosen");
  d.Expect(Star(d, 1) && Star(d, 2) && Star(d, 3) && !Star(d, 4) && !Star(d, 5) && Star(d, 6) &&
               !Star(d, 7),
           "stars on the castles, the soup, the window and the call");
  d.Tap("Canvas/AllUI/EpisodePanel/BackButton");
  d.WaitUntil("back to the menu", 3s, [&] { return AlphaOf(d, "Canvas/AllUI/MenuPanel") == 1; });
  d.Wait(0.5s);
  d.Tap("Canvas/AllUI/MenuPanel/StartButton");
  d.WaitUntil("the list again", 3s, [&] { return AlphaOf(d, "Canvas/AllUI/EpisodePanel") == 1; });
  d.Wait(0.5s);
  d.Tap(kEpisodes + "7");
  WatchChapter4Photograph(d, true, "chapter4-photo");
  ExpectSome(d, "Achievement", {29}, {});
  OpenChapter4Episodes(d);
  d.Expect(Star(d, 7), "the photograph's star");
}
const RouteRegistration kChapter4Menu{"chapter4-menu", Chapter4Menu};

// He never turned to either of them, and told the girl the truth: the three come together, far
// off, and no photograph is taken.
void Chapter4MenuLonely(Driver& d) {
  d.LaunchInScene("level4-7", SaveAtThePhotograph({27}));
  OpenChapter4Episodes(d);
  d.Tap(kEpisodes + "7");
  WatchChapter4Photograph(d, false, "chapter4-lonely");
  ExpectSome(d, "Achievement", {}, {29});
}
const RouteRegistration kChapter4MenuLonely{"chapter4-menu-lonely", Chapter4MenuLonely};

}  // namespace
}  // namespace sg
