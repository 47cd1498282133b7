// Graphic: the base of everything a canvas draws (images, raw images, text). It owns the colour,
// whether the pointer may hit it, and a tint that controls fade on top of the colour.
//
// A graphic lives on an object with a RectTransform (one is put in place at Awake when
// missing) somewhere below a Canvas. It is drawn in hierarchy order: parents before children,
// siblings in order, so a later sibling is drawn on top and is hit first.
#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;
class RectTransform;
class Texture;
class TypeRegistry;

class Graphic : public Behaviour {
 public:
  Color color = Color::White();
  // False: the pointer passes through this graphic (it is still drawn).
  bool raycastTarget = true;

  void Awake() override;

  RectTransform& rectTransform() const;
  // The nearest canvas among this object and its parents, or null.
  Canvas* canvas() const;

  void SetColor(Color c) { color = c; }
  void SetRaycastTarget(bool v) { raycastTarget = v; }

  // The tint multiplies `color` when drawing. It is not saved with the scene: controls set it
  // to show their state. Fades run on real time, so they work while the game is paused.
  void CrossFadeColor(Color target, float durationSeconds);
  void CrossFadeAlpha(float alpha, float durationSeconds);
  Color tint() const;
  // `color` × tint: what the vertices are coloured with before group alpha.
  Color drawColor() const { return color * tint(); }

  // The geometry in local space, coloured with drawColor(). The default is the rectangle.
  virtual void PopulateMesh(UiMesh& out) const;
  // What the geometry samples; null means plain white.
  virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
  // Whether a point in local space hits this graphic; called only for points inside the
  // rectangle. The default takes the whole rectangle.
  virtual bool IsRaycastLocationValid(Vec2 localPoint) const { (void)localPoint; return true; }
  // Size the content would like, in canvas units, for layout groups and size fitters;
  // negative on an axis that has no preference.
  virtual Vec2 preferredSize() const { return {-1, -1}; }

 private:
  struct Fade {
    float from = 1, to = 1;
    double start = 0;
    float duration = 0;
    float At(double now) const;
  };
  double Now() const;
  Fade rgb_[3];
  Fade alpha_;
};

void RegisterGraphic(TypeRegistry& r);

}  // namespace engine
