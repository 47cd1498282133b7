// The memory game's screen: deals, the pairing rules, narration, stars and the win.
//
// Index: start and requests · the deal · the sweep · a try · a pair · the win · registration
#include "games/memory/MemoryMinigameScreen.h"

#include <algorithm>

#include "app/shell/GameManager.h"
#include "core/audio/AudioHolder.h"
#include "core/tween/AlphaTween.h"
#include "core/tween/RotationTween.h"
#include "core/tween/ScaleTween.h"
#include "core/util/Utils.h"
#include "core/vfx/ConfettiPSystemController.h"
#include "core/vfx/MatchingAppStarVfx.h"
#include "core/vfx/VfxHolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "games/memory/ButtonModeSelect.h"
#include "games/memory/MatchingAppPiece.h"

namespace quibbo {

namespace {
// These names identify running routines, so starting, testing and cancelling one must use the same
// constant.
constexpr const char* kLoadData = "LoadData";
constexpr const char* kOpener = "OpenerAnimation";
constexpr const char* kMemType = "mem_type";
constexpr const char* kLilWin = "lilWin";
constexpr float kClearSeconds = 0.6f;         // the old table sweeps away before the new deal
constexpr float kServeRequestsSeconds = 1.0f;  // after the deal, requests made meanwhile are served
constexpr float kMismatchSeconds = 0.6f;
constexpr float kStarEarlySeconds = 0.1f;      // the star leaves just before the pair has met
constexpr float kStarGapSeconds = 0.1f;
constexpr float kMusicFadeInSeconds = 0.6f;
constexpr float kMusicFadeOutSeconds = 0.5f;
constexpr float kConfettiSeconds = 4.0f;
constexpr const char* kPanting = "dog_panting";  // the dog's call is followed by its bark
constexpr std::size_t kWordRoom = 48;          // longer than any card's word

// Starts the sound at once and returns the time callers wait for it; without a player that is 0,
// so their routines simply move on.
float PlaySelf(const std::string& key) {
  AudioHolder* player = AudioHolder::instance.Get();
  return player ? player->PlaySelfSfxOneShotTracked(key, 1, Language::NONE, -1) : 0.f;
}
}  // namespace

// Being static, the tag outlives a screen, and the next one opens with the last set dealt.
std::string MemoryMinigameScreen::TAG_TO_LOAD = "Animal";

MemoryMinigameScreen::MemoryMinigameScreen() { bgAudioVolume = 0.5f; }

engine::Camera* MemoryMinigameScreen::_camera() const { return engine::Camera::MainOf(world()); }

// ---- start and requests ----------------------------------------------------------------------

void MemoryMinigameScreen::Awake() {
  GenericGameScreen::Awake();
  source = gameObject().GetComponent<engine::AudioSource>();
  pieces.clear();
  starVfxs.clear();
  piecespairedRoutines.clear();
  // Room for a whole table's pairs, so a pair found in play grows no list.
  const auto pairs = static_cast<std::size_t>(std::max(totalPieceCount() / 2, 0));
  starVfxs.reserve(pairs);
  transform().ReserveChildren(static_cast<std::size_t>(transform().childCount()) + pairs);  // the stars fly in it
  piecespairedRoutines.reserve(pairs);
  // A 3 by 4 table has 6 pairs, so 6 slots are made; Narration adds one if they are all busy.
  narrations_.resize(pairs);
  for (NarrationWords& words : narrations_) {
    words.word.reserve(kWordRoom);
    words.follow.reserve(kWordRoom);
  }
  if (bg) bgAlphaTween = bg->gameObject().GetComponent<AlphaTween>();
  if (fg) fgAlphaTween = fg->gameObject().GetComponent<AlphaTween>();
}

void MemoryMinigameScreen::Start() {
  GenericGameScreen::Start();
  // Decoding is requested before the first deal, which announces its set.
  DecodeWordsAhead();
  LoadData(TAG_TO_LOAD);
}

void MemoryMinigameScreen::Update() {
  if (world().input().GetKeyDown(engine::Key::S))
    if (ConfettiPSystemController* confetti = confettiSystem.Get()) confetti->Play(kConfettiSeconds);
}

// While a deal runs, a request only overwrites nextToLoad, so of B and then C asked for during A,
// only C is dealt next. The highlight moves at once; a tag that matches no button leaves it alone
// but is still dealt.
void MemoryMinigameScreen::LoadData(std::string tag) {
  nextToLoad = tag;
  for (const auto& button : modeButtons) {
    ButtonModeSelect* b = button.Get();
    if (!b || b->_tag != tag) continue;
    if (ButtonModeSelect* current = currentModeButton.Get(); current && current != b) current->Hide();
    currentModeButton = b;
    b->Show();
    break;
  }
  if (!isLoadRoutineActive) StartRoutine(kLoadData, LoadDataRoutine(tag));
}

// Without a current button the index stays -1, so the next is 0. With three buttons, index 2 wraps
// to 3 % 3 = 0. The empty check must come before the modulo.
void MemoryMinigameScreen::LoadNext() {
  int current = -1;
  for (std::size_t i = 0; i < modeButtons.size(); ++i)
    if (modeButtons[i] && modeButtons[i] == currentModeButton) current = static_cast<int>(i);
  if (modeButtons.empty()) return;
  const std::size_t next = static_cast<std::size_t>(current + 1) % modeButtons.size();
  if (ButtonModeSelect* b = modeButtons[next].Get()) LoadData(b->_tag);
}

// ---- the deal --------------------------------------------------------------------------------

engine::Routine MemoryMinigameScreen::LoadDataRoutine(std::string tag) {
  // The flag stays true through both waits and across a handover to a follow-up deal, so LoadData
  // can't start a second deal beside this one.
  isLoadRoutineActive = true;
  // The set is fixed here, before the first wait. A request that arrives later changes nextToLoad
  // but not this table.
  const std::string dealt = nextToLoad.empty() ? tag : nextToLoad;
  pairsUnlocked = 0;
  openedPiece = nullptr;

  // A pair routine still waiting would add to the new table's pairsUnlocked and could set off a
  // false win. Stopping it strands no card, because PiecesPaired schedules their destruction
  // before it waits.
  for (const auto& handle : piecespairedRoutines) StopCoroutine(handle);
  piecespairedRoutines.clear();

  // The sweep gets its own copy of the list, so clearing pieces and refilling it does not disturb
  // it. The stars are handled the same way.
  StartCoroutine(PiecesHide(pieces));
  pieces.clear();
  StartCoroutine(HideStars(starVfxs));
  starVfxs.clear();

  co_yield engine::WaitForSeconds{kClearSeconds};

  piecesLoaded = data ? data->GetPieces(dealt) : std::vector<MatchingAppPair>{};
  engine::Transform* parent = piecesParent ? &piecesParent->transform() : &transform();
  for (int n = 0; n < totalPieceCount(); ++n) {
    // Two consecutive numbers share an entry: n = 4 and n = 5 both give pair 2. Missing or
    // incomplete entries are skipped, which leaves the table with fewer cards.
    const std::size_t pair = static_cast<std::size_t>(n / 2);
    if (pair >= piecesLoaded.size() || !piecesLoaded[pair].piece || !piecesLoaded[pair].piece->root) continue;
    engine::GameObject* copy = world().Instantiate(*piecesLoaded[pair].piece->root, parent);
    // Zero width and height hide the card until its sweep step plays the scale tween backward.
    copy->transform().SetLocalScale({0, 0, 1});
    MatchingAppPiece* card = copy->GetComponent<MatchingAppPiece>();
    if (!card) {
      world().Destroy(copy);
      continue;
    }
    card->SetData(this, static_cast<int>(pair));
    pieces.emplace_back(card);
  }
  // The order in pieces is the layout, so shuffling must come before the sweep and
  // RepositionPieces use it.
  Utils::Shuffle(pieces);

  if (IsRoutineActive(kOpener)) CancelRoutine(kOpener);
  StartRoutine(kOpener, PiecesOpenAnimation());

  // If a set is chosen during the win sequence, that sequence must not reach its LoadNext and
  // replace the player's choice.
  if (IsRoutineActive(kLilWin)) CancelRoutine(kLilWin);

  AudioHolder* player = AudioHolder::instance.Get();
  // Music already playing carries on when the set changes. After a win bgAudio is null, so the
  // next deal starts it again.
  if (!bgAudio && player)
    bgAudio = player->PlayBGAudio(bgAudioType, true, bgAudioVolume, kMusicFadeInSeconds, Language::NONE, -1);

  if (IsRoutineActive(kMemType)) CancelRoutine(kMemType);
  const float announcement = PlayMemType(dealt);
  // The callback captures a Ref to the source instead of the screen, and checks it before stopping
  // the sound.
  const engine::Ref<engine::AudioSource> channel = source;
  StartRoutine(kMemType, announcement, {}, [channel] {
    if (engine::AudioSource* s = channel.Get()) s->Stop();
  });

  // The sprite is copied before the tweens start, so both layers hold the same picture while their
  // alphas change.
  if (bg && fg) bg->sprite = fg->sprite;
  if (bgAlphaTween) bgAlphaTween->PlayBackward(true);
  if (fgAlphaTween) fgAlphaTween->PlayForward(true);

  // There is no wait between creating the cards and this call, so they have their cells before the
  // routine yields.
  RepositionPieces();

  co_yield engine::WaitForSeconds{kServeRequestsSeconds};

  // A repeated request for the set just dealt is dropped here; only a different one starts another
  // deal.
  if (!nextToLoad.empty() && nextToLoad != dealt) {
    const std::string next = nextToLoad;
    CancelRoutine(kLoadData);  // this body ends after this step; its record is gone
    StartRoutine(kLoadData, LoadDataRoutine(next));
    co_return;
  }
  // At this point nextToLoad is either empty or equal to dealt. A deal that was superseded never
  // gets here, so its tag is not remembered.
  TAG_TO_LOAD = nextToLoad.empty() ? dealt : nextToLoad;
  isLoadRoutineActive = false;
  nextToLoad.clear();
}

// Every word a table of any set may say, the sets' names and the win, decoded in the background
// from the start: neither a pair found, a deal nor the win waits on a decode.
void MemoryMinigameScreen::DecodeWordsAhead() const {
  AudioHolder::DecodeAhead({"mem_animals", "mem_qbs", "mem_colors", "game_won"});
  if (!data) return;
  // The deal uses the first totalPieceCount() / 2 entries of a set, so words beyond that limit are
  // not needed.
  const auto perTable = static_cast<std::size_t>(std::max(totalPieceCount() / 2, 0));
  for (const auto& button : modeButtons) {
    if (!button) continue;
    const std::vector<MatchingAppPair> pairs = data->GetPieces(button->_tag);
    for (std::size_t i = 0; i < pairs.size() && i < perTable; ++i)
      if (pairs[i].piece && pairs[i].piece->root)
        if (const auto* card = pairs[i].piece->root->GetComponent<MatchingAppPiece>())
          AudioHolder::DecodeAhead({card->sfx.c_str(), card->secondSfx.c_str(), card->secondSfx == kPanting ? "dog" : nullptr});
  }
}

float MemoryMinigameScreen::PlayMemType(const std::string& tag) {
  // Any tag other than the two named falls through to the colors announcement.
  const char* key = tag == "Animal" ? "mem_animals" : tag == "Quibbo" ? "mem_qbs" : "mem_colors";
  AudioHolder* player = AudioHolder::instance.Get();
  return player ? player->PlaySfxOneShotTracked(key, source.Get(), 1, Language::NONE, -1) : 0.f;
}

// Centres the grid on the parent's origin. With 4 columns and padding 2, x runs -3, -1, 1, 3; with
// 3 rows, y runs 2, 0, -2, so row 0 is at the top. A card's cell is its index in pieces, so a call
// made after pairs have left would close up the gaps.
void MemoryMinigameScreen::RepositionPieces() {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const std::size_t index = static_cast<std::size_t>(c + r * columns);
      if (index >= pieces.size() || !pieces[index]) continue;
      const float x = piecesPadding.x * (static_cast<float>(c) - static_cast<float>(columns) * 0.5f) + piecesPadding.x * 0.5f;
      const float y = -(piecesPadding.y * (static_cast<float>(r) - static_cast<float>(rows) * 0.5f) + piecesPadding.y * 0.5f);
      pieces[index]->transform().SetLocalPosition({x, y, 0});
    }
}

// ---- the sweep -------------------------------------------------------------------------------

std::vector<MatchingAppPiece*> MemoryMinigameScreen::SweepStep(const std::vector<engine::Ref<MatchingAppPiece>>& list,
                                                               int k) const {
  std::vector<MatchingAppPiece*> out;
  // On a 3 by 4 grid, k = 2 gives the cells at indexes 2, 5 and 8. The loop may reach r == rows,
  // but that index lies past the full grid and the size check drops it.
  for (int r = 0; r <= std::min(rows, k); ++r) {
    const int c = k - r;
    if (c >= columns) continue;
    const std::size_t index = static_cast<std::size_t>(c + r * columns);
    if (index < list.size() && list[index]) out.push_back(list[index].Get());
  }
  return out;
}

// The card's scale tween runs forward to shrink, so growing plays it backward. With 4 columns a
// step lasts 0.125 s, and the 6 steps of a 3 by 4 grid take 0.75 s. Cards are looked up anew at
// each step, so no raw pointer is held across a wait.
engine::Routine MemoryMinigameScreen::PiecesOpenAnimation() {
  for (int k = 0; k < SweepSteps(); ++k) {
    for (MatchingAppPiece* card : SweepStep(pieces, k)) {
      if (card->scaleTween) card->scaleTween->PlayBackward(true);
      if (card->alphaTween) card->alphaTween->PlayForward(true);
    }
    co_yield engine::WaitForSeconds{SweepStepSeconds()};
  }
}

engine::Routine MemoryMinigameScreen::PiecesHide(std::vector<engine::Ref<MatchingAppPiece>> list) {
  if (list.empty()) co_return;
  for (int k = 0; k < SweepSteps(); ++k) {
    for (MatchingAppPiece* card : SweepStep(list, k)) card->Hide();
    co_yield engine::WaitForSeconds{SweepStepSeconds()};
  }
  float fade = 0;
  // The first card's fade time stands for the whole list. It is 0 if that card is gone or has no
  // alpha tween.
  if (MatchingAppPiece* firstCard = list.front().Get(); firstCard && firstCard->alphaTween)
    fade = firstCard->alphaTween->playbackTime;
  co_yield engine::WaitForSeconds{fade};
  for (const auto& card : list)
    if (card) world().Destroy(&card->gameObject());
}

// The list is a copy, so the stars of the old table go one by one, 0.1 s apart, while the new
// table fills starVfxs.
engine::Routine MemoryMinigameScreen::HideStars(std::vector<engine::Ref<MatchingAppStarVfx>> list) {
  for (const auto& star : list) {
    if (star) star->Hide();
    co_yield engine::WaitForSeconds{kStarGapSeconds};
  }
}

// ---- a try -----------------------------------------------------------------------------------

void MemoryMinigameScreen::OpenPiece(MatchingAppPiece* piece) {
  if (!piece) return;
  // Flipping first sets the card's state, so a second tap on it is refused while the try is being
  // judged.
  piece->Flip(true);
  // If the remembered card has been destroyed, the Ref yields null and this card becomes the first
  // of a new try.
  if (MatchingAppPiece* first = openedPiece.Get()) {
    if (first->id == piece->id && first != piece) {
      // Once off the list, the two cards are left out of a later table sweep; PiecesPaired sees to
      // their destruction.
      std::erase(pieces, engine::Ref<MatchingAppPiece>(first));
      std::erase(pieces, engine::Ref<MatchingAppPiece>(piece));
      // The handle is kept so that a new deal can stop this routine before it counts the pair.
      piecespairedRoutines.push_back(StartCoroutine(PiecesPaired(first, piece)));
    } else {
      StartCoroutine(ClosePiece(first, piece));
    }
    // Cleared at once, so the next try can begin while this pair flies or the mismatch is still
    // open.
    openedPiece = nullptr;
    return;
  }
  openedPiece = piece;
}

// Either card may be destroyed during the wait, for example by a new deal, so both are held as
// Refs and tested again afterwards.
engine::Routine MemoryMinigameScreen::ClosePiece(engine::Ref<MatchingAppPiece> first,
                                                 engine::Ref<MatchingAppPiece> second) {
  PlaySelf("mem_incorrect");
  co_yield engine::WaitForSeconds{kMismatchSeconds};
  if (first) first->Flip(false);
  if (second) second->Flip(false);
}

// ---- a pair ----------------------------------------------------------------------------------

engine::Routine MemoryMinigameScreen::PiecesPaired(engine::Ref<MatchingAppPiece> first,
                                                   engine::Ref<MatchingAppPiece> second) {
  // This is a share of the spoken word's length, not seconds: at 0.7, a word of 1.2 s is followed
  // after 0.84 s, while it is still sounding.
  const float delay = (TAG_TO_LOAD == "Animal" || TAG_TO_LOAD == "Quibbo") ? 1.0f : 0.7f;
  StartCoroutine(Narration(first, delay));

  float spin = 0;
  for (MatchingAppPiece* card : {first.Get(), second.Get()}) {
    if (!card) continue;
    MatchingAppPiece* other = card == first.Get() ? second.Get() : first.Get();
    if (other) card->AnimateToOther(*other);
    if (card->scaleTween) card->scaleTween->PlayForward(true);
    // Gone from the table for good once it has flown, shrunk and faded, whatever comes next.
    float over = card->FlightTime();
    // The longer of flight and shrink decides: a 0.5 s flight with a 0.8 s shrink destroys the
    // card after 0.8 s.
    if (card->scaleTween) over = std::max(over, card->scaleTween->playbackTime);
    world().Destroy(&card->gameObject(), over);
    if (card == second.Get() && card->rotationTween) spin = card->rotationTween->playbackTime;
  }

  MatchingAppStarVfx* star = nullptr;
  if (VfxHolder* pool = VfxHolder::instance.Get()) star = pool->GetVfx<MatchingAppStarVfx>(VfxType::MATCHING_APP_STAR, -1);
  if (star) {
    // The star is listed before the wait, so a deal that stops this routine still finds it in
    // starVfxs and hides it.
    star->isActive = true;
    starVfxs.emplace_back(star);
  }
  const engine::Ref<MatchingAppStarVfx> starRef(star);

  // With a 0.6 s spin the star leaves after 0.5 s. On a card with a Bezier tween the spin lasts as
  // long as the flight, so the first card still exists to give the start position. Without a spin
  // the wait is 0.
  co_yield engine::WaitForSeconds{std::max(0.f, spin - kStarEarlySeconds)};

  // SendStar uses pairsUnlocked as the slot index, so it must run before the increment: the first
  // pair goes to slot 0. The pair counts even when no star was available.
  if (MatchingAppStarVfx* s = starRef.Get(); s && first) SendStar(*s, *first);
  ++pairsUnlocked;
  // On a 3 by 4 table the sixth pair wins.
  if (pairsUnlocked == totalPieceCount() / 2) OnVictory();
}

// The star flies inside the screen's rectangle, from under the card to its slot: both points are
// taken from the screen into that rectangle's own space, where the star's tween moves it.
void MemoryMinigameScreen::SendStar(MatchingAppStarVfx& star, MatchingAppPiece& from) {
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
  engine::Camera* camera = _camera();
  if (!rect || !camera) return;
  engine::Vec2 start;
  engine::ScreenPointToLocalPointInRectangle(*rect, camera->WorldToScreenPoint(from.transform().position()).xy(), start);
  // Without a free slot, or one that is a RectTransform, the end stays equal to the start.
  engine::Vec2 end = start;
  if (starsParent && pairsUnlocked < starsParent->transform().childCount())
    if (auto* slot = dynamic_cast<engine::RectTransform*>(starsParent->transform().GetChild(pairsUnlocked)))
      engine::ScreenPointToLocalPointInRectangle(*rect, engine::LocalPointToScreenPoint(*slot, {0, 0}), end);
  star.StartVfx(&transform(), {start.x, start.y, 0}, {end.x, end.y, 0});
}

engine::Routine MemoryMinigameScreen::Narration(engine::Ref<MatchingAppPiece> piece, float delay) {
  if (!piece) co_return;
  // The card may be gone before its call is said: the words are copied into a slot kept for
  // them, so a pair found in play allocates no strings.
  std::size_t slot = 0;
  while (slot < narrations_.size() && narrations_[slot].busy) ++slot;
  // Growing the list can move its elements, so other running narrations must not hold references
  // into it.
  if (slot == narrations_.size()) narrations_.emplace_back();
  // This reference is used only up to the first wait. After that another narration may have grown
  // the vector, so the code below goes back to the index.
  NarrationWords& taken = narrations_[slot];
  taken.busy = true;
  taken.word = piece->sfx;
  taken.follow = piece->secondSfx;
  const NarrationRelease release{engine::Ref<MemoryMinigameScreen>(this), slot};
  // PlaySelf starts the word before the wait begins, and its length scaled by delay sets when the
  // following sound starts.
  co_yield engine::WaitForSeconds{delay * PlaySelf(narrations_[slot].word)};
  co_yield engine::WaitForSeconds{PlaySelf(narrations_[slot].follow)};
  if (narrations_[slot].follow == kPanting) co_yield engine::WaitForSeconds{PlaySelf("dog")};
}

MemoryMinigameScreen::NarrationRelease::~NarrationRelease() {
  // Only the flag is reset; the strings keep their storage for the next narration that takes the
  // slot.
  if (MemoryMinigameScreen* s = screen.Get()) s->narrations_[slot].busy = false;
}

// ---- the win ---------------------------------------------------------------------------------

void MemoryMinigameScreen::OnVictory() {
  // Logged before the win sequence, whose LoadNext leads to a deal that overwrites TAG_TO_LOAD.
  GameManager::LogMemoryComplete(TAG_TO_LOAD);
  if (IsRoutineActive(kLilWin)) CancelRoutine(kLilWin);
  const engine::Ref<ConfettiPSystemController> confetti = confettiSystem;
  StartRoutine(kLilWin, SampleWinRoutine(), {}, [confetti] {
    if (ConfettiPSystemController* c = confetti.Get()) c->Stop();
  });
}

// The next set is requested 6 s after the win: 1.5 s, then 0.5 s after the spoken win, then 4 s of
// confetti. Choosing a set earlier cancels this routine from within the deal.
engine::Routine MemoryMinigameScreen::SampleWinRoutine() {
  if (AudioHolder* player = AudioHolder::instance.Get()) player->StopBGAudio(bgAudio, kMusicFadeOutSeconds);
  // The null tells the next deal to start the music again.
  bgAudio = nullptr;
  co_yield engine::WaitForSeconds{1.5f};
  PlaySelf("game_won");
  co_yield engine::WaitForSeconds{0.5f};
  if (ConfettiPSystemController* c = confettiSystem.Get()) c->Play(kConfettiSeconds);
  co_yield engine::WaitForSeconds{kConfettiSeconds};
  LoadNext();
}

// ---- registration ----------------------------------------------------------------------------

void RegisterMemoryMinigameScreen(engine::TypeRegistry& r) {
  // Scene data refers to these fields and methods by their strings, such as a mode button's press
  // bound to LoadData, so changing a string breaks the data that uses it. Run-time state such as
  // pieces and openedPiece is not registered.
  r.Component<MemoryMinigameScreen, GenericGameScreen>("MemoryMinigameScreen")
      .Field("data", &MemoryMinigameScreen::data)
      .Field("rows", &MemoryMinigameScreen::rows)
      .Field("columns", &MemoryMinigameScreen::columns)
      .Field("piecesPadding", &MemoryMinigameScreen::piecesPadding)
      .Field("confettiSystem", &MemoryMinigameScreen::confettiSystem)
      .Field("modeButtons", &MemoryMinigameScreen::modeButtons)
      .Field("bg", &MemoryMinigameScreen::bg)
      .Field("fg", &MemoryMinigameScreen::fg)
      .Field("bgGraphics", &MemoryMinigameScreen::bgGraphics)
      .Field("piecesParent", &MemoryMinigameScreen::piecesParent)
      .Field("starsParent", &MemoryMinigameScreen::starsParent)
      .Method("LoadData", &MemoryMinigameScreen::LoadData)
      .Method("LoadNext", &MemoryMinigameScreen::LoadNext)
      .Method("RepositionPieces", &MemoryMinigameScreen::RepositionPieces)
      .Method("OnVictory", &MemoryMinigameScreen::OnVictory);
}

}  // namespace quibbo
