// The feeding game's rules: the deal, the drag and drop, the feed, the wish and the win.
//
// Index: 1. creation and the deal  2. the pointer  3. drops and feeds  4. wishes  5. routines
#include "games/feeding/MatchingMinigameScreen.h"

#include "app/shell/GameManager.h"
#include "core/audio/AudioHolder.h"
#include "core/util/Utils.h"
#include "core/vfx/ConfettiPSystemController.h"
#include "core/vfx/VfxHolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "games/feeding/DialoguePopupController.h"
#include "games/feeding/FruitController.h"
#include "games/feeding/KidController.h"
#include "games/feeding/MatchingAppMonsterController.h"

namespace quibbo {

namespace {
constexpr const char* kIntro = "intro_routine";
constexpr const char* kFoodSfx = "food_sfx";
constexpr const char* kItemPick = "itemPick";
constexpr const char* kLilWin = "lilWin";

constexpr float kMusicFadeInSeconds = 0.6f;
constexpr float kMusicFadeOutSeconds = 0.5f;
constexpr float kIntroDelaySeconds = 1;
constexpr float kBurpAbove = 0.7f;  // a feed burps when a draw in [0, 1] lands above this
constexpr float kBurpVolume = 0.55f;
constexpr float kHeartsDelaySeconds = 0.4f;
constexpr engine::Vec3 kHeartsOffset{0, 3, 0};
constexpr float kWinPauseSeconds = 3;
constexpr float kWinSoundLeadSeconds = 0.5f;
constexpr float kConfettiSeconds = 4;

// The eating sound for a food: its clip of "m_food_sounds"; a food not listed crunches like a lemon.
int FoodSoundIndex(const std::string& id) {
  struct Entry {
    const char* id;
    int clip;
  };
  static constexpr Entry kSounds[] = {
      {"m_lemon", 0},      {"m_strawberry", 1}, {"m_apple", 1},     {"m_potatoes", 1},   {"m_pear", 1},
      {"m_corn", 1},       {"m_watermelon", 1}, {"m_onion", 1},     {"m_red_pepper", 1}, {"m_lentals_pot", 2},
      {"m_grapes", 3},     {"m_egg", 4},        {"m_rice_bowl", 4}, {"m_bananas", 4},    {"m_mushroom", 4},
      {"m_eggplant", 4},   {"m_roti", 4},       {"m_chilli", 5},    {"m_carrot", 5}};
  for (const Entry& e : kSounds)
    if (id == e.id) return e.clip;
  // The match is on the whole id: "m_grapes" gives clip 3, while an id that differs in a single
  // letter falls through to clip 0.
  return 0;
}

template <class T>
engine::Vec3 PlaceOf(const engine::Ref<T>& place) {
  // An unset place counts as the world origin, so the deals still put something there instead of
  // skipping the place.
  return place ? place->transform().position() : engine::Vec3{};
}
}  // namespace

// ---- 1. creation and the deal ---------------------------------------------------------------

void MatchingMinigameScreen::Awake() {
  // The copies are made here, before Start runs the first deal, because DealKids and DealFruits
  // only pick from allKids and allFruits. Unset templates are skipped, so these lists can be
  // shorter than the template lists.
  GenericGameScreen::Awake();
  source = gameObject().GetComponent<engine::AudioSource>();
  engine::Transform* kidsParent = kidsRoot ? &kidsRoot->transform() : nullptr;
  for (const auto& t : kidsTemplates.list)
    if (const KidController* kid = t.Get())
      if (KidController* copy = world().Instantiate(*kid, kidsParent)) allKids.push_back(copy);
  engine::Transform* fruitsParent = fruitsRoot ? &fruitsRoot->transform() : nullptr;
  for (const auto& t : fruitsTemplates.list)
    if (const FruitController* fruit = t.Get())
      if (FruitController* copy = world().Instantiate(*fruit, fruitsParent)) allFruits.push_back(copy->Initialize(this));
}

void MatchingMinigameScreen::Start() {
  GenericGameScreen::Start();
  // The table is dealt before the welcome starts, so the child can already play while it is
  // spoken. EatItem cancels the welcome on the first feed, and the cancel callback then silences
  // the source.
  LoadGame(0);
  const engine::Ref<MatchingMinigameScreen> self(this);
  StartRoutine(kIntro, IntroRoutine(self), {}, [self] {
    if (self && self->source) self->source->Stop();
  });
}

void MatchingMinigameScreen::OnDestroy() { CancelRoutine(kIntro); }

void MatchingMinigameScreen::RestartGame() { LoadGame(0); }

void MatchingMinigameScreen::LoadGame(int /*seed*/) {
  // A win sequence still waiting would otherwise reach its own LoadGame later and deal over this
  // table.
  CancelRoutine(kLilWin);
  // Music starts only when no handle is held. A restart in mid-round therefore keeps the running
  // track, while SampleWinRoutine clears the handle so that the next round starts it again.
  if (!bgAudio)
    if (AudioHolder* player = AudioHolder::instance.Get())
      bgAudio = player->PlayBGAudio(bgAudioType, true, bgAudioVolume, kMusicFadeInSeconds, Language::NONE, -1);
  // The empty test makes the first load deal the kids even with the shuffle flag off; later loads
  // then leave them where they stand.
  if (shuffleKidsOnLoad || kids.empty()) DealKids();
  // A table with nothing left to eat is dealt again even without the shuffle: otherwise the round
  // after a win would show no wish for ever.
  if (shuffleFruitsOnLoad || victoryCheck()) DealFruits();
  if (shuffleMonstersOnLoad || monsters.empty()) DealMonsters();
  // Must be set before PickItem, which returns without a wish while the flag is false.
  isGameDoing_ = true;
  if (DialoguePopupController* d = dialogue.Get()) d->Hide();
  PickItem();
}

void MatchingMinigameScreen::DealKids() {
  for (const auto& kid : kids)
    if (kid) kid->gameObject().SetActive(false);
  kids.clear();
  if (allKids.empty()) return;
  // A copy is shuffled, so the order of the scene's own list stays as it was set up.
  std::vector<engine::Ref<engine::GameObject>> places = kidsPivotPoints.list;
  Utils::Shuffle(places);
  for (std::size_t i = 0; i < places.size(); ++i) {
    // The places are shuffled but the kids are taken in list order: with three places and five
    // kids, kids 0, 1 and 2 take them in random order.
    const engine::Ref<KidController>& kid = allKids[i % allKids.size()];
    kids.push_back(kid);
    // An empty Ref is still listed in kids, which is why the search for a glancing kid in EatItem
    // tests each one.
    if (!kid) continue;
    kid->transform().SetPosition(PlaceOf(places[i]));
    kid->gameObject().SetActive(true);
  }
}

void MatchingMinigameScreen::DealFruits() {
  // All foods are hidden, not only those of the last round, since the shuffle below may leave out
  // any of them when there are more foods than places.
  for (const auto& fruit : allFruits)
    if (fruit) fruit->gameObject().SetActive(false);
  fruits.clear();
  if (allFruits.empty()) return;
  // Here the foods are shuffled and the places keep their order, so both the choice of foods and
  // their positions change from deal to deal.
  Utils::Shuffle(allFruits);
  const auto& places = fruitsPivotPoints.list;
  for (std::size_t i = 0; i < places.size(); ++i) {
    // The index wraps when there are more places than foods: two foods on three places are listed
    // as 0, 1, 0. The repeated food is one and the same object and ends up at the later place.
    FruitController* fruit = allFruits[i % allFruits.size()].Get();
    if (!fruit) continue;
    fruits.emplace_back(fruit, false);
    fruit->transform().SetPosition(PlaceOf(places[i]));
    fruit->ResetFruit();
  }
}

void MatchingMinigameScreen::DealMonsters() {
  for (const auto& monster : monsters)
    if (monster) world().Destroy(&monster->gameObject());
  monsters.clear();
  if (monstersTemplates.list.empty()) return;
  std::vector<engine::Ref<engine::GameObject>> places = monstersPivotPoints.list;
  Utils::Shuffle(places);
  engine::Transform* parent = monstersRoot ? &monstersRoot->transform() : nullptr;
  for (std::size_t i = 0; i < places.size(); ++i) {
    // The kinds wrap in the same way, but each place gets its own copy: two kinds on three places
    // give three separate monsters.
    const MatchingAppMonsterController* kind = monstersTemplates.list[i % monstersTemplates.list.size()].Get();
    if (!kind) continue;
    MatchingAppMonsterController* monster = world().Instantiate(*kind, parent);
    if (!monster) continue;
    monster->transform().SetPosition(PlaceOf(places[i]));
    monsters.push_back(monster);
  }
}

bool MatchingMinigameScreen::victoryCheck() const {
  // With no foods the loop finds nothing uneaten and the answer is true. LoadGame relies on this
  // for its first deal, when fruits is still empty, and PickItem to ask for nothing on an empty
  // table.
  for (const auto& [fruit, eaten] : fruits)
    if (!eaten) return false;
  return true;
}

// ---- 2. the pointer -------------------------------------------------------------------------

void MatchingMinigameScreen::Update() {
  if (isGameDoing_) HandlePointer();
}

void MatchingMinigameScreen::HandlePointer() {
  const engine::Input& input = world().input();
  const engine::Camera* camera = engine::Camera::MainOf(world());
  // Zero stands for "nothing pressed". Comparing this frame's value with the last one gives the
  // two events below: zero to non-zero is a press, non-zero to zero a release.
  pointerPosition_ = {};
  if (camera) {
    if (input.GetMouseButtonDown(0) || input.GetMouseButton(0))
      pointerPosition_ = camera->ScreenToWorldPoint({input.mousePosition(), 0});
    else if (input.touchCount() > 0)
      pointerPosition_ = camera->ScreenToWorldPoint({input.GetTouch(0).position, 0});
  }
  const engine::Vec3 zero{};
  if (pointerPosition_ != zero && lastPointerPosition == zero) {
    // Only a press that begins on a food picks it up.
    if (engine::GameObject* hit = HitAt(pointerPosition_))
      if (FruitController* fruit = hit->GetComponent<FruitController>()) {
        SetActiveItem(fruit);
        fruit->Grabbed()->Follow();
      }
  } else if (pointerPosition_ == zero && lastPointerPosition != zero && draggetItem) {
    // On the release frame the pointer is already zero, so the drop is tested at the last position
    // where it was still down.
    MatchingAppMonsterController* target = nullptr;
    if (engine::GameObject* hit = HitAt(lastPointerPosition)) {
      target = hit->GetComponent<MatchingAppMonsterController>();
      // A drop on the bubble counts as a drop on the monster whose wish it shows.
      if (!target && hit->GetComponent<DialoguePopupController>()) target = currentMonster.Get();
    }
    // Both the monster and the food must match the wish. Between a feed and the next wish both are
    // empty, so a held food cannot match and goes back through ReleaseItem.
    if (target && target == currentMonster.Get() && currentItem == draggetItem) EatItem();
    else ReleaseItem();
  }
  // Has to come last: the press and release tests above need the value of the previous frame.
  lastPointerPosition = pointerPosition_;
}

engine::GameObject* MatchingMinigameScreen::HitAt(engine::Vec3 point) const {
  const engine::Camera* camera = engine::Camera::MainOf(world());
  if (!camera) return nullptr;
  // The ray follows the camera's view reduced to the plane: a camera looking along z has a forward
  // of (0, 0, 1), which gives the 2D direction (0, 0), so the ray does not move sideways from the
  // point.
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(world(), point.xy(), camera->forward().xy(), camera->farClipPlane);
  return hit ? hit.gameObject() : nullptr;
}

// ---- 3. drops and feeds ---------------------------------------------------------------------

void MatchingMinigameScreen::SetActiveItem(FruitController* item) {
  // A food still held is sent back before the reference is overwritten, or nothing would release
  // it any more. This counts as a failed drop, with the sad sound and the sad face.
  if (draggetItem) ReleaseItem();
  draggetItem = item;
}

void MatchingMinigameScreen::ReleaseItem() {
  if (FruitController* item = draggetItem.Get()) {
    item->Release();
    Play("m_qb_imp_sad", 1, -1);
    draggetItem = {};
  }
  // The wish stays: the same monster keeps wanting the same food.
  if (MatchingAppMonsterController* monster = currentMonster.Get()) monster->Sad();
}

void MatchingMinigameScreen::EatItem() {
  if (FruitController* item = draggetItem.Get()) {
    // Copied because the sound routine needs the id after draggetItem has been cleared.
    const std::string id = item->id;
    // The loop does not stop at the first match: a food listed for two places needs both flags
    // set, or victoryCheck could not become true. The flags must also be set before PickItem
    // below, so that this food is not wished for again.
    for (auto& [fruit, eaten] : fruits)
      if (fruit == item) eaten = true;
    item->Eaten();
    // Must come before the food sounds start: cancelling the welcome stops the source, which those
    // sounds share.
    CancelRoutine(kIntro);
    const engine::Ref<MatchingMinigameScreen> self(this);
    StartRoutine(kFoodSfx, FoodEatenAudioRoutine(self, id));
    draggetItem = {};
    currentItem = {};
    if (MatchingAppMonsterController* monster = currentMonster.Get()) {
      // Kids whose eyes are still moving are passed over, and if that leaves none, nobody glances.
      // The smiling kid is drawn separately, so it may be the same one.
      if (KidController* looker = Utils::RandomPick(kids, [](const engine::Ref<KidController>& kid) {
            return kid && !kid->EyesPointing() ? kid.Get() : nullptr;
          }))
        looker->EyesPointAt(&monster->gameObject());
      if (KidController* smiler = Utils::Random(kids).Get()) smiler->Smile();
      // The hearts get the position as it is now, not the monster, so they do not depend on it
      // during their delay.
      StartCoroutine(SpawnHearts(self, monster->transform().position()));
      monster->PlayHappy();
    }
    currentMonster = {};
  }
  if (DialoguePopupController* d = dialogue.Get()) d->Hide();
  // Called after the food sounds have started, because the next wish waits for them. After the
  // last food it returns at once and GameFinished takes over.
  PickItem();
  if (victoryCheck()) GameFinished();
}

void MatchingMinigameScreen::GameFinished() {
  GameManager::LogMatchingComplete();
  CancelRoutine(kLilWin);
  const engine::Ref<MatchingMinigameScreen> self(this);
  StartRoutine(kLilWin, SampleWinRoutine(self), {}, [self] {
    if (self && self->winAnimation) self->winAnimation->Stop();
  });
}

// ---- 4. wishes ------------------------------------------------------------------------------

void MatchingMinigameScreen::PickItem() {
  if (!isGameDoing_ || victoryCheck()) return;
  const engine::Ref<MatchingMinigameScreen> self(this);
  auto choose = [self] {
    if (self) self->ChooseWish();
  };
  // The same callback serves the end and the cancelling of the wait, so the round is not left
  // without a wish either way.
  StartRoutine(kItemPick, WaitForFoodSfx(self), choose, choose);
}

void MatchingMinigameScreen::ChooseWish() {
  // Eaten foods are mapped to null and so are not picked. The food and the monster are drawn
  // independently, so any monster may ask for any food left.
  currentItem = Utils::RandomPick(fruits, [](const std::pair<engine::Ref<FruitController>, bool>& food) {
    return food.second ? nullptr : food.first.Get();
  });
  // Its name is said when it is fed: decoded now, while the bubble asks, not in the drop's frame.
  if (const FruitController* wish = currentItem.Get()) AudioHolder::Prepare({wish->id.c_str()});
  currentMonster =
      Utils::RandomPick(monsters, [](const engine::Ref<MatchingAppMonsterController>& monster) { return monster.Get(); });
  if (DialoguePopupController* d = dialogue.Get()) {
    d->AssignItem(currentItem.Get());
    d->AssignMonster(currentMonster.Get());
  }
}

// ---- 5. routines ----------------------------------------------------------------------------

float MatchingMinigameScreen::Play(const std::string& key, float volume, int clipIndex) {
  AudioHolder* player = AudioHolder::instance.Get();
  // The routines below wait for the returned length, so without a player they run on with waits of
  // zero seconds instead of stalling.
  return player ? player->PlaySfxOneShotTracked(key, source.Get(), volume, Language::NONE, clipIndex) : 0.f;
}

engine::Routine MatchingMinigameScreen::IntroRoutine(engine::Ref<MatchingMinigameScreen> self) {
  co_yield engine::WaitForSeconds{kIntroDelaySeconds};
  // The screen may be destroyed during a wait, so each routine here tests self again before using
  // it.
  if (!self) co_return;
  const char* key = "m_intro";
  if (AudioHolder::GetLanguage() == Language::ENGLISH && self->world().random().Value() > 0.5f) key = "m_intro_m";
  // Decoded in the quiet before the welcome: its lines, and the voices a drop answers with at once.
  AudioHolder::Prepare({key, "m_qb_imp_sad", "m_qb_imp_good"});
  // The wait lasts as long as the first clip, so the second one starts when it ends instead of
  // over it.
  co_yield engine::WaitForSeconds{self->Play(key, 1, 0)};
  if (!self) co_return;
  co_yield engine::WaitForSeconds{self->Play(key, 1, 1)};
}

// id is taken by value so that the routine owns its text: EatItem's local string is gone long
// before the later steps use it.
engine::Routine MatchingMinigameScreen::FoodEatenAudioRoutine(engine::Ref<MatchingMinigameScreen> self, std::string id) {
  co_yield engine::WaitForSeconds{self->Play(id, 1, -1)};
  if (!self) co_return;
  co_yield engine::WaitForSeconds{self->Play("m_food_sounds", 1, FoodSoundIndex(id))};
  if (!self) co_return;
  // A draw of 0.8 burps and one of 0.6 does not. Either way the praise below closes the sequence,
  // and the next wish appears after it.
  if (self->world().random().Value() > kBurpAbove) {
    co_yield engine::WaitForSeconds{self->Play("m_burp", kBurpVolume, -1)};
    if (!self) co_return;
  }
  co_yield engine::WaitForSeconds{self->Play("m_qb_imp_good", 1, -1)};
}

// Checks once per frame. With no food sounds running it ends without waiting, so the first wish of
// a deal comes at once.
engine::Routine MatchingMinigameScreen::WaitForFoodSfx(engine::Ref<MatchingMinigameScreen> self) {
  while (self && self->IsRoutineActive(kFoodSfx)) co_yield nullptr;
}

engine::Routine MatchingMinigameScreen::SpawnHearts(engine::Ref<MatchingMinigameScreen> self, engine::Vec3 at) {
  // A monster at (2, -1, 0) gets its hearts at (2, 2, 0).
  const engine::Vec3 where = at + kHeartsOffset;
  co_yield engine::WaitForSeconds{kHeartsDelaySeconds};
  if (!self) co_return;
  if (VfxHolder* pool = VfxHolder::instance.Get())
    if (Vfx* hearts = pool->GetVfx(VfxType::MATCHING_APP_2_HEARTS, -1)) hearts->StartVfx(nullptr, where, 0);
}

engine::Routine MatchingMinigameScreen::SampleWinRoutine(engine::Ref<MatchingMinigameScreen> self) {
  if (AudioHolder* player = AudioHolder::instance.Get()) player->StopBGAudio(self->bgAudio, kMusicFadeOutSeconds);
  // Cleared so that LoadGame sees no music running and starts it for the next round.
  self->bgAudio = {};
  co_yield engine::WaitForSeconds{kWinPauseSeconds};
  if (!self) co_return;
  self->Play("game_won", 1, -1);
  // A fixed lead, not the length of the clip: the confetti starts while a longer win sound is
  // still playing.
  co_yield engine::WaitForSeconds{kWinSoundLeadSeconds};
  if (!self) co_return;
  if (ConfettiPSystemController* c = self->winAnimation.Get()) c->Play(kConfettiSeconds);
  co_yield engine::WaitForSeconds{kConfettiSeconds};
  if (!self) co_return;
  // Reached 3 + 0.5 + 4 = 7.5 s after the win began. The foods are dealt again even with their
  // shuffle off, because all of them are eaten.
  self->LoadGame(0);
}

void RegisterMatchingMinigameScreen(engine::TypeRegistry& r) {
  using S = MatchingMinigameScreen;
  // Registers the scene data but not the run-time members, which Awake, the deals and the wishes
  // fill.
  r.Component<S, GenericGameScreen>("MatchingMinigameScreen")
      .Field("shuffleKidsOnLoad", &S::shuffleKidsOnLoad)
      .Field("shuffleMonstersOnLoad", &S::shuffleMonstersOnLoad)
      .Field("shuffleFruitsOnLoad", &S::shuffleFruitsOnLoad)
      .Field("winAnimation", &S::winAnimation)
      .Field("dialogue", &S::dialogue)
      .Field("kidsRoot", &S::kidsRoot)
      .Field("fruitsRoot", &S::fruitsRoot)
      .Field("monstersRoot", &S::monstersRoot)
      .Field("kidsTemplates", &S::kidsTemplates)
      .Field("kidsPivotPoints", &S::kidsPivotPoints)
      .Field("fruitsTemplates", &S::fruitsTemplates)
      .Field("fruitsPivotPoints", &S::fruitsPivotPoints)
      .Field("monstersTemplates", &S::monstersTemplates)
      .Field("monstersPivotPoints", &S::monstersPivotPoints)
      .Method("RestartGame", &S::RestartGame);
}

}  // namespace quibbo
