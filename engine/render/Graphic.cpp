// Graphic registration: the colour and material every UI graphic has.
#include "engine/render/Graphic.h"

#include "engine/registry/TypeRegistry.h"

namespace engine {

void RegisterGraphic(TypeRegistry& r) {
  r.Component<Graphic>("Graphic")
      .Property<Color>("color", &Graphic::color, &Graphic::SetColor)
      .Property<std::shared_ptr<Material>>("material", &Graphic::material, &Graphic::SetMaterial)
      .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
