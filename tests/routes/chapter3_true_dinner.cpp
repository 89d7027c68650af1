// The true evening as a player sees it: only the dialog, the menu, the two name fields and the
// button are touched; the present, the cat and the display come by themselves.
#include <string>

#include "chapter3_play.h"
#include "engine/scene/object.h"
#include "engine/text/rich_text.h"
#include "engine/ui/ui_text.h"
#include "save_checks.h"

namespace sg {
namespace {

bool Says(Driver& d, const char* zh, const char* en) {
  std::string said = Saying(d);
  return said.find(zh) != std::string::npos || said.find(en) != std::string::npos;
}

// The words of a text as the player reads them: markup shown as such, its invisible joiners
// left out.
std::string Shown(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  UIText* text = o && o->activeInHierarchy() ? o->Get<UIText>() : nullptr;
  if (!text) return "";
  std::string plain = text->richText ? ParseMarkup(text->text).plain : text->text;
  for (size_t at; (at = plain.find("\u2060")) != std::string::npos;) plain.erase(at, 3);
  return plain;
}

void TypeInto(Driver& d, const std::string& field, const std::string& name) {
  if (name.empty()) return;
  d.Tap(field);
  d.Type(name);
}

}  // namespace

std::string PlayTrueDinner(Driver& d, const TrueDinnerAnswer& answer, bool returning) {
  d.Wait(1.5s);
  d.Shot("true-dinner-opening");
  TalkUntil(d, "her present", 60s, [&] { return ShownFully(d, "Balcony/Theatre"); });
  TalkUntil(d, "the cat with the necklace", 60s, [&] { return ShownFully(d, "Balcony/CatBring"); });
  d.Wait(1s);
  d.Shot("true-dinner-cat");
  TalkUntil(d, "the necklace back on her", 60s, [&] { return ShownFully(d, "Balcony/Necklace"); });
  TalkUntil(d, "her thanks in the dark", 60s, [&] { return Says(d, "谢谢你", "thank you"); });
  d.Shot("true-dinner-dark");
  if (returning) {
    TalkUntil(d, "the old answer taken without a question", 30s, [&] {
      d.Expect(!Says(d, "怎么称呼我们", "what would they call us"), "asked again");
      d.Expect(!d.Visible("MenuDialog/Answer1"), "a returning player is not asked again");
      return answer.option == 3 ? d.Visible("Names/Panel") : !Shown(d, "Display/Text3").empty();
    });
  } else {
    TalkUntilTheMenu(d);
    d.Expect(Says(d, "怎么称呼我们", "what would they call us"), "her question over the answers");
    d.Wait(1.5s);  // typed out
    d.Shot("true-dinner-question");
    Answer(d, answer.option);
  }
  if (answer.option == 3) {
    d.WaitForObject("Names/Panel", 10s);
    TypeInto(d, "Names/Panel/HerField", answer.her);
    TypeInto(d, "Names/Panel/HisField", answer.him);
    d.Wait(0.5s);
    d.Shot("true-dinner-names");
    d.Tap("Names/Panel/Confirm");
  }
  std::string story, players;
  d.WaitUntil("whose story it is", 40s, [&] {
    if (players.empty() && !(players = Shown(d, "Display/Text1")).empty())
      d.Shot("true-dinner-tally");
    return !(story = Shown(d, "Display/Text3")).empty();
  });
  d.Wait(1s);
  d.Shot("true-dinner-story-" + std::to_string(answer.option));
  if (answer.option == 3) {
    const std::string her = answer.her.empty() ? "某位" : answer.her;
    const std::string him = answer.him.empty() ? "某位" : answer.him;
    d.Expect(story.find(her) != std::string::npos && story.find(him) != std::string::npos,
             "both names in the last line: " + story);
  } else {
    d.Expect(story.find('{') == std::string::npos, "a fixed answer names nobody: " + story);
  }
  d.WaitForScene("level3-ED", 20s);
  ExpectSavedInt(d, "GirlName" + std::to_string(answer.option) + "Num", 1);
  ExpectSome(d, "Chapter3_Album", {10}, {});
  return players;
}

namespace {
// Each answer once on a new device, then a returning player on the save the first one left.
void TrueDinnerAlone(Driver& d) {
  d.LaunchInScene("level3-Dinner_True");
  PlayTrueDinner(d, {1, "", ""});
  d.LaunchInScene("level3-Dinner_True");
  PlayTrueDinner(d, {2, "", ""});
  std::string save = d.SaveText();
  d.LaunchInScene("level3-Dinner_True", save);
  PlayTrueDinner(d, {2, "", ""}, true);
  // Names that look like markup and placeholders are shown as they were typed.
  d.LaunchInScene("level3-Dinner_True");
  PlayTrueDinner(d, {3, "<b>小雨</b>{1}", "{0}阿树"});
  d.LaunchInScene("level3-Dinner_True");
  PlayTrueDinner(d, {3, "", ""});
}
const RouteRegistration kTrueDinner{"chapter3-true-dinner", TrueDinnerAlone};
}  // namespace

}  // namespace sg
