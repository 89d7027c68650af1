// Chapter 3 as a player plays it, one scene at a time. Each step starts when its scene has
// loaded and ends on the outcome's last line, before the tap that would leave the scene. The
// house is explored by touch: the room steps wait until the room can be explored, touch a thing
// and read what it says to the end.
#pragma once

#include <string>

#include "route.h"
#include "story_steps.h"

namespace sg {

// Waits until the room's black cover has lifted and its opening talk is over.
void UntilExploring(Driver& d, const std::string& room = "Room");
// Touches a thing of the room and reads what it says, until the dialog is down again.
void Look(Driver& d, const std::string& thing);
// Touches a thing that opens a close-up and waits until the close-up is up and its first
// visit told; `closeUp` is the close-up's object.
void OpenCloseUp(Driver& d, const std::string& thing, const std::string& closeUp);
// Touches the black background behind the open close-up and waits until it has gone.
void CloseCloseUp(Driver& d, const std::string& closeUp,
                  const std::string& blackBg = "Room/blackbg");
// Touches the item in hand on the bar, reads what he says of it, and waits until it is put away.
void LookAtItemInHand(Driver& d);
// Reads what the room has begun to tell by itself (a box opening, clothes put away) to the end.
void ReadOn(Driver& d, const std::string& what);
// The picture of the item in hand on the bar (such as "items/key"); empty when none shows.
std::string InHand(Driver& d);
// Turns the bar to the item whose picture is `sprite` (such as "items/key").
void HoldItem(Driver& d, const std::string& sprite);

// The day living room: looks round, takes the key from the delivery box, cleans the cat's
// toilet and takes the plate from the fridge; ends in the room, exploring.
void PlayDayLivingRoomChores(Driver& d);

// The day bedroom, first visit, with the key from the living room: looks at everything, finds
// her plan on the third look into the trash box, picks up the dirty cloth, tries the padlock
// without the key and then opens the box with it, looks into the closet; ends exploring.
void PlayDayBedRoom(Driver& d);
// The day bedroom again, with the clean clothes in hand: puts them away in the closet; ends
// exploring.
void PutAwayTheCleanClothes(Driver& d);
// The day balcony, with the dirty cloth: washes it, waters the plant, takes the washing in with
// her slip and reads the slip; ends exploring.
void PlayDayBalcony(Driver& d);

// The night bedroom: looks at everything in the lamplight, listens at the bathroom door until
// she sings, reads her note in the closet and her note on the box (the key is under the cake)
// and tries the padlock; ends exploring.
void PlayNightBedRoom(Driver& d);
// What he does when her phone rings in the opening: answers, declines, or presses its lock.
enum class CallAnswer { Yes, No, Lock };

// The opening: plays the matching game (a swap for each of her lines), picks up her buzzing
// phone and answers `answer`. After an ordinary call he powers the phone off (`powerOff`) or
// opens a message, and asks her who Lin is or not (`ask`); it ends on the day's last line.
// With the lock it ends in the dark, before the evening loads.
void PlayLevel3_1(Driver& d, CallAnswer answer, bool powerOff = false, bool ask = false);
// The true evening's answer: 1 "He and She", 2 "You and me", 3 two typed names.
struct TrueDinnerAnswer {
  int option = 1;
  std::string her, him;  // typed for option 3; blank is "Someone"
};
// The candlelit dinner: talks through the present and the necklace the cat brings, answers her
// question in the dark (or, for a returning player, sees the old answer taken without a
// question), sees how everyone answered and ends when the song's scene loads. Returns the first
// line of the tally as it was shown (how many have reached this dinner), empty when the service
// gave none.
std::string PlayTrueDinner(Driver& d, const TrueDinnerAnswer& answer, bool returning = false);

// The night living room up to the key: looks round, reads her note in the fridge and eats the
// cake; ends in the room, exploring, with the plate and the key in hand.
void PlayNightLivingRoomCake(Driver& d);

// The gift box's steps, in either living room: its close-up opened (and its first look read),
// the wheels turned from what they show to `code` until the first lid lifts, the bolts dragged
// home until the second lifts, the last lid touched until it lifts.
void OpenGiftBoxCloseUp(Driver& d);
void TurnGiftBoxWheels(Driver& d, const std::string& code);
void DragGiftBoxBolts(Driver& d);
void LiftGiftBoxLastLid(Driver& d);
// The gift box in the living room by day: opens its close-up, turns the nine wheels from what
// they show to `code`, drags the bolts home and lifts the last lid; ends on the last line of
// the day, before the tap that ends it.
void PlayDayGiftBox(Driver& d, const std::string& code);

// The gift box at night as far as it opens without the necklace: the lock, a painting, the
// close-up closed and opened again at its stage, the bolts, the last lid, and the empty shelf.
void PlayNightGiftBoxToTheShelf(Driver& d, const std::string& code);

// The night bedroom's box, opened with the key from under the cake for the pen inside; ends
// exploring in the bedroom.
void OpenNightBoxForThePen(Driver& d);
// The balcony at night, with the pen: looks round in the dark, draws the controller's track
// whole, and once the lights are on takes her necklace and the washed slip; ends exploring.
void PlayNightBalcony(Driver& d);
// The dinner: talks through the meal to her question and owns up (`ownUp`, towards the second
// morning) or says no (towards the washing-up); ends on her answer's last line.
void PlayLevel3_Dinner(Driver& d, bool ownUp);

// The ordinary ending: the washing-up, up to its last line before it goes back to the title.
void PlayLevel3_Ending(Driver& d);

// The second morning: picks her buzzing phone up, reaches for Yes and No (`advice` times, each
// heard out), then presses the lock; ends when the morning's title has come up in the dark.
void PlayLevel3_Redo(Driver& d, int advice = 1);
// The song: watches its first line and picture come, then either sits through to the poem, the
// end text and the title (the ending and picture 11 saved), or, for a player who has seen the
// end before (`leave`), holds the screen until the scene goes dark and the title returns.
void PlayCredits(Driver& d, bool leave);

}  // namespace sg

namespace sg {

// The chapter from its opening scene back to the title, two ways. The long way: the morning call
// answered, the whole house by day with every chore and the gift box, the whole house by night,
// the dinner owned up to, and the second morning. The true way: the phone's lock pressed while it
// rings, the two of them named at the candlelit dinner, and the song sat through.
void PlayChapter3Redo(Driver& d);
void PlayChapter3True(Driver& d);

// Goes through a door of the room and reads on until the next room has loaded.
void GoThrough(Driver& d, const std::string& door, const std::string& scene);

}  // namespace sg
