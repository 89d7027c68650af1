// A new player's first minutes, by touch alone: the paper, the intro on the hill, the sign-in as
// a guest (the consent switch, the guest button behind "more ways"), the reminder, the language
// board, the title; a locked chapter, the endings, the options (volume, language, account
// pages), the album, the achievements and the credits.
#include "route.h"
#include "title_steps.h"

namespace sg {
namespace {

void Shell(Driver& d) {
  d.Launch();
  d.WaitForScene("FirstScene", 2s);
  d.Wait(0.5s);
  d.Shot("intro-paper-lifting");
  d.Wait(3s);
  d.Shot("intro-stars");
  d.Expect(d.Visible("Intro/HerLean"), "her head on his shoulder by now");
  d.WaitForScene("LoginScene", 10s);
  // A first start has agreed to the terms already: no pop-up, and no account cached yet. The
  // account and cloud services answer in real time, so their waits are long in game time.
  d.WaitForServices("Canvas/CanvasLogin", 120s, [&] { return d.Visible("Canvas/CanvasLogin"); });
  d.Wait(0.5s);
  d.Expect(!d.Visible("Canvas/CanvasLogin/Guest"), "the guest button waits behind more ways");
  d.Tap("Canvas/CanvasLogin/Orbi");
  d.Expect(d.Visible("Canvas/CanvasPleaseCheckToggle"), "asked to agree first");
  d.Shot("login-agree-first");
  d.Tap("Canvas/CanvasLogin/MoreWays");
  d.Expect(d.Visible("Canvas/CanvasLogin/Guest"), "the guest button shown");
  d.Tap("Canvas/CanvasPolicy/Toggle");
  d.Shot("login-channels");
  d.Tap("Canvas/CanvasLogin/Guest");
  d.Expect(d.Visible("Canvas/CanvasText"), "the status line while the cloud answers");
  d.Shot("login-signing-in");
  d.WaitForServices("the scene \"Reminder\"", 120s, [&] { return d.scene() == "Reminder"; });
  d.Wait(1s);
  d.Shot("reminder");

  d.Tap("Canvas/Globe");
  d.WaitForScene("Language", 2s);
  d.Wait(0.5s);
  d.Tap("Canvas/japanese");
  d.Wait(0.3s);
  d.Expect(d.Visible("Canvas/japanese/Pick"), "the Japanese label lifted");
  d.Expect(!d.Visible("Canvas/schinese/Pick"), "the Chinese label put back");
  d.ExpectSaved("language", "ja");
  d.Shot("language-japanese");
  d.Tap("Canvas/Start");
  d.WaitForScene("Reminder", 2s);
  d.Wait(1s);
  d.Shot("reminder-japanese");

  d.Tap("Canvas/Continue");
  d.WaitForScene("Title", 2s);
  d.Wait(1.5s);
  d.Shot("title");
  d.ExpectSaved("Chapter1_Album", "10000000000000000000");  // the title's first picture

  // Chapter 2 waits for a good ending of chapter 1: the note says so and the list stays.
  d.Tap("Canvas/House");
  d.WaitForObject("Canvas/LevelSelect", 1s);
  d.Wait(0.5s);
  d.Tap("Canvas/LevelSelect/Story2");
  d.WaitForObject("Canvas/LevelSelect/PleasePlayStoryFirst", 1s);
  d.Wait(0.5s);
  d.Shot("title-chapter2-locked");
  d.Tap("Canvas/LevelSelect/Back");
  d.Expect(!d.Visible("Canvas/LevelSelect"), "the level list put away");

  d.Tap("Canvas/BoardSpot");
  d.WaitForObject("Canvas/EndingsPanel", 1s);
  d.Expect(d.Visible("Canvas/EndingsPanel/End11Off"), "no ending seen yet");
  d.Shot("title-endings");
  d.Tap("Canvas/EndingsPanel");

  d.Tap("Canvas/OptionsButton/Icon");
  d.WaitForObject("Canvas/Options", 1s);
  d.Shot("title-options");
  const std::string knob = "Canvas/Options/OptionsPanelTitle/Music/Knob";
  float before = d.ScreenPointOf(*d.Find(knob)).x;
  d.DragBy(knob, {-150, 0});  // the music quieter
  d.Expect(d.ScreenPointOf(*d.Find(knob)).x < before - 100, "the music slider's knob moved left");
  d.Tap("Canvas/Options/OptionsPanelTitle/english");
  d.ExpectSaved("language", "en");
  d.Tap("Canvas/Options/OptionsPanelTitle/AccountButton");
  d.WaitForObject("Canvas/PersonalInfo", 1s);
  d.Shot("title-account");
  d.Tap("Canvas/PersonalInfo/Card/Close");
  d.Tap("Canvas/Options/OptionsPanelTitle/PoliciesButton");
  d.WaitForObject("Canvas/PolicyContract", 1s);
  d.Tap("Canvas/PolicyContract/Card/Close");
  d.Expect(d.Visible("Canvas/Options"), "the options back after the policies");
  d.Tap("Canvas/Options/OptionsPanelTitle/Close");
  d.Expect(!d.Visible("Canvas/Options"), "the options closed");
  d.Shot("title-english");

  // The album and the achievements, and back.
  EnterFromTitle(d, "Canvas/AlbumSpot", "Album");
  d.Shot("album");
  d.Tap("Canvas/Tab2");
  d.Expect(d.Visible("Canvas/Page2") && !d.Visible("Canvas/Page1"), "the second chapter's page");
  BackToTitle(d);
  EnterFromTitle(d, "Canvas/TrophySpot", "Achievement");
  d.Shot("achievements");
  BackToTitle(d);

  // The credits roll to their end and give the title back; a held finger speeds them up.
  d.Tap("Canvas/CreditsButton");
  d.WaitForObject("Canvas/Credits", 1s);
  d.Wait(3s);
  d.Shot("credits");
  d.Wait(6s);
  d.Shot("credits-card");
  d.WaitUntil("the credits to end", 60s, [&] { return !d.Visible("Canvas/Credits"); });
}
const RouteRegistration kShell{"shell", Shell};

}  // namespace
}  // namespace sg
