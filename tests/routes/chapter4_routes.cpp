// Chapter 4 whole, from the title's theatre, as a player plays it. `chapter4-photo` turns to
// every one of them on a phone without a gyroscope (the round button): he builds with his
// father, thanks his mother for the soup and beats the game, looks out at his father in the
// park with every answer right, shows his mother the volume keys and finishes his code, tells
// the girl the truth; after the call the photograph is taken, and the menu shows its stars.
// `chapter4-lonely` keeps his eyes on his screens throughout: the three come together, far off,
// and no photograph. `chapter4-gyro` plays on a phone that feels a tilt, turning the phone
// itself, and goes back from the menu to replay the film for its quiz.
#include <string>

#include "chapter4_play.h"
#include "save_checks.h"
#include "title_steps.h"

namespace sg {

void EnterChapter4(Driver& d, bool gyro) {
  if (gyro) d.Tilt({0, 0, 0}, 0.1s);  // the phone moved a little: it has a gyroscope
  EnterFromTitle(d, "Canvas/Theatre", "Chapter4_First");
  PlayChapter4Entry(d, gyro);
}

void PlayChapter4Years(Driver& d, const Chapter4Turns& t) {
  d.WaitForScene("level4-1", 6s);
  PlayChapter4Castles(d, t.dad ? CastleTurn::HoldingABlock : CastleTurn::Never);
  d.WaitForScene("level4-2", 6s);
  PlayChapter4Soup(d, t.mum ? SoupTurn::ToMum : SoupTurn::Never, t.mum, t.keys);
  d.WaitForScene("level4-3", 6s);
  PlayChapter4Homework(d, t.window);
  d.WaitForScene("level4-4", 6s);
  PlayChapter4Volume(d, t.volume, t.volume);
  d.WaitForScene("level4-5", 6s);
  PlayChapter4Cinema(d, t.film);
  d.WaitForScene("level4-6", 6s);
  PlayChapter4HospitalCall(d);
  d.WaitForScene("level4-7", 6s);
}

void ReplayTheFilmHonestly(Driver& d, const std::string& shots) {
  d.Tap("Canvas/AllUI/EpisodePanel/Episodes/Episode5");
  d.WaitForScene("level4-5", 4s);
  PlayChapter4Cinema(d, 1);
  d.WaitForScene("level4-6", 6s);
  PlayChapter4HospitalCall(d);
  d.WaitForScene("level4-7", 6s);
  WatchChapter4Photograph(d, true, shots);
}

namespace {

void IntoChapter4(Driver& d, bool gyro) {
  ToTitle(d);
  EnterChapter4(d, gyro);
}

void Chapter4Photo(Driver& d) {
  IntoChapter4(d, false);
  PlayChapter4Years(d, {false, true, true, true, true, 1});
  WatchChapter4Photograph(d, true, "chapter4-photo");
  ExpectSome(d, "Achievement", {20, 21, 22, 23, 24, 25, 26, 27, 29}, {28});
  ExpectSavedInt(d, "Chapter4_MaxLevel", 7);
  OpenChapter4Episodes(d);
  d.Shot("chapter4-photo-stars");
  ExpectStars(d, {1, 2, 3, 4, 6, 7});  // the film's needs the quiz as well, another evening
}
const RouteRegistration kChapter4Photo{"chapter4-photo", Chapter4Photo};

void Chapter4Lonely(Driver& d) {
  IntoChapter4(d, false);
  PlayChapter4Years(d, {false, false, false, false, false, 0});
  WatchChapter4Photograph(d, false, "chapter4-lonely");
  ExpectSome(d, "Achievement", {}, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29});
  OpenChapter4Episodes(d);
  ExpectStars(d, {6});  // only the call's, which every way has
}
const RouteRegistration kChapter4Lonely{"chapter4-lonely", Chapter4Lonely};

// On a phone that feels a tilt: the same turns by turning the phone, but at the cinema he claims
// he watched and answers her quiz, so the photograph is not taken; then from the menu he plays
// the film again and tells her the truth, and the call leads to the photograph once more.
void Chapter4Gyro(Driver& d) {
  IntoChapter4(d, true);
  PlayChapter4Years(d, {true, true, true, true, true, 2});
  WatchChapter4Photograph(d, false, "chapter4-gyro");
  ExpectSome(d, "Achievement", {20, 21, 22, 23, 24, 25, 26, 28}, {27, 29});
  OpenChapter4Episodes(d);
  ReplayTheFilmHonestly(d, "chapter4-gyro-again");
  ExpectSome(d, "Achievement", {27, 28, 29}, {});
  OpenChapter4Episodes(d);
  ExpectStars(d, {1, 2, 3, 4, 5, 6, 7});
}
const RouteRegistration kChapter4Gyro{"chapter4-gyro", Chapter4Gyro};

}  // namespace
}  // namespace sg
