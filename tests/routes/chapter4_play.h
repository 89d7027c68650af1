// Chapter 4 as a player plays it, one scene at a time, in portrait. Each step starts when its
// scene (or the part of it named) has loaded and is showing.
#pragma once

#include <initializer_list>
#include <string>

#include "route.h"

namespace sg {

// The opacity of an interface object's canvas group, as the player sees it fade; -1 when the
// object or its group is missing.
float AlphaOf(Driver& d, const std::string& path);
// Waits for the level to offer the turn as the player sees it: until its round button shows, on
// a phone without a gyroscope; a phone that feels a tilt shows none, and after `limit` its
// player turns anyway.
void AwaitTurnOffer(Driver& d, const std::string& button, Seconds limit);
// Turns to look as the player does when the level allows it: presses the round button where the
// phone shows one (no gyroscope), else turns the phone itself at `rate` (the gyroscope's radians
// a second about x, y, z) for `time`. The chapter's levels add the rates up frame by frame, so
// a turn of a second and a half passes their threshold at 30 frames a second as well as at 60.
void TurnToLook(Driver& d, const std::string& button, glm::vec3 rate, Seconds time = 1.5s);

// From the title's theatre into the chapter: on a phone that feels a tilt (`gyro`), the phone
// moved a little first. Ends as PlayChapter4Entry does.
void EnterChapter4(Driver& d, bool gyro);

// How he turns in the six years before the photograph.
struct Chapter4Turns {
  bool keys;  // the console played by its keys, else by touch alone
  bool dad, mum, window, volume;
  int film;  // the film's ending: 0 caught, 1 honest, 2 the quiz passed
};
// The six years from the castles to the call, each scene waited for; ends when the menu's scene
// has loaded.
void PlayChapter4Years(Driver& d, const Chapter4Turns& turns);
// With the list of years open: the film again, owned up to this time, the call, and the
// photograph; ends back on the menu. Pictures are named after `shots`.
void ReplayTheFilmHonestly(Driver& d, const std::string& shots);

// The entry screen: reads the first card (turn the phone to look) and presses its button; on a
// phone without a gyroscope (`gyro` false) the second card (the turn button) comes, is read and
// pressed too. Ends when the last card has faded away, before the next scene loads.
void PlayChapter4Entry(Driver& d, bool gyro);

// The call: waits out the title card, touches the ringing phone, watches the run, the white and
// the ward, and ends on the black before the chapter's photograph, with the chapter saved at six.
void PlayChapter4HospitalCall(Driver& d);
// The console's platformer from a run under way: `win` climbs every platform to the star, taking
// the wall kick off the purple wall, with the console's keys or (`touch`) a thumb on its pad and
// a finger on A; false lets the cat fall three times. Ends on the game's last screen. `root` is
// the path of the game's template copy.
void PlayPlatformer(Driver& d, const std::string& root, bool win, bool touch);
// Age ten, the console and the soup, played by its `keys` or by fingers on its buttons. `win`
// beats the game; else the cat falls three times. Either way the first press is
// the pause button, which only starts the game, and a second one pauses it while his mother
// comes. `ToMum`: he turns (TurnToLook) while she stands there, thanks her and drinks;
// `ToTheBowl`: he lets the five seconds pass, she leaves the bowl, and he turns to it
// afterwards; `Never`: he keeps his eyes on the game. Ends on the black, with the level's
// results saved.
enum class SoupTurn { ToMum, ToTheBowl, Never };
void PlayChapter4Soup(Driver& d, SoupTurn turn, bool win, bool keys);
// Age fifteen, the homework, with the turn button (no gyroscope). `lookUp`: after his father's
// farewell he presses it and watches the park, and answers all four right; else he keeps his
// eyes on the sheet and gets the second one wrong. Ends when the black covers the desk.
void PlayChapter4Homework(Driver& d, bool lookUp);
// Age twenty-four, the cinema, with the turn button (no gyroscope): answers his mother's five
// messages while the film plays, turns to his girlfriend once she has spoken after the film, and
// ends as `endType` says: 1 owns up that he did not watch; 2 claims he did and answers all five
// of her questions right (taking a picture of each of the film's clue cards on the way); 0
// claims he did, tells his mother he is alone, waits for her first reminder and gets the third
// question wrong. Ends when the black covers the cinema, with the chapter saved at five.
void PlayChapter4Cinema(Driver& d, int endType);

// The chapter's menu, once out of the black: presses the start button and waits for the list of
// years.
void OpenChapter4Episodes(Driver& d);
// With the list of years open: whether an episode shows its star; that exactly those listed do.
bool Star(Driver& d, int episode);
void ExpectStars(Driver& d, std::initializer_list<int> starred);
// The photograph, from the press of its episode or the arrival from the call: the glide's lines,
// the family, and (when `photo`, all five turns made) the photograph itself; ends back on the menu.
// Pictures are named after `shots`.
void WatchChapter4Photograph(Driver& d, bool photo, const std::string& shots);

// Age twenty-two, the code and the volume lesson, with the turn button (no gyroscope). He types
// two lines, one key wrong; his mother asks about her phone. `teach`: he turns to her with the
// button and raises the volume with + and lowers it with - as she asks; else she tries herself.
// `finish`: he types every line ("可算忙完了..."); else he types on slowly, wrong every other key,
// until the time is up. Ends when the black covers the desk, the results saved.
void PlayChapter4Volume(Driver& d, bool teach, bool finish);

// Age five, the block castles: builds the first little castle and watches it fall.
// `HoldingABlock`: with a block held under the mouse he turns to his father (the T key for the
// round button, a second finger on a computer, or a tilt where there is none), builds the tall
// castle with him, reaches for its top so that his father places it, and the photo is taken;
// `EmptyHanded`: he glances at his father with nothing in his hand and builds the second castle
// alone; `Never`: he builds it alone without looking up. Ends when the black covers the living
// room.
enum class CastleTurn { HoldingABlock, EmptyHanded, Never };
void PlayChapter4Castles(Driver& d, CastleTurn turn);

}  // namespace sg
