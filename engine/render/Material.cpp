// Material parameters and the material file loader.
#include "engine/render/Material.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Texture.h"
#include "engine/registry/Json.h"

namespace engine {
namespace {
// Looks up named material values and fills materials from JSON files. The getters share Find,
// which returns a reference to the stored value or to the fallback passed in. The loader parses a
// file, and ReadMaterial then takes the shader and one section after another, stopping at the
// first bad value; the half-filled material is then dropped and the error text tells where it
// failed.
template <class M, class V>
const V& Find(const M& map, std::string_view name, const V& fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

float MaterialProperties::GetFloat(std::string_view name, float fallback) const { return Find(floats_, name, fallback); }
Color MaterialProperties::GetColor(std::string_view name, Color fallback) const { return Find(colors_, name, fallback); }
Vec4 MaterialProperties::GetVector(std::string_view name, Vec4 fallback) const { return Find(vectors_, name, fallback); }
const std::shared_ptr<Texture>& MaterialProperties::GetTexture(std::string_view name) const {
  // The getter returns a reference, so the null fallback must outlive the call; a local or
  // temporary would dangle. The other getters return copies and can pass temporaries.
  static const std::shared_ptr<Texture> none;
  return Find(textures_, name, none);
}
Vec2 MaterialProperties::GetTextureOffset(std::string_view name) const { return Find(offsets_, name, Vec2{}); }
Vec2 MaterialProperties::GetTextureScale(std::string_view name) const { return Find(scales_, name, Vec2{1, 1}); }

bool MaterialProperties::empty() const {
  return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty() && offsets_.empty() && scales_.empty();
}
// Called on a Material, this resets the parameters only; its shader, outline flag and name stay.
void MaterialProperties::Clear() { *this = MaterialProperties(); }

// The order is own value, then base's, then the fallback. A value set here to 0 still wins, since
// presence decides and not the number.
float MaterialProperties::FloatOr(const MaterialProperties* base, std::string_view name, float fallback) const {
  if (auto it = floats_.find(name); it != floats_.end()) return it->second;
  return base ? base->GetFloat(name, fallback) : fallback;
}

void Material::SetShader(std::string shader) {
  shader_ = std::move(shader);
  // Tests shader_ because the argument has been moved from. The flag must change together with the
  // name, so shader_ should be set only through here.
  outline_ = shader_ == "Custom/HSVRangeOutlineShader" || shader_ == "Custom/UIOutline";
}

namespace {
// Accepts n to 4 numbers and writes as many as the array holds, so out needs room for 4 even when
// n is 2. Slots not given keep the caller's defaults: the colour [1, 0.5, 0] gets alpha 1.
bool ReadNumbers(const Json& j, float* out, std::size_t n) {
  if (!j.is_array() || j.size() < n || j.size() > 4) return false;
  for (std::size_t i = 0; i < j.size() && i < 4; ++i) {
    if (!JsonFloat(j[i], out[i])) return false;
  }
  return true;
}

bool ReadMaterial(AssetDatabase& db, const Json& j, Material& m, std::string& error) {
  if (!j.is_object()) return error = "expected an object", false;
  // A missing section is fine, as all are optional. A refused entry is reported by section and
  // name, such as "colors._Color: not a value of this section", unless an error text is already
  // there.
  auto section = [&](const char* key, auto each) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_object()) return error = std::string(key) + ": expected an object", false;
    for (auto& [name, v] : it->items())
      if (!each(name, v)) {
        if (error.empty()) error = std::string(key) + "." + name + ": not a value of this section";
        return false;
      }
    return true;
  };
  if (auto it = j.find("shader"); it != j.end()) {
    if (!it->is_string()) return error = "shader: expected a name", false;
    m.SetShader(it->get<std::string>());
  }
  return section("floats", [&](const std::string& n, const Json& v) {
    float f = 0;
    // The setters return nothing, so the comma supplies the true; a value that does not parse is
    // never set.
    return JsonFloat(v, f) && (m.SetFloat(n, f), true);
  }) &&
         section("colors", [&](const std::string& n, const Json& v) {
           float c[4] = {1, 1, 1, 1};
           return ReadNumbers(v, c, 3) && (m.SetColor(n, {c[0], c[1], c[2], c[3]}), true);
         }) &&
         section("vectors", [&](const std::string& n, const Json& v) {
           float c[4] = {0, 0, 0, 0};
           return ReadNumbers(v, c, 2) && (m.SetVector(n, {c[0], c[1], c[2], c[3]}), true);
         }) &&
         section("offsets", [&](const std::string& n, const Json& v) {
           float c[4] = {};
           return ReadNumbers(v, c, 2) && (m.SetTextureOffset(n, {c[0], c[1]}), true);
         }) &&
         section("scales", [&](const std::string& n, const Json& v) {
           float c[4] = {};
           return ReadNumbers(v, c, 2) && (m.SetTextureScale(n, {c[0], c[1]}), true);
         }) &&
         section("textures", [&](const std::string& n, const Json& v) {
           if (!v.is_string()) return false;
           m.SetTexture(n, db.Load<Texture>(v.get<std::string>()));  // a missing picture shows its placeholder
           return true;
         });
}
}  // namespace

void RegisterMaterialLoader(AssetDatabase& db) {
  db.RegisterLoader<Material>(
      {"materials/*.json", "*.mat.json"},
      [](AssetDatabase& d, const std::filesystem::path& full, const std::string& path, std::string& error) -> std::shared_ptr<Material> {
        std::string why;
        Json j = ReadJsonFile(full, why);
        // A discarded value marks a file that gave no usable JSON; why holds the reason.
        if (j.is_discarded()) return error = why, nullptr;
        auto m = std::make_shared<Material>();
        m->name = path;
        if (!ReadMaterial(d, j, *m, error)) return nullptr;
        return m;
      });
}

}  // namespace engine
