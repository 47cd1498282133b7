// RawImage: a whole texture — an image file, or a render texture a camera draws into — stretched
// over the rectangle. uvRect picks the part shown, in texture coordinates 0..1 from the texture's
// bottom left (x, y, width, height); (0, 0, 1, 1) is all of it.
#pragma once

#include <memory>

#include "engine/ui/Rect.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class RawImage : public UiGraphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};

  void SetTexture(std::shared_ptr<Texture> t) { texture = std::move(t); }
  void SetNativeSize();

  void PopulateMesh(DrawList& list, float groupAlpha) const override;
  void OnPopulateMesh(UiMesh& out) const override;
  const Texture* mainTexture() const override { return texture.get(); }
  Vec2 preferredSize() const override;
};

void RegisterRawImage(TypeRegistry& r);

}  // namespace engine
