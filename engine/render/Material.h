// Material: a named shader and its named parameters (floats, colours, 4-vectors, textures with
// offset and scale). Materials are assets ("materials/*.json") or made in code; a renderer's
// shared material is the asset itself, and material() gives the renderer a private copy.
//
// The renderer reads these parameter names (the game's names; anything else is kept and ignored):
//
// | parameter                          | effect                                                     |
// |------------------------------------|------------------------------------------------------------|
// | "_Color"                           | tint multiplied into the renderer's colour                 |
// | "_MainTex" offset / scale          | texture coordinates shifted and scaled; the texture repeats |
// | "_Progress"                        | radial fill: an angle in radians, clockwise from 12 o'clock |
// |                                    | (2π full); read only when the material sets it              |
// | "_HorizontalFrom" / "_HorizontalTo"| only u in [from, to] is drawn (defaults 0 and 1)            |
// | "_VerticalFrom" / "_VerticalTo"    | only v in [from, to] is drawn (defaults 0 and 1)            |
// | "_Intensity", "_OutlineBorder",    | outline glow behind the picture: its alpha × intensity;    |
// | "_BlurSize", "_OutlineColor"       | border 1.15 grows it 15 % of the picture's smaller side;   |
// |                                    | blur softens it over that fraction; drawn when intensity>0  |
// |                                    | and the shader is an outline shader (below)                 |
//
// Shader names with an effect: "Custom/HSVRangeOutlineShader" and "Custom/UIOutline" (outline),
// anything else draws the picture plainly with the parameters above.
//
// JSON asset:  { "shader": "Custom/UIOutline", "floats": { "_Intensity": 1 },
//                "colors": { "_OutlineColor": [1, 1, 0, 1] }, "vectors": { "_AnchoredPosition": [0,0,0,0] },
//                "textures": { "_MainTex": "art/x.png" }, "offsets": { "_MainTex": [0, 0] },
//                "scales": { "_MainTex": [1, 1] } }
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class AssetDatabase;
class Texture;

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vec4() = default;
  constexpr Vec4(float x_, float y_, float z_ = 0, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr bool operator==(const Vec4&) const = default;
};

// A set of named values; the parameters of a material, and a renderer's override block. Drawing
// reads them by name for every picture every frame: a name is looked up as it is given, never
// copied into a string first.
class MaterialProperties {
 public:
  void SetFloat(const std::string& name, float v) { floats_[name] = v; }
  float GetFloat(std::string_view name, float fallback = 0) const;
  bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
  void SetColor(const std::string& name, Color c) { colors_[name] = c; }
  Color GetColor(std::string_view name, Color fallback = Color::White()) const;
  bool HasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }
  void SetVector(const std::string& name, Vec4 v) { vectors_[name] = v; }
  Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
  void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { textures_[name] = std::move(t); }
  const std::shared_ptr<Texture>& GetTexture(std::string_view name) const;  // null when not set
  void SetTextureOffset(const std::string& name, Vec2 v) { offsets_[name] = v; }
  Vec2 GetTextureOffset(std::string_view name) const;
  void SetTextureScale(const std::string& name, Vec2 v) { scales_[name] = v; }
  Vec2 GetTextureScale(std::string_view name) const;
  bool empty() const;
  void Clear();
  // Values set here win over `base`'s.
  float FloatOr(const MaterialProperties* base, std::string_view name, float fallback) const;

 private:
  friend class Material;
  template <class V>
  using Named = std::map<std::string, V, std::less<>>;
  Named<float> floats_;
  Named<Color> colors_;
  Named<Vec4> vectors_;
  Named<std::shared_ptr<Texture>> textures_;
  Named<Vec2> offsets_;
  Named<Vec2> scales_;
};

class Material : public MaterialProperties {
 public:
  explicit Material(std::string shader = "Sprites/Default") { SetShader(std::move(shader)); }
  static std::shared_ptr<Material> Create(std::string shader) { return std::make_shared<Material>(std::move(shader)); }
  // A copy with the same shader and parameters (what a renderer's material() makes).
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader);
  std::string name;
  bool isOutline() const { return outline_; }

 private:
  std::string shader_;
  bool outline_ = false;  // of the shader, asked for every picture drawn
};

// "materials/*.json" and "*.mat.json".
void RegisterMaterialLoader(AssetDatabase& db);

}  // namespace engine
