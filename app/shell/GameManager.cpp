// GameManager: single instance, tap routing, haptics, mail, share and the URL allow-list.
#include "app/shell/GameManager.h"

#include "app/shell/ProductInfo.h"
#include "app/shell/ShapeProgress.h"
#include "core/characters/TouchInput.h"
#include "core/util/AppWideInstance.h"
#include "core/util/ThreadsQueuer.h"
#include "core/util/Utils.h"
#include "engine/base/Log.h"
#include "engine/frame/EventLog.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/UrlOpener.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace quibbo {

// Connects the manager to the engine and the platform. Awake claims the instance slot and prepares
// the shared state; from then on each Update sends the frame's new touches through the main camera
// into 2D raycasts and on to TouchInput components. The static entry points need no instance:
// Vibrate and OpenURL log to the current world if there is one and reach the platform service
// either way. SendEmail checks the address, escapes the subject and ends in OpenURL, which decides
// what may be opened, while Share goes straight to the share sheet.
void GameManager::Awake() {
  // A later copy leaves here, before the loop below could wipe marks earned during this run.
  if (!TakeAppWideInstance(Instance, *this)) return;
  routing_.reserve(10);  // every finger at once: a tap never grows it
  ThreadsQueuer::Initialize();
  if (!data) return;
  engine::Settings& settings = world().settings();
  for (const ShapeData& shape : data->shapesData) ShapeProgress::SetShapePPState(settings, shape.shapeName, false);
}

void GameManager::Update() { RouteTaps(); }

void GameManager::RouteTaps() {
  engine::World& w = world();
  // The frame's pointer step has kept the touches that began now and that the UI did not take.
  const std::vector<engine::Touch>& touches = w.pointer().worldTouches();
  if (touches.empty()) return;
  engine::Camera* camera = engine::Camera::MainOf(w);
  if (!camera) return;
  // For a camera looking straight along z this is (0, 0), so the ray stays at the touch's world
  // point.
  const engine::Vec2 direction = camera->forward().xy();
  routing_ = touches;  // a copy: a tap may load a scene
  for (const engine::Touch& touch : routing_) {
    const engine::Vec3 at = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(w, at.xy(), direction);
    engine::GameObject* object = hit.gameObject();
    // Skips just this finger; the others still get their turn.
    if (!object) continue;
    // A collider without a TouchInput uses up the tap: nothing behind it is tried.
    if (TouchInput* tappable = object->GetComponent<TouchInput>()) tappable->OnTouched();
  }
}

void GameManager::Vibrate(engine::HapticPattern type) {
  if (engine::World* world = engine::World::Current()) world->events().Haptic(engine::HapticKind(type));
  engine::PlatformServices::Current().haptics->Play(type, false);
}

void GameManager::Vibrate() { Vibrate(engine::HapticPattern::Success); }

void GameManager::Share() {
  const std::string line = std::string(product::kAppName) + " - " + product::kSlogan;
  world().events().Url(product::kStoreLink);
  engine::PlatformServices::Current().share->Share({line, line, line + "!\n" + product::kStoreLink});
}

bool GameManager::IsPlainMailAddress(const std::string& address) {
  const std::size_t at = address.find('@');
  // "@b" fails on at == 0 and "a@" on 1 + 1 >= 2, while "a@b" passes: the domain needs no dot.
  if (at == std::string::npos || at == 0 || at + 1 >= address.size()) return false;
  if (address.find('@', at + 1) != std::string::npos) return false;
  // Unsigned, so UTF-8 bytes from 0x80 up are not taken for negative values below 0x20.
  for (unsigned char c : address) {
    if (c <= 0x20 || c == 0x7f) return false;
    switch (c) {
      case '?': case '&': case '#': case '%': case '/': case '\\': case '"': case '<': case '>': return false;
      default: break;
    }
  }
  return true;
}

void GameManager::SendEmail(const std::string& to, const std::string& subject) {
  std::string address = to;
  if (!IsPlainMailAddress(address)) {
    // One warning per process, yet every unfit address is replaced.
    static bool reported = false;
    if (!reported) engine::LogWarning("mail: the address is not a plain e-mail address; using the built-in one");
    reported = true;
    address = Utils::Constants::FEEDBACK_MAIL_DEFAULT;
  }
  OpenURL("mailto:" + address + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(""));
}

std::string GameManager::MyEscapeURL(const std::string& url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(url.size() * 3);
  // Works byte by byte, and unsigned keeps c >> 4 within kHex: "é" is C3 A9 in UTF-8 and becomes
  // "%C3%A9".
  for (unsigned char c : url) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

bool GameManager::OpenURL(const std::string& url) {
  // rfind from position 0 matches only a leading "mailto:"; the two pages must match in full, so
  // one with a query added is refused.
  const bool allowed = url.rfind("mailto:", 0) == 0 || url == product::kMakerPage || url == product::kAppPage;
  if (!allowed) {
    // Logs the part before any query or fragment; with neither, npos makes substr keep the whole
    // string.
    engine::LogWarning("url: not one the game opens: " + url.substr(0, url.find_first_of("?#")));
    return false;
  }
  if (engine::World* world = engine::World::Current()) world->events().Url(url);
  // False can therefore also mean that the platform did not open an allowed URL.
  return engine::PlatformServices::Current().urls->Open(url);
}

void GameManager::LogButtonPress(const std::string&) {}
void GameManager::LogMainMenuInteractableTap(const std::string&) {}
void GameManager::LogOpenMinigame(const std::string&) {}
void GameManager::LogTracingGameStageComplete(int, const std::string&) {}
void GameManager::LogColoringGameMandalaComplete(const std::string&) {}
void GameManager::LogMatchingComplete() {}
void GameManager::LogMemoryComplete(const std::string&) {}

void RegisterGameManager(engine::TypeRegistry& r) {
  r.Component<GameManager>("GameManager").Field("data", &GameManager::data).Method("Share", &GameManager::Share);
}

}  // namespace quibbo
