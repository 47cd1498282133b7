// MemoryMinigameScreen: the pairs game. It deals a grid of face-down cards from one picture set
// with a diagonal sweep, keeps the pairing rules (a pair flies together, is named and earns a
// star; a mismatch turns back after 0.6 s), and deals the next set after the win. Mode buttons
// switch sets; requests made during a deal are merged and served when it ends.
//
// | phase    | what runs                                                  | ends with              |
// |----------|------------------------------------------------------------|------------------------|
// | dealing  | "LoadData": old table sweeps away, 0.6 s, new cards sweep  | 1 s after the deal: a  |
// |          | in ("OpenerAnimation"), the set is announced ("mem_type")  | newer request is dealt |
// | playing  | taps; pairs fly, mismatches close, in the background       | the last pair          |
// | won      | "lilWin": music out, 1.5 s, "game_won", 0.5 s, confetti 4 s | LoadNext()            |
//
// A paired card leaves `pieces` at once and is destroyed once its flight and fade are over, so
// a table leaves nothing behind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/screens/GenericGameScreen.h"
#include "data/MatchingAppDataHolder.h"
#include "engine/base/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
class Camera;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace quibbo {

class AlphaTween;
class ButtonModeSelect;
class ConfettiPSystemController;
class MatchingAppPiece;
class MatchingAppStarVfx;

class MemoryMinigameScreen : public GenericGameScreen {
 public:
  // The set to open when the screen starts; the main screen writes it, every finished deal too.
  static std::string TAG_TO_LOAD;

  MemoryMinigameScreen();

  std::shared_ptr<MatchingAppDataHolder> data;
  int rows = 3;
  int columns = 4;
  engine::Vec2 piecesPadding{2, 2};  // between card centres, in the card parent's local units
  engine::Ref<ConfettiPSystemController> confettiSystem;
  std::vector<engine::Ref<ButtonModeSelect>> modeButtons;  // in cycling order
  engine::Ref<engine::SpriteRenderer> bg;
  engine::Ref<engine::SpriteRenderer> fg;
  std::vector<std::shared_ptr<engine::Sprite>> bgGraphics;  // authored; nothing reads it
  engine::Ref<engine::GameObject> piecesParent;
  engine::Ref<engine::GameObject> starsParent;

  engine::Ref<engine::AudioSource> source;
  std::string nextToLoad;  // empty: none
  bool isLoadRoutineActive = false;
  engine::Ref<ButtonModeSelect> currentModeButton;
  std::vector<engine::Ref<MatchingAppStarVfx>> starVfxs;
  std::vector<engine::RoutineHandle> piecespairedRoutines;
  std::vector<MatchingAppPair> piecesLoaded;
  std::vector<engine::Ref<MatchingAppPiece>> pieces;
  engine::Ref<MatchingAppPiece> openedPiece;
  int pairsUnlocked = 0;
  engine::Ref<AlphaTween> bgAlphaTween;
  engine::Ref<AlphaTween> fgAlphaTween;

  engine::Camera* _camera() const;
  int totalPieceCount() const { return rows * columns; }

  void Awake() override;
  void Start() override;
  void Update() override;

  void LoadData(std::string tag);
  void LoadNext();
  void OpenPiece(MatchingAppPiece* piece);
  void RepositionPieces();
  void OnVictory();
  float PlayMemType(const std::string& tag);

  engine::Routine LoadDataRoutine(std::string tag);
  engine::Routine PiecesOpenAnimation();
  engine::Routine PiecesHide(std::vector<engine::Ref<MatchingAppPiece>> list);
  engine::Routine HideStars(std::vector<engine::Ref<MatchingAppStarVfx>> list);
  engine::Routine PiecesPaired(engine::Ref<MatchingAppPiece> first, engine::Ref<MatchingAppPiece> second);
  engine::Routine ClosePiece(engine::Ref<MatchingAppPiece> first, engine::Ref<MatchingAppPiece> second);
  engine::Routine Narration(engine::Ref<MatchingAppPiece> piece, float delay);
  engine::Routine SampleWinRoutine();

 private:
  // One step of the diagonal sweep from the top-left corner: the cards of `list` on the cells
  // with row + column == k, in grid order.
  std::vector<MatchingAppPiece*> SweepStep(const std::vector<engine::Ref<MatchingAppPiece>>& list, int k) const;
  int SweepSteps() const { return rows + columns - 1; }
  float SweepStepSeconds() const { return 0.5f / static_cast<float>(columns > 0 ? columns : 1); }
  void SendStar(MatchingAppStarVfx& star, MatchingAppPiece& from);
  void DecodeWordsAhead() const;

  // The words of a pair being said, one slot a narration running; made at Awake.
  struct NarrationWords {
    std::string word, follow;
    bool busy = false;
  };
  std::vector<NarrationWords> narrations_;
  // Gives a narration's slot back however its routine ends, also when it is stopped; nothing
  // when the screen went first.
  struct NarrationRelease {
    engine::Ref<MemoryMinigameScreen> screen;
    std::size_t slot;
    ~NarrationRelease();
  };
};

void RegisterMemoryMinigameScreen(engine::TypeRegistry& registry);

}  // namespace quibbo
