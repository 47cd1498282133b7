// Image: a sprite (or, without one, plain colour) stretched over the rectangle, tinted by its
// colour, drawn through its material's effects (outline, radial progress, fill ranges, scroll).
//
// type Filled ("imageType" in scene files, where "type" names the component) shows only part
// of the picture, fillAmount (0..1) of it:
//
// | fillMethod | fillOrigin                                    | grows                            |
// |------------|-----------------------------------------------|----------------------------------|
// | Horizontal | 0 left, 1 right                               | from that edge across            |
// | Vertical   | 0 bottom, 1 top                               | from that edge across            |
// | Radial90   | 0 bottom left, 1 top left, 2 top right,       | a quarter turn about that corner |
// |            | 3 bottom right                                |                                  |
// | Radial180  | 0 bottom, 1 left, 2 top, 3 right              | a half turn about that edge's    |
// |            |                                               | middle                           |
// | Radial360  | 0 bottom, 1 right, 2 top, 3 left              | a full turn about the centre,    |
// |            |                                               | starting towards that edge       |
//
// Radial fills turn clockwise unless fillClockwise is false, and are measured across the
// picture as if it were square. A filled image takes the material's colour parameters but not
// its shape effects. preserveAspect fits the sprite inside the rectangle without stretching,
// the spare room placed by the pivot.
#pragma once

#include <memory>

#include "engine/base/EnumNames.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

struct Sprite;

class Image : public UiGraphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
  void SetFillAmount(float v) { fillAmount = Clamp01(v); }
  // Sizes the rectangle to the sprite's size in canvas units.
  void SetNativeSize();

  void PopulateMesh(DrawList& list, float groupAlpha) const override;
  void OnPopulateMesh(UiMesh& out) const override;
  const Texture* mainTexture() const override;
  Vec2 preferredSize() const override;
  // The sprite's size and pixels per unit; the canvas's reference pixels per unit, the rest of
  // what the size follows, is watched with the canvas's scaler.
  void AddLayoutInputs(LayoutInputs& out) const override;

  // Where the picture is drawn inside the rectangle (local space).
  Rect DrawRect() const;

 private:
  // Sprite pixels per canvas unit at native size.
  float pixelsPerUnit() const;
};

void RegisterImage(TypeRegistry& r);

}  // namespace engine

template <>
struct engine::EnumNames<engine::Image::Type> {
  static constexpr std::pair<const char*, engine::Image::Type> values[] = {{"Simple", engine::Image::Type::Simple},
                                                                           {"Filled", engine::Image::Type::Filled}};
};
template <>
struct engine::EnumNames<engine::Image::FillMethod> {
  static constexpr std::pair<const char*, engine::Image::FillMethod> values[] = {
      {"Horizontal", engine::Image::FillMethod::Horizontal},
      {"Vertical", engine::Image::FillMethod::Vertical},
      {"Radial90", engine::Image::FillMethod::Radial90},
      {"Radial180", engine::Image::FillMethod::Radial180},
      {"Radial360", engine::Image::FillMethod::Radial360}};
};
