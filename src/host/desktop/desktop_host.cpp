/*
 * Drives an application from an SDL window. A turn of Run begins the input frame, pumps SDL events
 * into Input, runs the application's frame, which draws through the hook set by Attach, then swaps
 * and waits out the frame time. Impl holds the SDL state, including events put back for the next
 * Pump. Pointer places and drawing both use the letterbox rectangle made from the drawable size
 * and the orientation, so touches match the picture.
 */
#include "host/desktop/desktop_host.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/letterbox.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "host/gl_surface.h"

namespace sg {
namespace {
float ShapeOf(Orientation o) { return o == Orientation::Portrait ? 9.f / 16 : 16.f / 9; }

// SDL's names are UTF-8 and tolower is undefined for a negative char, hence the cast.
std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}
}  // namespace

struct DesktopHost::Impl {
  SDL_Haptic* haptic = nullptr;
  bool hapticTried = false;
  ~Impl() {
    if (haptic) SDL_HapticClose(haptic);
  }
  std::unique_ptr<GlSurface> surface;
  std::unique_ptr<Renderer> renderer;
  Application* app = nullptr;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
  Uint64 start = 0;
  int maxFps = 60;
  std::vector<SDL_Event> deferred;      // releases held back one frame
  std::map<SDL_FingerID, int> fingers;  // touch-screen fingers by SDL's id; the mouse is 0
  // Only counts up, so a finger set down again gets a number of its own.
  int nextFinger = 1;
  SDL_Sensor* gyro = nullptr;
};

DesktopHost::DesktopHost() : impl_(std::make_unique<Impl>()) {}

// The renderer goes before the surface, since its GL objects need the context still there. Impl's
// own destructor then closes the haptic device.
DesktopHost::~DesktopHost() {
  if (impl_->gyro) SDL_SensorClose(impl_->gyro);
  impl_->renderer.reset();
  impl_->surface.reset();
}

std::unique_ptr<DesktopHost> DesktopHost::Open(const DesktopOptions& o, std::string* error) {
  std::unique_ptr<DesktopHost> host(new DesktopHost());
  Impl& m = *host->impl_;
  host->orientation_ = o.orientation;
  m.maxFps = o.maxFps > 0 ? o.maxFps : 60;
  // Touch screens report fingers; the mouse copies SDL would make of them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  int h = o.height > 0 ? o.height : 720;
  glm::ivec2 size(int(h * ShapeOf(o.orientation) + 0.5f), h);
  m.surface = GlSurface::Open({.title = o.title, .size = size, .visible = true}, error);
  if (!m.surface) return nullptr;
  SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
  m.renderer = Renderer::Create(error);
  if (!m.renderer) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
    for (int i = 0; i < SDL_NumSensors() && !m.gyro; ++i)
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) m.gyro = SDL_SensorOpen(i);
  }
  SDL_StartTextInput();
  m.start = SDL_GetPerformanceCounter();
  return host;
}

Renderer& DesktopHost::renderer() { return *impl_->renderer; }

double DesktopHost::Now() {
  return double(SDL_GetPerformanceCounter() - impl_->start) / SDL_GetPerformanceFrequency();
}

glm::ivec2 DesktopHost::ScreenSize() const {
  glm::ivec4 r = LetterboxPixels(impl_->surface->drawableSize(), ShapeOf(orientation_));
  return {std::max(1, r.z), std::max(1, r.w)};
}

void DesktopHost::SetOrientation(Orientation o) {
  if (o == orientation_) return;
  orientation_ = o;
  // Keep the window's height where the display allows it, and take the new shape.
  SDL_Window* w = impl_->surface->window();
  SDL_Rect usable{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(w)), &usable);
  glm::ivec2 now = impl_->surface->windowSize();
  // The longer present side is the height wished for, capped at nine tenths of the usable height.
  // A 1280x720 window turned to portrait on a 1920x1000 area gets height 900 and width 506.
  int h = std::min(std::max(now.x, now.y), int(usable.h * 0.9f));
  int width = int(h * ShapeOf(o) + 0.5f);
  if (width > usable.w * 0.9f) {
    width = int(usable.w * 0.9f);
    h = int(width / ShapeOf(o) + 0.5f);
  }
  SDL_SetWindowSize(w, width, h);
  SDL_SetWindowPosition(w, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void DesktopHost::Attach(Application& app) {
  impl_->app = &app;
  std::weak_ptr<int> alive = impl_->alive;
  app.AddHook(Phase::Draw, [this, alive] {
    // The hook may outlive the host, so the token is checked before this is touched.
    if (alive.expired()) return;
    glm::ivec2 fb = impl_->surface->drawableSize();
    impl_->renderer->DrawFrame(fb, LetterboxPixels(fb, ShapeOf(orientation_)));
  });
}

void DesktopHost::Present() { impl_->surface->Swap(); }

bool DesktopHost::Pump(Input& input) {
  Impl& m = *impl_;
  glm::ivec2 win = m.surface->windowSize(), fb = m.surface->drawableSize();
  glm::ivec4 game = LetterboxPixels(fb, ShapeOf(orientation_));
  // Window points (top left, y down) to game pixels (bottom left, y up).
  auto toGame = [&](float x, float y) {
    // With a 1280x720 window, a 2560x1440 drawable and the game filling it, the point (100, 50)
    // becomes pixel (200, 100) and then game pixel (200, 1340).
    glm::vec2 px(x * fb.x / std::max(1, win.x), y * fb.y / std::max(1, win.y));
    return glm::vec2(px.x - game.x, (fb.y - px.y) - game.y);
  };
  auto inside = [&](glm::vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < game.z && p.y < game.w; };

  // Events put back last frame come before newly polled ones, which keeps the order they happened
  // in.
  std::vector<SDL_Event> events = std::move(m.deferred);
  m.deferred.clear();
  SDL_Event e;
  while (SDL_PollEvent(&e)) events.push_back(e);
  std::vector<int> pressedNow;
  bool open = true;
  for (size_t i = 0; i < events.size(); ++i) {
    const SDL_Event& ev = events[i];
    // Puts back this event and all after it, so nothing overtakes the release. Of down, up, down,
    // up in one poll, the first frame takes the down, the second the up and the next down, the
    // third the last up. On true, Pump must return at once.
    auto defer = [&](int finger) {
      // A press and its release in one frame: the release waits, so the press is seen.
      if (std::find(pressedNow.begin(), pressedNow.end(), finger) == pressedNow.end()) return false;
      m.deferred.assign(events.begin() + long(i), events.end());
      return true;
    };
    switch (ev.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (!m.app) break;
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // A release over another window may never arrive, so held fingers are dropped before
            // the application hears of it.
            input.CancelAll();
            m.app->NotifyFocus(false);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            m.app->NotifyFocus(true);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            m.app->NotifyPause(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            m.app->NotifyPause(false);
            break;
          case SDL_WINDOWEVENT_LEAVE:
            input.SetHover(input.hoverPosition(), false);
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        input.PressFinger(0, toGame(float(ev.button.x), float(ev.button.y)));
        pressedNow.push_back(0);
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        if (defer(0)) return open;
        input.ReleaseFinger(0, toGame(float(ev.button.x), float(ev.button.y)));
        break;
      case SDL_MOUSEMOTION: {
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        glm::vec2 p = toGame(float(ev.motion.x), float(ev.motion.y));
        // A drag moves finger 0 too. In the frame of the press it waits like a release, so the
        // press is seen where it landed.
        if (ev.motion.state & SDL_BUTTON_LMASK) {
          if (defer(0)) return open;
          input.MoveFinger(0, p);
        }
        input.SetHover(p, inside(p));
        break;
      }
      case SDL_MOUSEWHEEL:
        input.AddWheel(
            float(ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y));
        break;
      case SDL_FINGERDOWN: {
        int id = m.nextFinger++;
        m.fingers[ev.tfinger.fingerId] = id;
        // SDL gives touch places as fractions of the window, so they are scaled to window points
        // for toGame.
        input.PressFinger(id, toGame(ev.tfinger.x * win.x, ev.tfinger.y * win.y));
        pressedNow.push_back(id);
        break;
      }
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        auto it = m.fingers.find(ev.tfinger.fingerId);
        if (it == m.fingers.end()) break;
        // Must come before the erase: a release put back needs its entry when it is replayed.
        if (defer(it->second)) return open;
        glm::vec2 p = toGame(ev.tfinger.x * win.x, ev.tfinger.y * win.y);
        if (ev.type == SDL_FINGERMOTION) {
          input.MoveFinger(it->second, p);
        } else {
          input.ReleaseFinger(it->second, p);
          m.fingers.erase(it);
        }
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Repeats from a held key are dropped, so it goes down once, and Backspace erases once per
        // press.
        if (ev.key.repeat) break;
        std::vector<std::string> names{KeyName(ev.key.keysym.sym)};
        // The volume keys: "+" also from the "=" key and the keypad, "-" from the keypad.
        if (names[0] == "=" || names[0] == "keypad +") names.push_back("+");
        if (names[0] == "keypad -") names.push_back("-");
        // Press and release build the same list of names, so a key pressed under two names is
        // released under both.
        for (auto& n : names) ev.type == SDL_KEYDOWN ? input.KeyDown(n) : input.KeyUp(n);
        if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_BACKSPACE) input.Backspace();
        break;
      }
      case SDL_TEXTINPUT:
        input.TypeText(ev.text.text);
        break;
    }
  }
  if (m.gyro) {
    float rate[3] = {0, 0, 0};
    SDL_SensorUpdate();
    SDL_SensorGetData(m.gyro, rate, 3);
    input.SetGyro(true, {rate[0], rate[1], rate[2]});
  }
  return open;
}

int DesktopHost::Run(Application& app) {
  // Attach adds a new hook at each call; a second one for the same application would draw it twice
  // a frame.
  if (impl_->app != &app) Attach(app);
  Uint64 frequency = SDL_GetPerformanceFrequency();
  double minFrame = 1.0 / impl_->maxFps;
  double last = Now();
  while (!app.quitRequested()) {
    app.input().BeginFrame();
    if (!Pump(app.input())) {
      app.Quit();
      break;
    }
    double now = Now();
    // The step is measured from one frame's start to the next, so the waiting below is part of it.
    app.Frame(now - last);
    last = now;
    Present();
    // Vsync may be off or faster than 60 Hz: wait out the rest of the frame.
    double spent = Now() - now;
    if (spent < minFrame) {
      Uint64 until = SDL_GetPerformanceCounter() + Uint64((minFrame - spent) * frequency);
      // Sleeping can overrun, so it stops about a millisecond short and the loop below spins to
      // the moment. At 60 frames a second with 10 ms spent, 6.67 ms remain: 5 ms of sleep, then
      // the spin.
      if (minFrame - spent > 0.002) SDL_Delay(Uint32((minFrame - spent - 0.001) * 1000));
      while (SDL_GetPerformanceCounter() < until) {
      }
    }
  }
  return 0;
}

void DesktopHost::Vibrate() {
  Impl& m = *impl_;
  if (!m.hapticTried) {
    // Set before trying, so a machine without rumble is asked only once.
    m.hapticTried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
      m.haptic = SDL_HapticOpen(0);
      if (m.haptic && SDL_HapticRumbleInit(m.haptic) != 0) {
        SDL_HapticClose(m.haptic);
        m.haptic = nullptr;
      }
    }
  }
  if (m.haptic) SDL_HapticRumblePlay(m.haptic, 0.6f, 250);
}

}  // namespace sg
