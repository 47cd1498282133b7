// MatchingMinigameScreen: the feeding game's screen and rule keeper. One monster at a time wants
// one food, shown in the speech bubble above it; the child drags that food from the table onto
// the monster or its bubble. A feed is named aloud and rewarded; a wrong drop sends the food home
// with a sad sound and a sad face. Once every food on the table is eaten the round is won and a
// fresh table is dealt, for as long as the child stays.
//
// The round, state by state:
//
// | state      | what holds                                   | leaves on                       |
// |------------|----------------------------------------------|---------------------------------|
// | dealt      | places filled, bubble hidden, "itemPick" on  | the wish chosen (at once)       |
// | wish shown | currentItem and currentMonster set, bubble   | a press on a food               |
// |            | open over the monster                        |                                 |
// | dragging   | draggetItem set                              | right drop: narrating; wrong:   |
// |            |                                              | food home, monster sad, wish on |
// | narrating  | "food_sfx" on, no wish, every drop fails     | its end: the next wish, or won  |
// | won        | "lilWin": music out, 3 s, "game_won", 0.5 s, | a new deal                      |
// |            | confetti 4 s                                 |                                 |
//
// Named routines: "intro_routine" (cancel: silence `source`), "food_sfx", "itemPick" (end and
// cancel: choose the next wish), "lilWin" (cancel: stop the confetti).
//
// Kid, food and monster copies are made once and reused by every round: a re-deal renews the
// monsters and stands them at their new places. The bubble's food copies and the foods' names are
// made and decoded at the load too, so choosing a wish and dealing again allocate nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ui/screens/GenericGameScreen.h"
#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "games/feeding/FeedingCollections.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace quibbo {

class ConfettiPSystemController;
class DialoguePopupController;

class MatchingMinigameScreen : public GenericGameScreen {
 public:
  MatchingMinigameScreen() { bgAudioVolume = 0.5f; }

  // Scene data.
  bool shuffleKidsOnLoad = false;      // re-deal the kids at every load, not only the first
  bool shuffleMonstersOnLoad = false;
  bool shuffleFruitsOnLoad = false;
  engine::Ref<ConfettiPSystemController> winAnimation;
  engine::Ref<DialoguePopupController> dialogue;
  engine::Ref<engine::GameObject> kidsRoot;
  engine::Ref<engine::GameObject> fruitsRoot;
  engine::Ref<engine::GameObject> monstersRoot;
  KidsCollection kidsTemplates;
  PivotPointsCollection kidsPivotPoints;
  FruitsCollection fruitsTemplates;
  PivotPointsCollection fruitsPivotPoints;
  MonstersCollection monstersTemplates;
  PivotPointsCollection monstersPivotPoints;

  // Run time.
  std::vector<engine::Ref<KidController>> allKids;
  std::vector<engine::Ref<KidController>> kids;    // dealt this round, in place order
  std::vector<engine::Ref<FruitController>> allFruits;
  // The foods on the table this round with their eaten flags, in place order.
  std::vector<std::pair<engine::Ref<FruitController>, bool>> fruits;
  std::vector<engine::Ref<MatchingAppMonsterController>> monsters;
  engine::Ref<engine::AudioSource> source;  // every sound of the game plays here
  engine::Vec3 lastPointerPosition{};
  engine::Ref<FruitController> draggetItem;  // under the child's finger
  engine::Ref<FruitController> currentItem;  // wanted now
  engine::Ref<MatchingAppMonsterController> currentMonster;

  bool isGameDoing() const { return isGameDoing_; }
  // The pointer's world position this frame; zero when no finger or button is down.
  engine::Vec3 pointerPosition() const { return pointerPosition_; }
  // Every food on the table is eaten (also with an empty table).
  bool victoryCheck() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The argument is not used: every deal draws afresh.
  void LoadGame(int seed);
  void RestartGame();
  void SetActiveItem(FruitController* item);
  void ReleaseItem();
  void EatItem();
  void PickItem();
  void GameFinished();

  static engine::Routine IntroRoutine(engine::Ref<MatchingMinigameScreen> self);
  static engine::Routine FoodEatenAudioRoutine(engine::Ref<MatchingMinigameScreen> self, std::string id);
  static engine::Routine WaitForFoodSfx(engine::Ref<MatchingMinigameScreen> self);
  static engine::Routine SpawnHearts(engine::Ref<MatchingMinigameScreen> self, engine::Vec3 at);
  static engine::Routine SampleWinRoutine(engine::Ref<MatchingMinigameScreen> self);

 private:
  void DealKids();
  void DealFruits();
  void DealMonsters();
  void ChooseWish();
  void HandlePointer();
  // The first object under a world point, as the camera sees it; none over empty space.
  engine::GameObject* HitAt(engine::Vec3 point) const;
  // A clip on `source` in the current language; its length in seconds, 0 when nothing played.
  float Play(const std::string& key, float volume, int clipIndex);

  bool isGameDoing_ = false;
  // The places of the deal being made, shuffled; kept so that a deal reuses its storage.
  std::vector<engine::Ref<engine::GameObject>> places_;
  engine::Vec3 pointerPosition_{};
};

void RegisterMatchingMinigameScreen(engine::TypeRegistry& registry);

}  // namespace quibbo
