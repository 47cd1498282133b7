// The feeding game's background fit.
#include "core/ui/display/MatchingGameBGFix.h"

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace quibbo {

void MatchingGameBGFix::Start() { UpdateBG(); }

void MatchingGameBGFix::Update() {
  if (onUpdate) UpdateBG();
}

void MatchingGameBGFix::UpdateBG() {
  if (!_camera) _camera = engine::Camera::MainOf(world());
  if (!sprite || !_camera) return;
  float s = 1;
  const float aspect = _camera->aspect();
  // The sprite's own width, not its drawn bounds: the scale written here must not feed back.
  const float width = sprite->sprite ? sprite->sprite->size().x : 0;
  if (aspect > thresholdAspect && width > 0) s = 2 * _camera->orthographicSize * aspect / width;
  sprite->transform().SetLocalScale({s, s, s});
}

void RegisterMatchingGameBGFix(engine::TypeRegistry& r) {
  r.Component<MatchingGameBGFix>("MatchingGameBGFix")
      .Field("onUpdate", &MatchingGameBGFix::onUpdate)
      .Field("sprite", &MatchingGameBGFix::sprite)
      .Field("thresholdAspect", &MatchingGameBGFix::thresholdAspect)
      .Field("_camera", &MatchingGameBGFix::_camera)
      .Method("UpdateBG", &MatchingGameBGFix::UpdateBG);
}

}  // namespace quibbo
