// Chapter 3 as a player plays it. The house is explored by touch: each step below waits until
// the room can be explored, touches a thing and reads what it says to the end.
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

}  // namespace sg
