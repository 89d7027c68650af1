/*
 * Hands the stored language to the localisation table and only then looks up the note, since the
 * lookup takes its text from the table's current language.
 */
#include "shell/startup/reminder.h"

#include "core/game_controller.h"
#include "engine/story/localisation.h"
#include "engine/ui/ui_text.h"

namespace sg {

void Reminder::Describe(Schema<Reminder>& s) {
  s.Field("reminder", &Reminder::reminder);
  s.Operation("Updatetext", &Reminder::Updatetext);
}

void Reminder::Start() {
  Localisation::Get().SetLanguage(GameController::instance().language);
  Updatetext();
}

void Reminder::Updatetext() {
  if (reminder) reminder->SetText(Localisation::Get().Text("Title.Reminder"));
}

}  // namespace sg
