/*
 * Runs the castle building: every frame LevelUpdate handles the finger, then the falling blocks,
 * then the hint, while MainHandle waits on IsCastleDone to move the story on. A block goes from
 * PickUp through Drag to Release, which sends it back, drops it or hands it to Place.
 * SetBoxToTrans slides it home and, once the layer in GroupNow is complete, calls NextGroup, which
 * in the end marks the castle done. The father's blocks finish through the same SetBoxToTrans. A
 * place is claimed by IsMatched and filled by IsMoveDone, and both builders go by these marks.
 */
#include "levels/chapter4/block_castles.h"

#include <algorithm>
#include <limits>

#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider3d.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody3d.h"
#include "engine/render/camera.h"
#include "engine/render/lit_mesh.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_input_system.h"

namespace sg {

namespace {

using L = LevelCtrl4_1;

// Counted from zero, so this is the eighth group, the one the schema check wants to hold a single
// piece in outline 3.
constexpr int kTopGroup = 7;  // the piece too high for him
const glm::vec4 kOpaqueWhite{1, 1, 1, 1}, kClearWhite{1, 1, 1, 0};

Application& App() { return Application::Current(); }
float Dt() { return float(App().clock().deltaTime); }

// Never overshoots: with a step of 0.5 towards 11.7, 10 becomes 10.5, while 11.5 becomes exactly
// 11.7.
float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// Called with (false, true) to let a block fall and with (true, false) to keep physics from moving
// it while tweens do. A block without a body is left as it is.
void SetBody(Object& block, bool kinematic, bool gravity) {
  if (auto* body = block.Get<Rigidbody3D>()) {
    body->isKinematic = kinematic;
    body->useGravity = gravity;
  }
}

Ray RayThrough(glm::vec2 screen) {
  Camera* camera = Camera::main();
  return camera ? camera->ScreenPointToRay(screen) : Ray{};
}

// Each frame's first finger, if any.
const Touch* FirstTouch() {
  Input& input = App().input();
  return input.touchCount() > 0 ? input.touch(0) : nullptr;
}

}  // namespace

Level4_1_IndicationBox* MarkerOf(const Object& entry) {
  return entry.GetInChildren<Level4_1_IndicationBox>(true);
}

void Level4_1_IndicationBox::Describe(Schema<Level4_1_IndicationBox>& s) {
  s.Field("IsMatched", &Level4_1_IndicationBox::IsMatched);
  s.Field("IsMoveDone", &Level4_1_IndicationBox::IsMoveDone);
}

void L::Describe(Schema<L>& s) {
  s.Base<Chapter4Level>();
  s.Field("Box", &L::Box);
  s.Field("Triangle", &L::Triangle);
  s.Field("Photo", &L::Photo);
  s.Field("CastleIndication1", &L::CastleIndication1);
  s.Field("CastleIndication2", &L::CastleIndication2);
  s.Field("CastleIndication3", &L::CastleIndication3);
  s.Field("OnlyTransLayerMask", &L::OnlyTransLayerMask);
  s.Field("LeftTalkBubble", &L::LeftTalkBubble);
  s.Field("RightTalkBubble", &L::RightTalkBubble);
  s.Field("explodePos", &L::explodePos);
  s.Field("DadGetObjPos", &L::DadGetObjPos);
  s.Field("Dad1", &L::Dad1);
  s.Field("Dad2", &L::Dad2);
  s.Field("Dad3", &L::Dad3);
  s.Field("Indication_hand", &L::Indication_hand);
  s.Field("PhotoSound", &L::PhotoSound);
  s.Field("fallenSortingOrder", &L::fallenSortingOrder);
  s.Field("IndicationInterval", &L::IndicationInterval);
  s.Field("HandPos2", &L::HandPos2);
  s.Operation("deleteObj", &L::deleteObj);
  s.Check([](const L& l, const Value& at, Resolver& r) {
    if (!l.Box || !l.Triangle) r.Fail(at, "the castles need the Box and Triangle block templates");
    const Ref<Object>* outlines[] = {&l.CastleIndication1, &l.CastleIndication2,
                                     &l.CastleIndication3};
    for (const Ref<Object>* outline : outlines) {
      if (!*outline) {
        r.Fail(at, "each of CastleIndication1 to 3 must name an outline");
        continue;
      }
      for (const auto& group : (*outline)->children())
        for (const auto& entry : group->children())
          if (!MarkerOf(*entry))
            r.Fail(at, "outline " + (*outline)->name() + ": entry " + entry->Path() +
                           " has no Level4_1_IndicationBox");
    }
    if (l.CastleIndication3) {
      const auto& groups = l.CastleIndication3->children();
      // The size is tested first, so the eighth group is read only when it exists: seven groups
      // fail here, eight pass on to the count of its pieces.
      if (groups.size() <= size_t(kTopGroup) || groups[kTopGroup]->children().size() != 1)
        r.Fail(at, "outline 3 needs at least eight groups, the eighth a single top piece");
    }
    if (l.OnlyTransLayerMask == 0)
      r.Fail(at, "OnlyTransLayerMask must name the layer of the places and the height quad");
    for (const Ref<Object>* bubble : {&l.LeftTalkBubble, &l.RightTalkBubble})
      if (!*bubble || !(*bubble)->Get<CanvasGroup>())
        r.Fail(at, "a talk bubble fades by its CanvasGroup, and has none");
    const Ref<Object>* needed[] = {&l.explodePos, &l.DadGetObjPos,    &l.Dad1, &l.Dad2,
                                   &l.Dad3,       &l.Indication_hand, &l.Photo};
    for (const Ref<Object>* o : needed)
      if (!*o)
        r.Fail(at, "the castles need explodePos, DadGetObjPos, Dad1-3, Indication_hand, Photo");
    if (!l.PhotoSound) r.Fail(at, "PhotoSound, the camera's shutter, is missing");
    if (!l.AllWhiteUI || !l.AllWhiteUI->Get<CanvasGroup>())
      r.Fail(at, "AllWhiteUI, the flash, fades by its CanvasGroup, and has none");
  });
}

void L::SpecialStart() {
  GetGroupsFromObj(CastleIndication1.get());
  GameController::instance().SetChapter4MaxLevel(1);
  if (Indication_hand) {
    ColorStep(*Indication_hand, kClearWhite, Seconds(0));
    // The hand's starting point is kept because IndicationHandHandle moves it away and must bring
    // it back for the next hint.
    HandPos1 = Indication_hand->transform().position();
  }
}

// Touches come first, so a block let go in this frame is already in ObjDroped when DropObjUpdate
// runs.
void L::LevelUpdate() {
  TouchUpdate();
  DropObjUpdate();
  IndicationUpdate();
}

// ---- Outlines and their groups

void L::GetGroupsFromObj(Object* obj) {
  // A null outline leaves the current castle and layer as they were.
  if (!obj) return;
  // Whatever is neither the first nor the second outline counts as the third; this number decides
  // which IsCastleDone flag NextGroup sets.
  CastleIdNow = obj == CastleIndication1.get() ? 0 : obj == CastleIndication2.get() ? 1 : 2;
  Groups.clear();
  for (const auto& group : obj->children()) Groups.emplace_back(group.get());
  GroupNow.clear();
  if (!Groups.empty())
    for (const auto& entry : Groups[0]->children()) GroupNow.emplace_back(entry.get());
  GroupNowId = 0;
}

// With three groups the index runs 0, 1, 2 and on reaching 3 marks the castle done. GroupNow then
// still holds the last layer, and the index stays one past the end until GetGroupsFromObj loads
// another outline.
void L::NextGroup() {
  GroupNowId += 1;
  if (GroupNowId >= int(Groups.size())) {
    IsCastleDone[size_t(CastleIdNow)] = true;
    return;
  }
  GroupNow.clear();
  if (Object* group = Groups[size_t(GroupNowId)].get())
    for (const auto& entry : group->children()) GroupNow.emplace_back(entry.get());
}

// Both marks are needed: IsMatched alone means a block is still on its way. An entry that is gone
// or has no marker keeps the layer unfinished, while a layer with no entries counts as done.
bool L::CheckGroupDone() {
  log::Info("当前组有" + std::to_string(GroupNow.size()) + "个");
  return std::all_of(GroupNow.begin(), GroupNow.end(), [](const Ref<Object>& entry) {
    Level4_1_IndicationBox* marker = entry ? MarkerOf(*entry) : nullptr;
    return marker && marker->IsMatched && marker->IsMoveDone;
  });
}

Object* L::LastFreeEntry(const std::string* tag) const {
  for (auto it = GroupNow.rbegin(); it != GroupNow.rend(); ++it) {
    Object* entry = it->get();
    Level4_1_IndicationBox* marker = entry ? MarkerOf(*entry) : nullptr;
    // A place counts as taken from the moment it is claimed, even if its block has yet to arrive.
    if (!marker || marker->IsMatched) continue;
    if (tag && entry->tag != *tag) continue;
    return entry;
  }
  return nullptr;
}

// ---- Blocks

Object* L::MakeBlock(bool cube) {
  // Gives null when the template is unset, so callers test the result before using it.
  const TemplateRef& kind = cube ? Box : Triangle;
  return kind ? Instantiate(*kind.t) : nullptr;
}

// From here physics makes the block fall, and DropObjUpdate brings it to the building depth and
// destroys it once it is low enough.
void L::DropBlock(Object* block) {
  if (!block) return;
  ObjDroped.emplace_back(block);
  SetBody(*block, false, true);
  for (LitMesh* part : block->GetAllInChildren<LitMesh>(true))
    part->sortingOrder = fallenSortingOrder;
}

void L::deleteObj(Object* obj) {
  if (obj) App().Destroy(*obj);
}

// The list holds the blocks put down through Place; those the father sets are not entered in it
// and so are not removed here.
void L::DestroyBlocksOnPos() {
  for (Ref<Object>& block : BlocksOnPos) deleteObj(block.get());
  BlocksOnPos.clear();
}

// ---- Touches

void L::TouchUpdate() {
  if (!IsCanDrag) return;
  const Touch* touch = FirstTouch();
  // A new touch picks up only when no drag is under way, so a block in hand is not exchanged for
  // another.
  if (touch && touch->phase == TouchPhase::Began && !IsDragingObj) {
    PickUp(touch->position);
    return;
  }
  if (touch && (touch->phase == TouchPhase::Moved || touch->phase == TouchPhase::Stationary)) {
    if (IsDragingObj && DragingObj) Drag(*touch);
    return;
  }
  // With no finger down this runs every frame, so Release must bear being called again and again
  // for the same block.
  if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled)
    Release();
}

void L::PickUp(glm::vec2 screen) {
  // A touch on the interface belongs to the interface, even with a heap behind it.
  if (UIRaycast(screen)) {
    log::Info("当前触摸在UI上");
    return;
  }
  log::Info("当前没有触摸在UI上");
  for (const RaycastHit3D& hit : RaycastAll(RayThrough(screen), reach.pickLength)) {
    const std::string& name = hit.object->name();
    if (name != "Box1" && name != "Box2") continue;
    Object* block = MakeBlock(name == "Box1");
    if (!block) continue;
    // Remembered so that Release can send the block back here if it never leaves the heap.
    DragingObjOriginPos = block->transform().position();
    DragingObj = Ref<Object>(block);
    IsDragingObj = true;
    IsObjDragOut = false;
    returnRequested_ = false;
  }
}

// Needs a live DragingObj, which TouchUpdate checks before calling.
void L::Drag(const Touch& touch) {
  Object& block = *DragingObj;
  Transform& t = block.transform();
  glm::vec3 at = t.position();
  // Set once and not cleared by lowering the block again: after leaving the heap it can only be
  // placed or dropped, not put back.
  if (at.y > reach.outOfPileY) IsObjDragOut = true;
  if (IsObjDragOut) at.z = MoveTowards(at.z, reach.buildDepthZ, 10 * Dt());
  glm::vec2 finger = touch.deltaPosition / 100.0f;
  if (IsObjDragOut) {
    Camera* camera = Camera::main();
    glm::vec3 point = camera ? camera->ScreenToWorldPoint({touch.position, reach.fingerDepth}) : at;
    // The block follows the finger's own movement and also closes part of the gap to it. If the
    // finger moved 30 pixels, the gap is 2 units and the frame lasts 1/60 second, the step is 0.3
    // + 2 * 6 / 60 = 0.5. The second part makes up for any drift.
    glm::vec2 step = finger + (glm::vec2(point) - glm::vec2(at)) * Dt() * 6.0f;
    at.x += step.x;
    at.y += step.y;
  } else {
    // Inside the heap the block moves only up and down, and keeps its depth.
    at.y += finger.y;
  }
  t.SetPosition(at);

  LastTouchPos = touch.position;
  // When the ray misses the height quad this stays 0, which is below the limit, so the block stays
  // in hand.
  float height = 0;
  for (const RaycastHit3D& hit :
       RaycastAll(RayThrough(LastTouchPos), reach.pickLength, OnlyTransLayerMask))
    if (hit.object->name() == "QuadTestTouchPointHeight") {
      height = hit.point.y;
      break;
    }
  if (height <= reach.tooHighY) return;
  // Too high for him: the block slips from his fingers.
  DropBlock(&block);
  // With the hand emptied, the finger still on the screen moves nothing until a new touch begins.
  DragingObj = Ref<Object>();
  IsDragingObj = false;
  // In the joint castle, lifting a block too high while the top layer is due is what brings the
  // father in to finish it.
  if (IsGoodEnd && IsCastleDone[0] && GroupNowId == kTopGroup) StartRoutine(AutoSetLastBox());
}

void L::Release() {
  IsDragingObj = false;
  Object* block = DragingObj.get();
  if (!block) return;
  // Returning without clearing DragingObj is intended to last only for the half second of the way
  // back; the flag keeps later frames from starting the same move again.
  if (!IsObjDragOut) {
    // Still at the heap: it goes back and is put away; it stays in the hand until then.
    if (returnRequested_) return;
    returnRequested_ = true;
    // The tween holds its own reference, so it puts away this block even if DragingObj names
    // another by then, and does nothing if the block is already gone.
    Ref<Object> held(block);
    MoveTo(*block, DragingObjOriginPos,
           {.time = Seconds(0.5), .ease = Ease::Linear, .then = [this, held] {
              if (held) deleteObj(held.get());
            }});
    return;
  }
  // FindSlot looks from LastTouchPos, the last point Drag recorded, since the finger may already
  // be off the screen.
  if (Object* slot = FindSlot(*block))
    Place(block, slot);
  else
    DropBlock(block);
  DragingObj = Ref<Object>();
}

Object* L::FindSlot(const Object& block) const {
  if (GroupNowId == kTopGroup) return nullptr;  // only his father reaches the top
  Object* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const RaycastHit3D& hit : SphereCastAll(RayThrough(LastTouchPos), reach.slotRadius,
                                               reach.pickLength, OnlyTransLayerMask)) {
    Object& slot = *hit.object;
    auto* marker = slot.Get<Level4_1_IndicationBox>();
    if (!marker || marker->IsMatched || slot.tag != block.tag) continue;
    Object* entry = slot.parent();
    bool inGroup = std::any_of(GroupNow.begin(), GroupNow.end(),
                               [entry](const Ref<Object>& e) { return e.get() == entry; });
    if (!inGroup) continue;
    float d = glm::distance(slot.transform().position(), hit.point);
    if (d < bestDistance) {
      bestDistance = d;
      best = &slot;
    }
  }
  return best;
}

// The slot must come from FindSlot, because its marker is used without a test.
void L::Place(Object* block, Object* slot) {
  BlocksOnPos.emplace_back(block);
  StartRoutine(
      SetBoxToTrans(block, slot->transform().position(), slot->transform().eulerAngles(), slot));
  // Claimed at once, well before the block arrives, so that neither the boy nor his father picks
  // this place meanwhile.
  slot->Get<Level4_1_IndicationBox>()->IsMatched = true;
  IsMovedBlock = true;
  // About three placements in ten prompt the father to add one himself, but not at the top layer,
  // which AutoSetLastBox handles.
  if (IsGoodEnd && GroupNowId != kTopGroup && App().random().value() < 0.3f)
    StartRoutine(AutoSetOneBox());
}

void L::DropObjUpdate() {
  for (auto it = ObjDroped.begin(); it != ObjDroped.end();) {
    Object* block = it->get();
    if (!block) {  // put away by someone else
      it = ObjDroped.erase(it);
      continue;
    }
    glm::vec3 at = block->transform().position();
    at.z = MoveTowards(at.z, reach.buildDepthZ, 10 * Dt());
    block->transform().SetPosition(at);
    if (at.y < reach.fallenBelowY) {
      // Erasing makes the iterator unusable, so the loop ends here; the remaining blocks are moved
      // in the next frame, and at most one fallen block is destroyed per frame.
      ObjDroped.erase(it);
      deleteObj(block);
      return;
    }
    ++it;
  }
}

// Turning comes before sliding, and a block already at the right angles skips it, so the whole
// takes 2.2 seconds or 1.5. The block and place are held by Ref because either can be destroyed
// during the waits.
Routine L::SetBoxToTrans(Object* box, glm::vec3 targetpos, glm::vec3 targeteuler,
                         Object* transbox) {
  if (!box) co_return;
  Ref<Object> held(box), slot(transbox);
  if (box->transform().eulerAngles() != targeteuler) {
    RotateTo(*box, targeteuler, {.time = Seconds(0.5), .ease = Ease::Linear});
    co_await Wait(0.7);
  }
  if (!held) co_return;
  MoveTo(*box, targetpos, {.time = Seconds(1.5), .ease = Ease::EaseOutCubic});
  co_await Wait(1.5);
  if (!slot) co_return;
  // The place may be the marked object itself, as from Place, or the entry above it, as from
  // FatherPlaces; MarkerOf finds the marker in both cases.
  if (auto* marker = MarkerOf(*slot)) marker->IsMoveDone = true;
  // Layers advance only here, when a block has arrived, so the next layer does not open while one
  // is still sliding.
  if (CheckGroupDone()) NextGroup();
}

// ---- The hint

void L::IndicationUpdate() {
  // The first block set in place ends the hint for the rest of the level.
  if (IsMovedBlock) {
    if (Indication_hand) Indication_hand->SetActive(false);
    return;
  }
  if (float(App().clock().time) - mTimeLastIndication > IndicationInterval)
    StartRoutine(IndicationHandHandle());
}

Routine L::IndicationHandHandle() {
  // Set before anything else, as IndicationUpdate measures from it and would otherwise start
  // another hint in the next frame. One showing lasts 0.8 + 3.3 + 0.8 = 4.9 seconds, so
  // IndicationInterval must stay above that or two would move the hand at once.
  mTimeLastIndication = float(App().clock().time);
  Object* hand = Indication_hand.get();
  if (!hand) co_return;
  ColorTo(*hand, kOpaqueWhite, {.time = Seconds(0.5), .ease = Ease::Linear});
  co_await Wait(0.8);
  MoveTo(*hand, HandPos2, {.time = Seconds(3), .ease = Ease::Linear});
  co_await Wait(3.3);
  ColorTo(*hand, kClearWhite, {.time = Seconds(0.5), .ease = Ease::Linear});
  co_await Wait(0.8);
  // Moved back only after it has faded out, so the jump is not seen.
  hand->transform().SetPosition(HandPos1);
}

// ---- The father

void L::SetDadState(int state) {
  // Any other number keeps the present pose; otherwise exactly one of the three is switched on.
  if (state < 1 || state > 3) return;
  Ref<Object>* poses[] = {&Dad1, &Dad2, &Dad3};
  for (int i = 0; i < 3; ++i)
    if (*poses[i]) (*poses[i])->SetActive(i + 1 == state);
}

Routine L::AutoSetOneBox() {
  // This choice is provisional: the place is not claimed until FatherPlaces, so the boy can still
  // fill it first.
  Object* entry = LastFreeEntry(nullptr);
  if (!entry) co_return;
  Ref<Object> held(entry);
  Object* block = MakeBlock(entry->tag == "Box");
  if (!block) co_return;
  Ref<Object> made(block);
  const char* remark = App().random().value() > 0.5f ? "这放一块" : "这块我来";
  if (!talking_[0]) StartRoutine(LeftTalk(remark));  // he does not talk over himself
  MoveBy(*block, {0, 3, 0}, {.time = Seconds(2), .space = Space::World});
  co_await Wait(2.0);
  if (!made) co_return;
  // The boy may have filled that place in the two seconds his father's block was in the air:
  // then he takes another free place of the same layer, and with none left lets his block go,
  // so that no place ever holds two blocks.
  Level4_1_IndicationBox* marker = held ? MarkerOf(*held) : nullptr;
  if (!marker || marker->IsMatched) entry = held ? FreeEntryBeside(*held) : nullptr;
  if (!entry) {
    DropBlock(block);
    co_return;
  }
  co_await FatherPlaces(block, entry);
}

// Searches the siblings of `taken` rather than GroupNow, which may have moved on to the next layer
// while the father's block was in the air.
Object* L::FreeEntryBeside(const Object& taken) const {
  Object* group = taken.parent();
  if (!group) return nullptr;
  const auto& entries = group->children();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    Level4_1_IndicationBox* marker = MarkerOf(**it);
    if (marker && !marker->IsMatched) return it->get();
  }
  return nullptr;
}

Routine L::FatherPlaces(Object* block, Object* entry) {
  // Claimed before the slide begins, so FindSlot passes over this place from now on.
  if (auto* marker = MarkerOf(*entry)) marker->IsMatched = true;
  co_await SetBoxToTrans(block, entry->transform().position(), entry->transform().eulerAngles(),
                         entry);
}

Routine L::AutoSetLastBox() {
  // Turning and dragging both stop, leaving the last piece to the father. Once it arrives,
  // SetBoxToTrans completes the layer and with it the castle MainHandle is waiting for.
  SetCanTurn(false);
  IsCanDrag = false;
  co_await LeftTalk("你现在还够不着呢");
  co_await LeftTalk("让爹来吧");
  Object* top = MakeBlock(false);
  if (!top) co_return;
  Ref<Object> made(top);
  MoveBy(*top, {0, 3, 0}, {.time = Seconds(2), .space = Space::World});
  co_await Wait(2.0);
  if (!made || GroupNow.empty() || !GroupNow.front()) co_return;
  co_await FatherPlaces(top, GroupNow.front().get());
}

// ---- Talk

// One line at a time in each bubble. His remarks as he places a block of his own run beside the
// play and could meet another line in the same bubble; two fades of one bubble towards opposite
// ends would hold each other still for ever, and every later line would wait on them.
Routine L::TalkInTurn(int bubble, std::string str) {
  Object* o = (bubble == 0 ? LeftTalkBubble : RightTalkBubble).get();
  while (talking_[size_t(bubble)]) co_await NextFrame();
  // Nothing is awaited between the end of the loop and this line, so two waiting lines cannot both
  // take the bubble.
  talking_[size_t(bubble)] = true;
  co_await Talk(o, std::move(str));
  talking_[size_t(bubble)] = false;
}

// ---- The level

void L::Collapse() {
  glm::vec3 centre = explodePos ? explodePos->transform().position() : glm::vec3(0);
  for (Ref<Object>& block : BlocksOnPos) {
    if (!block) continue;
    // The block must stop being kinematic before the blast below, since forces do not move a
    // kinematic body.
    SetBody(*block, false, true);
    for (Collider3D* c : block->GetAll<Collider3D>()) c->SetEnabled(true);
    for (LitMesh* part : block->GetAllInChildren<LitMesh>(true))
      part->sortingOrder = fallenSortingOrder;
    if (auto* body = block->Get<Rigidbody3D>()) body->AddExplosionForce(300, centre, 100);
  }
}

Routine L::MainHandle() {
  co_await Opening();
  while (!IsCastleDone[0]) co_await NextFrame();

  if (CastleIndication1) CastleIndication1->SetActive(false);
  co_await LeftTalk("哎哟！？");
  co_await LeftTalk("我儿都能盖城堡了喇？");
  co_await LeftTalk("再盖个大的吧");
  SetCanTurn(true);

  Collapse();
  // Leaves the blocks three seconds to tumble before they are destroyed and the next outline
  // appears.
  co_await Wait(3.0);
  DestroyBlocksOnPos();
  if (CastleIndication2) CastleIndication2->SetActive(true);
  GetGroupsFromObj(CastleIndication2.get());

  while (!IsCastleDone[1] && !IsCastleDone[2]) co_await NextFrame();
  // Either castle ends the wait: if the father joins, Facing loads outline 3 in place of the
  // second, and from then on only the third flag can be set.
  SetCanTurn(false);
  auto& gc = GameController::instance();
  if (IsCastleDone[2]) {
    co_await LeftTalk("哈哈哈！我们真棒！");
    co_await LeftTalk("老婆，拿相机帮爷俩拍个照！");
    if (AllWhiteUI) AllWhiteUI->SetActive(true);
    co_await AllWhiteFadeTo(1, 0.1f);
    if (Photo) Photo->SetActive(true);
    co_await Wait(0.2);
    if (PhotoSound) PhotoSound->PlayOneShot(PhotoSound->clip);
    co_await AllWhiteFadeTo(0, 1);
    co_await Wait(2.0);
  } else {
    co_await LeftTalk("我儿真棒！");
  }
  // Stored before the next level is loaded, and true only if the father joined in.
  gc.IsLevel41Success = IsGoodEnd;
  co_await LevelEnd("level4-2");
}

// ---- Turning to him

void L::OnTurnBegins() {
  Object* block = DragingObj.get();
  if (!block) return;
  IsCanDrag = false;
  // A block on its way back to the heap would otherwise be destroyed when that move ended, in the
  // middle of the turn.
  StopTweens(*block);
  returnRequested_ = false;
  // Hung on the camera, the block travels with the view to the father.
  if (Camera* camera = Camera::main()) block->SetParent(&camera->object(), true);
}

// There are three ways through: an empty hand gets only a remark; the first block brought wins the
// father over and is used up; later blocks are placed by him if the current layer has a free place
// of that kind, and destroyed if not.
Routine L::Facing() {
  SetDadState(IsGoodEnd ? 3 : 2);
  Object* block = DragingObj.get();
  if (!block) {
    co_await RightTalk("看爸爸想干嘛？");
    co_await RightTalk("继续砌吧");
    SetDadState(1);
    co_return;
  }
  Ref<Object> held(block);
  if (DadGetObjPos) MoveTo(*block, DadGetObjPos->transform().position(), {.time = Seconds(1)});
  co_await Wait(1.1);

  if (!IsGoodEnd) {
    if (held) deleteObj(held.get());
    DragingObj = Ref<Object>();
    IsDragingObj = false;
    co_await RightTalk("嗯？");
    co_await RightTalk("想让爸爸帮你砌呀？");
    SetDadState(3);
    co_await RightTalk("好！我们一起砌个更大的！");
    // The second castle is given up: its placed blocks go, and building starts again from the
    // lowest layer of outline 3.
    DestroyBlocksOnPos();
    if (CastleIndication2) CastleIndication2->SetActive(false);
    if (CastleIndication3) CastleIndication3->SetActive(true);
    GetGroupsFromObj(CastleIndication3.get());
    SetDadState(1);
    joinsOnReturn_ = true;
    co_return;
  }

  // Searched by tag, because this block already has its shape and fits only places of that kind.
  Object* entry = held ? LastFreeEntry(&block->tag) : nullptr;
  if (!entry) {
    co_await RightTalk("傻孩子，这块现在砌不上去呢");
    if (held) deleteObj(held.get());
    DragingObj = Ref<Object>();
    IsDragingObj = false;
    SetDadState(1);
    co_return;
  }
  co_await RightTalk("这块我来砌。");
  if (held) {
    // Taken off the camera first, or the turn back would carry it along while it slides to its
    // place.
    block->SetParent(nullptr, true);
    SetBody(*block, true, false);
    co_await FatherPlaces(block, entry);
  }
  DragingObj = Ref<Object>();
  IsDragingObj = false;
  SetDadState(1);
}

// Dragging, stopped in OnTurnBegins, is allowed again here. Once IsGoodEnd is set, the father
// begins to add blocks after the boy's and the top layer becomes his.
void L::OnTurnedBack() {
  IsCanDrag = true;
  if (joinsOnReturn_) {
    joinsOnReturn_ = false;
    IsGoodEnd = true;
  }
}

}  // namespace sg
