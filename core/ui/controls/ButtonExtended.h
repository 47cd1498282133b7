// ButtonExtended: a button with a click sound, a press animation (its ScaleTween played forward)
// and text labels and badges reachable by name ("name" and "badge" by default). `events` is what
// a click does; the button's own onClick stays free for the engine's use.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/registry/BoundEvent.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class Material;
class Text;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class Badge;
class ScaleTween;

struct LabelPair {
  std::string labelName = "name";
  engine::Ref<engine::Text> label;
};

struct BadgePair {
  std::string badgeName = "badge";
  engine::Ref<Badge> badge;
};

class ButtonExtended : public engine::Button {
 public:
  engine::BoundEvent events;
  std::string sfx = "button_click";  // empty: silent
  std::vector<LabelPair> labels;
  std::vector<BadgePair> badges;
  std::map<std::string, LabelPair> labelsFastAccess;  // the first pair of each name
  std::map<std::string, BadgePair> badgesFastAccess;
  engine::Ref<ScaleTween> scaleTween;
  std::vector<engine::Ref<engine::Image>> images;  // of the object and its active descendants
  bool initialized = false;

  void Awake() override;
  // Once only; callers that need a label before the button's creation may call it first.
  void Initialize();

  void OnClick();
  // Nothing when no label has that name.
  void SetLabel(const std::string& value, const std::string& labelName = "name");
  // Null when no badge has that name.
  BadgePair* GetBadge(const std::string& badgeName = "badge");
  void SetActive(bool state);
  void SetMaterial(std::shared_ptr<engine::Material> material);
};

void RegisterButtonExtended(engine::TypeRegistry& registry);

}  // namespace quibbo
