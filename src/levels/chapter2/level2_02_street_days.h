// Level 2-2: the street from the bus stop home, day after day. Each day his craving floats up
// as a heart towards the sausage stall and the player pulls it away until they are past; at the
// day's end the piggy bank takes a coin, or looks sad. Each day she stops at the music shop's
// window; with two coins and no sausage that day, a tap on the piano buys it. The story decides
// how many days there are and whether the level counts as a success; level 2-3 reads that.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/scene_loader.h"
#include "levels/common/level_controller.h"

namespace sg {

class HeartLevel22;
class HidenItemController;
class Person22;

class LevelController_22 : public LevelController {
 public:
  enum class BubbleType { FoodBubble = 0, GiftBubble = 1 };
  static void Describe(Schema<LevelController_22>& s);

  Ref<Person22> Boy, Girl;
  Ref<HidenItemController> Boss, Piano;
  Ref<Object> CheckPos, CheckPos2, EndDayCheckPos, BuyFoodPos;
  Ref<Object> PigAnime;
  TemplateRef Bubble_Food, Bubble_Gift;
  Ref<Object> TalkContent;
  Ref<Object> allblack;
  Ref<Object> HeartContainer;
  Ref<HeartLevel22> Heart;

  bool IsAlreadyBuyFood = false;
  float WalkSpeed_Deafault = -1;
  bool IsWaitingAnimeDone = false;
  int Money = 0;
  glm::vec3 boyOriginPos{0}, GirlOriginPos{0};
  float LastPianoEventTime = 0;
  bool IsBuyGift = false;
  float HeartFactorSpeed = 0;
  float HeartPosFactor = 0;

  void Start() override;
  void Update() override;

  void OnForeSayDone();
  void InitEveryThing();
  void OnEndDay();
  void NextDay();
  void OnBadEnd();
  void BlackFadeOut();
  void SaveDataFromGameControl() override;
  void NextLevel() override;

  void InitHeart(float HeartSpeed);
  void AddTalkBubble(const std::string& content, BubbleType type);
  void MyColorFadeIn(Object& obj, float t);
  void MyColorFadeOut(Object& obj, float t);
  void SetNoColor(Object& obj);
  void OnBossBePressed();
  void OnPianoBePressed();
  void OnAnimeDone() { IsWaitingAnimeDone = false; }

  // The heart's speed towards the stall for the coins in the bank.
  static float HeartSpeedFor(int money);

 protected:
  std::string NextScene() const override { return "level2-3"; }

 private:
  Routine DayHandle();
  Routine BuyFoodHandle();
  Routine BuyGiftHandle();
  Routine EndDayHandle();
  // Waits until the boy has walked past the marker (left of it).
  Routine BoyPast(Ref<Object> marker);
  void DriftHeart();
  void PlayPig(const char* state);
  void SetPigBool(const char* name, bool value);
  void Walk(Person22& who);
};

}  // namespace sg
