/*
 * Takes the shell's screens one tap at a time, each wait naming the scene or object that must be
 * there before the next tap. The two sign-in paths differ in the canvas LoginScene shows, then
 * both pass through Reminder to Title.
 */
#include "title_steps.h"

namespace sg {

void ToTitle(Driver& d, const std::string& language) {
  d.Launch();
  SignInToTitle(d, "Guest", language);
}

void SignInToTitle(Driver& d, const std::string& channel, const std::string& language) {
  d.WaitForScene("LoginScene", 15s);
  d.WaitForServices("Canvas/CanvasLogin", 120s, [&] { return d.Visible("Canvas/CanvasLogin"); });
  d.Wait(0.5s);
  // Consent comes before the channel button, which without it brings up the request to agree.
  d.Tap("Canvas/CanvasPolicy/Toggle");
  if (channel == "Guest") d.Tap("Canvas/CanvasLogin/MoreWays");
  d.Tap("Canvas/CanvasLogin/" + channel);
  d.WaitForServices("the scene \"Reminder\"", 120s, [&] { return d.scene() == "Reminder"; });
  d.Wait(1s);
  // The label becomes part of the path: "english" taps Canvas/english. An empty one leaves the
  // language alone.
  if (!language.empty()) {
    d.Tap("Canvas/Globe");
    d.WaitForScene("Language", 2s);
    d.Wait(0.5s);
    d.Tap("Canvas/" + language);
    d.Wait(0.3s);
    d.Tap("Canvas/Start");
    d.WaitForScene("Reminder", 2s);
    d.Wait(1s);
  }
  d.Tap("Canvas/Continue");
  d.WaitForScene("Title", 2s);
  d.Wait(1.5s);
}

void ToTitleAgain(Driver& d) {
  d.Relaunch();
  d.WaitForScene("LoginScene", 15s);
  d.WaitForServices("Canvas/CanvasAutoLogin", 120s,
                    [&] { return d.Visible("Canvas/CanvasAutoLogin"); });
  d.Wait(0.5s);
  d.Tap("Canvas/CanvasPolicy/Toggle");
  d.Tap("Canvas/CanvasAutoLogin/Start");
  d.WaitForServices("the scene \"Reminder\"", 120s, [&] { return d.scene() == "Reminder"; });
  d.Wait(1s);
  d.Tap("Canvas/Continue");
  d.WaitForScene("Title", 2s);
  d.Wait(1.5s);
}

void OpenChapter(Driver& d, int n) {
  d.Tap("Canvas/House");
  d.WaitForObject("Canvas/LevelSelect", 1s);
  d.Wait(0.5s);
  // No wait follows, since either a scene or a list may open; the caller waits for the one it
  // expects.
  d.Tap("Canvas/LevelSelect/Story" + std::to_string(n));
}

void EnterFromTitle(Driver& d, const std::string& spot, const std::string& scene) {
  d.Tap(spot);
  d.WaitForScene(scene, 3s);
  d.Wait(1s);
}

void BackToTitle(Driver& d) {
  d.Tap("Canvas/Close");
  d.WaitForScene("Title", 3s);
  d.Wait(1s);
}

}  // namespace sg
