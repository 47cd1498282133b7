// GameManager: the app-wide manager. The first one takes the single-instance slot and lives to
// the end of the app (later copies, which every load of the main menu brings, destroy
// themselves). At that creation it starts the main-thread queue and clears every shape's saved
// tracing progress. Every frame it turns each finger that lands into a tap on the scenery under
// it; it also holds the haptics, e-mail, share and analytics entry points the games call.
//
// Tap routing, per frame: each touch that began in this frame, in the input's order, taps at
// most one object — the first collider a ray at its world point reports — when that object has
// a TouchInput. A finger landing on UI that takes the pointer (a button) is the UI's, not the
// scenery's beneath. Touches held from earlier frames never tap again.
//
// Only three kinds of URL ever leave the game: "mailto:" links to a plain address, and the two
// web pages of ProductInfo.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/shell/CallbackChain.h"
#include "data/SerializedShapesData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class GameManager : public engine::Behaviour {
 public:
  inline static engine::Ref<GameManager> Instance;
  // Raised by a remote settings service after it wrote "teachers_mail" / "feedback_mail"; every
  // about screen reads them again. Nothing in the game raises it.
  inline static CallbackChain onRemoteSettingsPulled;

  std::shared_ptr<SerializedShapesData> data;  // the tracing shapes whose progress is cleared

  void Awake() override;
  void Update() override;

  // The haptic pattern, never the plain-vibration fallback. Vibrate() is a success.
  static void Vibrate(engine::HapticPattern type);
  static void Vibrate();

  void Share();
  // Opens the mail composer: "mailto:" + to + "?subject=" + escaped subject + "&body=". An
  // address that is not plain (local@domain without ? & # % spaces or control characters) is
  // replaced by the built-in feedback address, so nothing can add parts to the link.
  static void SendEmail(const std::string& to, const std::string& subject);
  // UTF-8 percent-encoding of everything but letters, digits and "-_.~"; a space is "%20".
  static std::string MyEscapeURL(const std::string& url);
  // True for a plain e-mail address (see SendEmail).
  static bool IsPlainMailAddress(const std::string& address);
  // Hands a URL to the platform if it is one the game may open; false otherwise.
  static bool OpenURL(const std::string& url);

  // Analytics hooks: the games call them at the moments their names say; they record nothing.
  static void LogButtonPress(const std::string& buttonName);
  static void LogMainMenuInteractableTap(const std::string& animal);
  static void LogOpenMinigame(const std::string& minigame);
  static void LogTracingGameStageComplete(int stage, const std::string& shape);
  static void LogColoringGameMandalaComplete(const std::string& mandalaName);
  static void LogMatchingComplete();
  static void LogMemoryComplete(const std::string& setName);

 private:
  void RouteTaps();
  std::vector<engine::Touch> routing_;  // this frame's taps, copied: a tap may load a scene
};

void RegisterGameManager(engine::TypeRegistry& registry);

}  // namespace quibbo
