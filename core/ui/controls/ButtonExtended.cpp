// ButtonExtended: click, sound, press animation, labels and badges.
#include "core/ui/controls/ButtonExtended.h"

#include "core/tween/ScaleTween.h"
#include "core/ui/controls/Badge.h"
#include "core/ui/UiSound.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quibbo {

// Wires a button's click to its configured effects and gives access to its labels and badges by
// name. Awake runs the base button's Awake and then Initialize, which hooks the engine's onClick,
// indexes the two pair lists and caches the tween and images; a flag makes later calls return at
// once. A click then goes from onClick to OnClick, which invokes `events`, plays the sound and
// restarts the tween. SetLabel and GetBadge call Initialize themselves, so they also work before
// Awake.
void ButtonExtended::Awake() {
  engine::Button::Awake();
  Initialize();
}

void ButtonExtended::Initialize() {
  if (initialized) return;
  initialized = true;
  // The listener holds a Ref instead of a raw `this`, so a click that arrives after the button is
  // gone finds null and does nothing.
  engine::Ref<ButtonExtended> self(this);
  onClick.AddListener([self] {
    if (ButtonExtended* b = self.Get()) b->OnClick();
  });
  // emplace leaves an existing key alone, so with two pairs named "name" the earlier one in the
  // list is found and the later one ignored.
  for (const LabelPair& p : labels) labelsFastAccess.emplace(p.labelName, p);
  for (const BadgePair& p : badges) badgesFastAccess.emplace(p.badgeName, p);
  scaleTween = gameObject().GetComponent<ScaleTween>();
  images.clear();
  for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>()) images.emplace_back(image);
}

void ButtonExtended::OnClick() {
  engine::Ref<ButtonExtended> self(this);
  events.Invoke();
  // A listener of `events` may destroy this button; without this check the next lines would read
  // members of a dead object.
  if (!self) return;
  PlayUiSound(sfx);
  if (ScaleTween* t = scaleTween.Get()) t->PlayForward(true);
}

void ButtonExtended::SetLabel(const std::string& value, const std::string& labelName) {
  Initialize();
  auto it = labelsFastAccess.find(labelName);
  if (it == labelsFastAccess.end()) return;
  if (engine::Text* label = it->second.label.Get()) label->SetText(value);
}

BadgePair* ButtonExtended::GetBadge(const std::string& badgeName) {
  Initialize();
  auto it = badgesFastAccess.find(badgeName);
  // Points into the map, not into `badges`, so a change made through it does not show in the list.
  return it == badgesFastAccess.end() ? nullptr : &it->second;
}

void ButtonExtended::SetActive(bool state) { gameObject().SetActive(state); }

void ButtonExtended::SetMaterial(std::shared_ptr<engine::Material> material) {
  // Covers the images gathered by Initialize; children added afterwards are not in the list.
  for (const auto& image : images)
    if (engine::Image* i = image.Get()) i->SetMaterial(material);
}

void RegisterButtonExtended(engine::TypeRegistry& r) {
  r.Record<LabelPair>("LabelPair").Field("labelName", &LabelPair::labelName).Field("label", &LabelPair::label);
  r.Record<BadgePair>("BadgePair").Field("badgeName", &BadgePair::badgeName).Field("badge", &BadgePair::badge);
  r.Component<ButtonExtended, engine::Button>("ButtonExtended")
      .Field("events", &ButtonExtended::events)
      .Field("sfx", &ButtonExtended::sfx)
      .Field("labels", &ButtonExtended::labels)
      .Field("badges", &ButtonExtended::badges)
      .Method("OnClick", &ButtonExtended::OnClick)
      .Method("SetActive", &ButtonExtended::SetActive);
}

}  // namespace quibbo
