// Meshes: a renderer drawing from the triangles it kept gives exactly what cutting the mesh
// afresh gives, after every kind of change to the mesh or to what it is drawn with.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RenderFixture.h"
#include "engine/registry/LoadContext.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "support/SameDrawList.h"

namespace {

using engine::Color;
using engine::Mesh;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::Vec2;
using engine::Vec3;

// A quad of two triangles whose texture repeats across it (cut at each repeat), beside a
// second filter sharing nothing with it.
struct MeshScene {
  // The body uses f and material, which their member initialisers have already set up by the time
  // it runs.
  MeshScene() {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    material->SetTexture("_MainTex", engine::Texture::FromSurface(pixels, "tiles"));
    // Texture coordinates then run to 2.5 across and 1.5 up, so the quad is cut at 1 and 2 one way
    // and at 1 the other. An uncut quad would not exercise the kept cutting.
    material->SetTextureScale("_MainTex", {2.5f, 1.5f});
    object = f.w.Make("quad");
    object->transform().SetLocalPosition({0.5f, -0.25f, 0});
    filter = object->AddComponent<MeshFilter>();
    filter->SetVertices({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
    filter->SetTriangles({0, 1, 2, 0, 2, 3});
    filter->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    filter->SetColors({Color::White(), {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 0.5f}});
    renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
  }

  // The list `r` draws, after a triangle of another texture.
  engine::DrawList Drawn(const MeshRenderer& r) const {
    engine::DrawList list;
    list.mapping = mapping;
    list.tint = tint;
    list.SetTexture(nullptr);
    const Color white = Color::White();
    // Takes the first three vertices, so the mesh's indices start further on. Kept triangles added
    // without that shift would show up as a difference.
    list.Triangle(list.Vertex({0, 0}, {0, 0}, white), list.Vertex({1, 0}, {1, 0}, white), list.Vertex({0, 1}, {0, 1}, white));
    r.Draw(list);
    return list;
  }
  // What a renderer that kept nothing draws of the same mesh, and its bounds.
  engine::DrawList Fresh(engine::Bounds& bounds) {
    // A new object each time, so its renderer has nothing kept to fall back on. Position and scale
    // are copied because changes alter them; a change that turned the object would need its
    // rotation copied here too.
    engine::GameObject* twin = f.w.Make("twin");
    twin->transform().SetLocalPosition(object->transform().localPosition());
    twin->transform().SetLocalScale(object->transform().localScale());
    // Shares the mesh itself rather than a copy, so the twin sees whatever the filter holds after
    // the change, including writes in place.
    twin->AddComponent<MeshFilter>()->mesh = filter->mesh;
    auto* r = twin->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(material);
    if (!renderer->propertyBlock().empty()) r->SetPropertyBlock(renderer->propertyBlock());
    engine::DrawList list = Drawn(*r);
    // Bounds are read while the twin still exists; r must not be used once it is destroyed below.
    bounds = r->bounds();
    f.w->DestroyImmediate(twin);
    return list;
  }
  // Scene data and animation bindings write a filter's arrays through its registered fields.
  void WriteThroughData(const char* field, const char* json) {
    engine::LoadContext ctx(*f.w, f.w->types(), f.w->assets(), "test");
    // Writes straight into the filter by field name, without going through its Set methods, so the
    // change has to be noticed from the data path alone. The name must be one registered for
    // MeshFilter.
    f.w->types().Find("MeshFilter")->FindField(field)->read(filter, engine::Json::parse(json), ctx);
    EXPECT_TRUE(ctx.errors.empty()) << field;
  }

  // Declared first, so it is destroyed last. The raw pointers below refer to objects in its world
  // and are good only while it lives.
  test::RenderFixture f;
  std::shared_ptr<engine::Material> material = engine::Material::Create("Unlit/Texture");
  engine::GameObject* object = nullptr;
  MeshFilter* filter = nullptr;
  MeshRenderer* renderer = nullptr;
  engine::DrawMapping mapping{40, 0, 100, 0, -40, 80};
  Color tint = Color::White();
};

struct MeshChange {
  const char* what;
  std::function<void(MeshScene&)> change;
};

TEST(Mesh, AKeptMeshIsTheMeshCutFromWhatItIsNow) {
  // Several kinds of change are covered: through the setters, through data, in place, by swapping
  // the mesh, and in what surrounds it, such as transform, material, block, mapping and tint.
  // In-place writes that keep an array's size are followed by MarkChanged or RecalculateBounds;
  // those that change a size, like the appended triangle, go without a mark.
  const MeshChange changes[] = {
      {"nothing", [](MeshScene&) {}},
      {"vertices set", [](MeshScene& s) { s.filter->SetVertices({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {0, 2, 0}}); }},
      {"triangles set", [](MeshScene& s) { s.filter->SetTriangles({0, 1, 3}); }},
      {"uv set", [](MeshScene& s) { s.filter->SetUv({{0, 0}, {2, 0}, {2, 1}, {0, 1}}); }},
      {"colours set", [](MeshScene& s) { s.filter->SetColors({{1, 1, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}); }},
      {"vertices through data", [](MeshScene& s) { s.WriteThroughData("vertices", "[[0, 0, 0], [1, 0, 0], [1, 3, 0], [0, 1, 0]]"); }},
      {"triangles through data", [](MeshScene& s) { s.WriteThroughData("triangles", "[0, 2, 3]"); }},
      {"uv through data", [](MeshScene& s) { s.WriteThroughData("uv", "[[0, 0], [1, 0], [1, 2], [0, 1]]"); }},
      {"colours through data", [](MeshScene& s) { s.WriteThroughData("colors", "[[1, 1, 1, 1], [0, 0, 0, 1], [1, 1, 1, 1], [1, 1, 1, 1]]"); }},
      {"a vertex moved in place, bounds recalculated",
       [](MeshScene& s) { s.filter->mesh->vertices[2] = {2.5f, 1.5f, 0}; s.filter->mesh->RecalculateBounds(); }},
      {"a texture coordinate written in place, marked",
       [](MeshScene& s) { s.filter->mesh->uv[1] = {1.75f, 0}; s.filter->mesh->MarkChanged(); }},
      {"a colour written in place, marked",
       [](MeshScene& s) { s.filter->mesh->colors[0] = {0, 0, 0, 1}; s.filter->mesh->MarkChanged(); }},
      {"an index written in place, marked", [](MeshScene& s) { s.filter->mesh->triangles[1] = 3; s.filter->mesh->MarkChanged(); }},
      {"a triangle appended in place", [](MeshScene& s) { s.filter->mesh->triangles.insert(s.filter->mesh->triangles.end(), {1, 2, 3}); }},
      {"colours removed in place", [](MeshScene& s) { s.filter->mesh->colors.clear(); }},
      {"cleared", [](MeshScene& s) { s.filter->mesh->Clear(); }},
      {"another mesh of the same size", [](MeshScene& s) {
         // The copy has the same array sizes and differs in one vertex, so comparing sizes cannot
         // tell the two apart.
         auto m = std::make_shared<Mesh>(*s.filter->mesh);
         m->vertices[0] = {-1, -1, 0};
         s.filter->SetMesh(m);
       }},
      {"the old mesh let go and a new one made", [](MeshScene& s) {
         Mesh copy = *s.filter->mesh;
         copy.uv[0] = {0.5f, 0.5f};
         // Let go before the replacement is made, so the new mesh may land at the old one's
         // address. A renderer that recognised its mesh by pointer alone could then keep drawing
         // the old triangles.
         s.filter->mesh.reset();
         s.filter->SetMesh(std::make_shared<Mesh>(copy));
       }},
      {"a shared mesh written by one of its filters", [](MeshScene& s) {
         // Two filters now hold one mesh. The reference is taken from the writing filter's mesh
         // after SetUv, so the check holds for whichever mesh that filter ends up with.
         s.f.w.Make("other")->AddComponent<MeshFilter>()->mesh = s.filter->mesh;
         s.filter->SetUv({{0, 0}, {3, 0}, {3, 3}, {0, 3}});
       }},
      {"the object moved", [](MeshScene& s) { s.object->transform().SetLocalPosition({1, 1, 0}); }},
      {"the object scaled", [](MeshScene& s) { s.object->transform().SetLocalScale({2, 0.5f, 1}); }},
      {"the material's colour", [](MeshScene& s) { s.material->SetColor("_Color", {0.5f, 1, 1, 1}); }},
      {"the texture's repeats", [](MeshScene& s) { s.material->SetTextureScale("_MainTex", {4, 1}); }},
      {"the texture scrolled", [](MeshScene& s) { s.material->SetTextureOffset("_MainTex", {0.3f, 0.1f}); }},
      {"the block's colour", [](MeshScene& s) {
         // The material stays as it was, so the difference comes from this renderer alone. Fresh
         // hands the block on to the twin, or the reference would lack the colour.
         engine::MaterialProperties block;
         block.SetColor("_Color", {1, 0.5f, 0.5f, 1});
         s.renderer->SetPropertyBlock(block);
       }},
      {"the block's scroll", [](MeshScene& s) {
         engine::MaterialProperties block;
         block.SetTextureOffset("_MainTex", {0.2f, 0});
         s.renderer->SetPropertyBlock(block);
       }},
      {"the camera moved", [](MeshScene& s) { s.mapping.c = 60; }},
      {"the light dimmed", [](MeshScene& s) { s.tint = {0.5f, 0.5f, 0.5f, 1}; }},
  };
  for (const MeshChange& c : changes) {
    // A new scene for each change, so that no case inherits what an earlier one altered.
    MeshScene s;
    // This draw and the bounds call give the renderer something to keep before the change. Without
    // them every case would be a first draw and could not fail through stale triangles or bounds.
    s.Drawn(*s.renderer);
    (void)s.renderer->bounds();
    c.change(s);
    // Frame 0 must notice the change; frame 1 draws from what was kept while doing so, which must
    // be just as right.
    for (int frame = 0; frame < 2; ++frame) {
      engine::Bounds fresh;
      const engine::DrawList reference = s.Fresh(fresh);
      EXPECT_TRUE(test::SameDrawList(s.Drawn(*s.renderer), reference)) << c.what << ", frame " << frame;
      const engine::Bounds kept = s.renderer->bounds();
      // Compared exactly, with no tolerance: kept bounds have to be the very values a new renderer
      // works out from the same mesh and transform.
      EXPECT_EQ(kept.center, fresh.center) << c.what << ", frame " << frame;
      EXPECT_EQ(kept.extents, fresh.extents) << c.what << ", frame " << frame;
    }
  }
}

// The contract the kept triangles rest on: a write in place that keeps every array's size is
// seen once it is marked (and not before, which shows that the kept triangles are drawn).
TEST(Mesh, AWriteInPlaceIsDrawnOnceMarked) {
  MeshScene s;
  const engine::DrawList before = s.Drawn(*s.renderer);
  // Red becomes black with the array still four long, so nothing but a mark can give the write
  // away.
  s.filter->mesh->colors[1] = {0, 0, 0, 1};
  EXPECT_TRUE(test::SameDrawList(s.Drawn(*s.renderer), before));
  s.filter->mesh->MarkChanged();
  engine::Bounds bounds;
  const engine::DrawList reference = s.Fresh(bounds);
  // Makes sure the new colour alters the list at all. If it did not, the comparison below would
  // pass even with the old triangles still drawn.
  EXPECT_FALSE(test::SameDrawList(reference, before));
  EXPECT_TRUE(test::SameDrawList(s.Drawn(*s.renderer), reference));
}

}  // namespace
