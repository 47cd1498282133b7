// UiGraphic: what every graphic of a canvas (Image, RawImage, Text) adds to the renderer's
// Graphic (colour, material, raycastTarget): its layout rectangle, a tint that controls fade on
// top of the colour, its geometry in local space, and the pointer hit test.
//
// A graphic lives on an object with a RectTransform (one is put in place at Awake when
// missing) below a Canvas. It is drawn in hierarchy order: parents before children, siblings in
// order, so a later sibling is drawn on top and is hit first.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;
class LayoutInputs;
class RectTransform;
class Texture;

class UiGraphic : public Graphic {
 public:
  void Awake() override;

  RectTransform& rectTransform() const;
  // The nearest canvas among this object and its parents, or null.
  Canvas* canvas() const;

  void SetRaycastTarget(bool v) { raycastTarget = v; }

  // The tint multiplies color() when drawing. It is not saved with the scene: controls set it
  // to show their state. Fades run on real time, so they also run while the game is paused.
  void CrossFadeColor(Color target, float durationSeconds);
  void CrossFadeAlpha(float alpha, float durationSeconds);
  Color tint() const;
  // color() × tint(): what the vertices are coloured with, before the groups' alpha.
  Color drawColor() const { return color() * tint(); }

  // Maps OnPopulateMesh's geometry through the object's transform into the canvas's space.
  void PopulateMesh(DrawList& list, float groupAlpha) const override;
  // The geometry in local space (canvas units), coloured with drawColor().
  virtual void OnPopulateMesh(UiMesh& out) const = 0;
  // What that geometry samples; null is plain colour.
  virtual const Texture* mainTexture() const { return nullptr; }

  // Whether a point of the local space hits this graphic; asked only for points inside the
  // rectangle. The whole rectangle by default.
  virtual bool IsRaycastLocationValid(Vec2 localPoint) const { (void)localPoint; return true; }
  // Size the content would like, in canvas units, for layout groups and size fitters;
  // negative on an axis that has no wish.
  virtual Vec2 preferredSize() const { return {-1, -1}; }
  // What preferredSize follows, for a layout to tell from one frame to the next whether it may
  // have changed (engine/ui/CanvasLayout.h): the size itself unless a graphic says otherwise.
  virtual void AddLayoutInputs(LayoutInputs& out) const;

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

void RegisterUiGraphic(TypeRegistry& r);

}  // namespace engine
