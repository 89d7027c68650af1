// Level 3 as a player plays it: touch the good restaurants as they fall (or, to lose, the bad
// ones), then follow the cup that came down on a good place with the eyes through the shuffle
// and touch it when the cups stand still. Everything here is what the screen shows: which shop
// front a card pictures, where cards and cups are, and the adverts that pop up over them.
#include <cmath>
#include <string>
#include <vector>

#include "chapter1_play.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_text.h"
#include "host/headless/headless_host.h"

namespace sg {
namespace {

// The cards a player would call good: a queue at the noodle bar, steamed windows, a steamer.
bool LooksGood(Object& store) {
  Object* card = store.Find("Card");
  auto* sprite = card ? card->Get<Sprite>() : nullptr;
  if (!sprite) return false;
  for (const char* good : {"store-noodle", "store-hotpot", "store-dumpling"})
    if (sprite->sprite.find(good) != std::string::npos) return true;
  return false;
}

bool IsStore(const Object& o) { return o.name().rfind("Level3", 0) == 0 && o.Find("Card"); }
bool IsCup(const Object& o) { return o.name() == "Level3Cup"; }

glm::vec2 At(const Object& o) { return glm::vec2(o.transform().position()); }

// One run of the hunt, as a player's eyes and finger would play it.
class Hunt {
 public:
  Hunt(Driver& d, bool win) : d_(d), win_(win) {}

  // Until the folder's count is done and the closing talk has begun.
  void Play() {
    d_.WaitUntil("the restaurant hunt to end", 300s, [&] {
      if (d_.Visible("SayDialog/Panel")) return true;  // the closing talk
      if (CloseAdverts()) return false;  // each of these may take frames: look again after it
      Look();
      if (TouchFallingCards()) return false;
      TouchCups();
      return false;
    });
  }

 private:
  struct Cup {
    Ref<Object> cup;
    bool good = false;
    glm::vec2 last{0};
    double stillSince = 0;  // when it last moved, on the game's clock
    double tapAgainAt = 0;
  };

  void Look() {
    stores_.clear();
    std::vector<Object*> cups;
    d_.app().scene().ForEachObject([&](Object& o) {
      if (!o.activeInHierarchy() || o.destroyed()) return;
      if (IsStore(o)) stores_.push_back(&o);
      if (IsCup(o)) cups.push_back(&o);
    });
    std::erase_if(cups_, [](const Cup& c) { return !c.cup; });
    for (Object* o : cups) {
      Cup* known = Find(*o);
      if (!known) {
        // A cup is good once it has landed right on a good card.
        for (Object* s : stores_)
          if (glm::distance(At(*o), At(*s)) < 0.05f && At(*o).y < 3) {
            cups_.push_back({Ref<Object>(o), LooksGood(*s), At(*o), Now()});
            break;
          }
        continue;
      }
      if (glm::distance(known->last, At(*o)) > 1e-4f) known->stillSince = Now();
      known->last = At(*o);
    }
  }

  Cup* Find(Object& o) {
    for (auto& c : cups_)
      if (c.cup.get() == &o) return &c;
    return nullptr;
  }

  bool UnderACup(Object& store) {
    for (auto& c : cups_)
      if (c.cup && glm::distance(At(*c.cup), At(store)) < 0.3f) return true;
    return false;
  }

  // The adverts cover the table: their cross sends them away.
  bool CloseAdverts() {
    for (const char* ad : {"Level3RedPacketAd", "Level3GameAd"}) {
      std::string close = std::string(ad) + "/Card/Close";
      if (!d_.Visible(close)) continue;
      d_.Wait(0.4s);  // it springs up first
      if (!adSeen_) {
        d_.Shot("level3-advert");
        adSeen_ = true;
      }
      if (d_.Visible(close)) d_.Tap(close);
      return true;
    }
    return false;
  }

  // A card well inside the screen, that the finger would really land on.
  bool Touch(Object& store) {
    glm::vec2 p = d_.ScreenPointOf(store);
    glm::ivec2 size = d_.host().ScreenSize();
    glm::vec2 margin(0.06f * size.x, 0.08f * size.y);
    if (p.x < margin.x || p.y < margin.y || p.x > size.x - margin.x || p.y > size.y - margin.y)
      return false;
    auto hits = PointerDispatch::HitTest(p);
    if (hits.empty() || &hits.front()->object() != &store) return false;
    d_.TapAt(p);
    return true;
  }

  // A falling card is touched once. One standing still may not take touches yet (it is still
  // growing in, or waiting for its cup): it is touched again now and then.
  bool Touched(Object& o) {
    for (auto& [r, again] : touched_)
      if (r.get() == &o) return again == 0 || Now() < again;
    return false;
  }

  void MarkTouched(Object& o, double again) {
    for (auto& [r, when] : touched_)
      if (r.get() == &o) {
        when = again;
        return;
      }
    touched_.emplace_back(Ref<Object>(&o), again);
  }

  // True when it tapped.
  bool TouchFallingCards() {
    for (Object* s : stores_) {
      Seen* seen = Sighting(*s);
      if (!seen) {  // first seen this frame: whether it falls shows later
        seen_.push_back({Ref<Object>(s), At(*s), Now(), false});
        continue;
      }
      if (glm::distance(At(*s), seen->at) > 1e-4f) {
        seen->at = At(*s);
        seen->stillSince = Now();
        seen->moved = true;
      }
      // The world moves in steps of its own, so a frame may show no movement: a card stands
      // still only when it has not moved for a moment.
      const bool standing = Now() - seen->stillSince > 0.15;
      if (Touched(*s) || UnderACup(*s)) continue;
      auto* box = s->Get<BoxCollider2D>();
      if (!box || !box->enabled()) continue;  // already on its way to the folder
      // To win, every good card. To lose, every bad one, and the one card that waits alone
      // for a look before the cups come.
      const bool want = win_ ? LooksGood(*s) : (!LooksGood(*s) || standing);
      if (!want || !Touch(*s)) continue;
      MarkTouched(*s, seen->moved ? 0 : Now() + 0.5);
      if (!shotFalling_ && seen->moved) {
        d_.Shot("level3-caught");
        shotFalling_ = true;
      }
      return true;
    }
    return false;
  }

  struct Seen {
    Ref<Object> store;
    glm::vec2 at;
    double stillSince;
    bool moved;  // seen falling at least once
  };
  Seen* Sighting(Object& s) {
    for (auto& seen : seen_)
      if (seen.store.get() == &s) return &seen;
    return nullptr;
  }

  // When every cup on the table has stood still a moment, touch the one followed (or another).
  void TouchCups() {
    std::vector<Cup*> down;
    for (auto& c : cups_)
      if (c.cup && At(*c.cup).y < 1.5f) down.push_back(&c);
    if (down.empty()) return;
    for (Cup* c : down)
      if (Now() - c->stillSince < 0.15) return;
    for (Cup* c : down) {
      if (c->good != win_ || Now() < c->tapAgainAt) continue;
      Camera* cam = Camera::main();
      if (!cam) return;
      const glm::vec2 p(cam->WorldToScreenPoint(c->cup->transform().position()));
      if (!shotCups_) {
        d_.Shot("level3-cups");
        shotCups_ = true;
      }
      d_.TapAt(p);
      c->tapAgainAt = Now() + 0.5;  // taps before the pick opens do nothing: try again later
      return;
    }
  }

  double Now() { return d_.app().clock().time; }

  Driver& d_;
  bool win_;
  std::vector<Object*> stores_;
  std::vector<Cup> cups_;
  std::vector<std::pair<Ref<Object>, double>> touched_;  // and when to touch again (0: never)
  std::vector<Seen> seen_;
  bool adSeen_ = false, shotFalling_ = false, shotCups_ = false;
};

bool AnyStore(Driver& d) {
  bool any = false;
  d.app().scene().ForEachObject([&](Object& o) { any = any || IsStore(o); });
  return any;
}

std::string FolderCount(Driver& d) {
  Object* text = d.Find("FolderCanvas/Score/Text");
  auto* ui = text ? text->Get<UIText>() : nullptr;
  return ui ? ui->text : "";
}

// From the opening talk to the closing one.
void PlayTheHunt(Driver& d, bool win) {
  d.Wait(1.5s);
  d.Shot("level3-desk");
  TalkUntil(d, "the first restaurants", 60s, [&] { return AnyStore(d); });
  Hunt(d, win).Play();
  d.Wait(1.5s);  // the first closing line types out
  d.Shot(win ? "level3-perfect" : "level3-poor");
  const std::string count = FolderCount(d);
  if (win)
    d.Expect(count == "11 / 11", "all eleven good places in the folder, not " + count);
  else
    d.Expect(count == "0 / 11", "an empty folder, not " + count);
}

}  // namespace

void PlayLevel3(Driver& d, bool win) {
  PlayTheHunt(d, win);
  TalkUntilScene(d, "level4", 60s);
  const std::string album = d.SavedString("Chapter1_Album");
  d.Expect(album.size() > 19 && album[3] == '1', "his desk at midnight in the album");
  if (win) d.Expect(album[19] == '1', "the hot-pot picture for a perfect run");
}

namespace {

// Each run starts on a new device, so a poor run finds no perfect one before it.
void Level3(Driver& d) {
  d.LaunchInScene("level3");
  PlayLevel3(d, true);
  d.LaunchInScene("level3");
  PlayLevel3(d, false);
  d.Expect(d.SavedString("Chapter1_Album")[19] == '0', "no hot-pot picture after a poor run");
}
const RouteRegistration kLevel3{"chapter1-level3", Level3};

}  // namespace
}  // namespace sg
