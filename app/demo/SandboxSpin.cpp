// The showcase's small animation behaviour.
#include "app/demo/SandboxSpin.h"

#include <cmath>

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Mesh.h"

namespace quibbo::demo {

// Advances one angle by frame time and derives both the circling and the pulse from it, while the
// texture scroll adds up its own offset. Pausing skips all three and keeps angle and offset, so
// motion resumes where it stopped.
void SandboxSpin::Update() {
  if (!spinning) return;
  const float dt = world().time().deltaTime;
  // Turns become radians here: at speed 0.25, one second adds a quarter turn, about 1.57.
  angle_ += speed * dt * 6.2831853f;
  engine::Transform& t = transform();
  if (radius > 0) {
    const engine::Vec3 p = t.localPosition();
    t.SetLocalPosition({centre.x + std::cos(angle_) * radius, centre.y + std::sin(angle_) * radius, p.z});
  }
  if (pulse > 0) {
    // Twice the angle gives two swings per turn; a pulse of 0.1 moves the scale between 0.9 and
    // 1.1, replacing whatever scale the object had.
    const float s = 1 + pulse * std::sin(angle_ * 2);
    t.SetLocalScale({s, s, 1});
  }
  if (scroll != engine::Vec2{}) {
    offset_ += scroll * dt;
    if (auto* r = gameObject().GetComponent<engine::MeshRenderer>(); r && r->sharedMaterial())
      r->sharedMaterial()->SetTextureOffset("_MainTex", offset_);
  }
}

void RegisterSandboxTypes(engine::TypeRegistry& r) {
  r.Component<SandboxSpin>("SandboxSpin")
      .Field("centre", &SandboxSpin::centre)
      .Field("radius", &SandboxSpin::radius)
      .Field("speed", &SandboxSpin::speed)
      .Field("pulse", &SandboxSpin::pulse)
      .Field("scroll", &SandboxSpin::scroll)
      .Field("spinning", &SandboxSpin::spinning)
      .Method("SetSpinning", &SandboxSpin::SetSpinning);
}

}  // namespace quibbo::demo
