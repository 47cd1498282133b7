// Every type of the feeding game, bases before the types built on them.
#include "games/feeding/FeedingTypes.h"

#include "games/feeding/DialoguePopupController.h"
#include "games/feeding/FeedingCollections.h"
#include "games/feeding/FruitController.h"
#include "games/feeding/KidController.h"
#include "games/feeding/KidHead.h"
#include "games/feeding/KidLimbs.h"
#include "games/feeding/KidMouth.h"
#include "games/feeding/MatchingAppMonsterController.h"
#include "games/feeding/MatchingMinigameScreen.h"

namespace quibbo {

// Runs the feeding game's register functions one after another on the same registry. The mouth,
// head and limbs go in before the kid controller.
void RegisterFeedingTypes(engine::TypeRegistry& r) {
  RegisterFruitController(r);
  RegisterKidMouth(r);
  RegisterKidHead(r);
  RegisterKidLimbs(r);
  RegisterKidController(r);
  RegisterMatchingAppMonsterController(r);
  RegisterDialoguePopupController(r);
  // The lists follow the kid, food and monster controllers they refer to, and the screen comes
  // last.
  RegisterFeedingCollections(r);
  RegisterMatchingMinigameScreen(r);
}

}  // namespace quibbo
