// GamesToastsIcon: the icon part of a toast — a UI image that shows a given picture, or the
// success or failure picture, or is hidden.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/EnumNames.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Image;
class TypeRegistry;
struct Sprite;
}  // namespace engine

namespace quibbo {

enum class ToastIconStyle : std::int32_t { NONE = 0, FAIL = 1, SUCCESS = 2 };

class GamesToastsIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  std::shared_ptr<engine::Sprite> successIcon;
  std::shared_ptr<engine::Sprite> failIcon;

  // Shows the icon with `sprite`.
  void SetIcon(std::shared_ptr<engine::Sprite> sprite);
  // NONE hides the icon; FAIL and SUCCESS show their picture.
  void SetIcon(ToastIconStyle style);
};

void RegisterGamesToastsIcon(engine::TypeRegistry& registry);

}  // namespace quibbo

template <>
struct engine::EnumNames<quibbo::ToastIconStyle> {
  static constexpr std::pair<const char*, quibbo::ToastIconStyle> values[] = {
      {"NONE", quibbo::ToastIconStyle::NONE}, {"FAIL", quibbo::ToastIconStyle::FAIL}, {"SUCCESS", quibbo::ToastIconStyle::SUCCESS}};
};
