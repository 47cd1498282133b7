// GamesToastsIcon: which picture the toast's icon shows.
#include "core/ui/widgets/GamesToastsIcon.h"

#include "engine/assets/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace quibbo {

// Switches the toast's image object on with a picture, or off. The style overload picks one of the
// two stored sprites and passes it to the sprite overload, so activating and assigning happen in
// one place. Hiding only deactivates the object and does not touch its sprite. Without an image
// neither overload does anything.
void GamesToastsIcon::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
  engine::Image* image = icon.Get();
  if (!image) return;
  image->gameObject().SetActive(true);
  image->SetSprite(std::move(sprite));
}

void GamesToastsIcon::SetIcon(ToastIconStyle style) {
  switch (style) {
    case ToastIconStyle::NONE:
      if (engine::Image* image = icon.Get()) image->gameObject().SetActive(false);
      return;
    case ToastIconStyle::FAIL: SetIcon(failIcon); return;
    case ToastIconStyle::SUCCESS: SetIcon(successIcon); return;
  }
}

void RegisterGamesToastsIcon(engine::TypeRegistry& r) {
  r.Enum<ToastIconStyle>("ToastIconStyle");
  r.Component<GamesToastsIcon>("GamesToastsIcon")
      .Field("icon", &GamesToastsIcon::icon)
      .Field("successIcon", &GamesToastsIcon::successIcon)
      .Field("failIcon", &GamesToastsIcon::failIcon)
      .Method("SetIcon", static_cast<void (GamesToastsIcon::*)(ToastIconStyle)>(&GamesToastsIcon::SetIcon));
}

}  // namespace quibbo
