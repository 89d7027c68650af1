#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "host/desktop/desktop_host.h"

namespace sg {
namespace {

struct Notices : Component {
  std::vector<std::string> seen;
  void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
};

void Push(SDL_Event e) { SDL_PushEvent(&e); }
SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// SDL's events, as a desktop makes them, turned into the game's input and notices. Runs on
// SDL's offscreen driver, so it needs no display.
TEST(DesktopHost, TurnsWindowEventsIntoInputAndNotices) {
  std::string error;
  auto host = DesktopHost::Open({.height = 720}, &error);
  if (!host) GTEST_SKIP() << error;
  Input input;
  Application app(*host, input, 1);
  auto& notices = app.CreateObject("Notices").Add<Notices>();
  host->Attach(app);
  ASSERT_EQ(host->ScreenSize(), glm::ivec2(1280, 720));
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  // A click within one frame: pressed in this frame, lifted in the next. Window y runs down.
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 700));
  Push(Mouse(SDL_MOUSEBUTTONUP, 100, 700));
  input.BeginFrame();
  ASSERT_TRUE(host->Pump(input));
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0)->phase, TouchPhase::Began);
  EXPECT_EQ(input.touch(0)->position, glm::vec2(100, 20));
  input.BeginFrame();
  host->Pump(input);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0)->phase, TouchPhase::Ended);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_EQUALS;
  Push(key);
  key.key.keysym.sym = SDLK_LEFT;
  Push(key);
  input.BeginFrame();
  host->Pump(input);
  EXPECT_TRUE(input.GetKeyDown("+"));
  EXPECT_TRUE(input.GetKeyDown("left"));

  Push(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
  input.BeginFrame();
  host->Pump(input);
  Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  Push(Window(SDL_WINDOWEVENT_MINIMIZED));
  Push(Window(SDL_WINDOWEVENT_RESTORED));
  Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  input.BeginFrame();
  host->Pump(input);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0)->phase, TouchPhase::Canceled);  // focus lost lifts every finger
  EXPECT_FALSE(input.GetKey("left"));
  EXPECT_EQ(notices.seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

  // A square window: the game is letterboxed into its middle and the pointer follows suit.
  host->SetOrientation(Orientation::Portrait);
  EXPECT_EQ(host->orientation(), Orientation::Portrait);
  SDL_Window* window = nullptr;  // the host's: the newest window of the process
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) window = w;
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 1000, 1000);
  EXPECT_EQ(host->ScreenSize(), glm::ivec2(563, 1000));
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 500, 250));
  input.BeginFrame();
  host->Pump(input);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0)->position, glm::vec2(500 - 218, 750));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  input.BeginFrame();
  EXPECT_FALSE(host->Pump(input));
}

}  // namespace
}  // namespace sg
