// SameDrawList: whether two draw lists hold the same triangles in the same batches of the same
// textures, bit for bit — how a test tells a kept result from one made afresh.
#pragma once

#include <cstring>

#include "engine/render/DrawList.h"

namespace test {

inline bool SameDrawList(const engine::DrawList& a, const engine::DrawList& b) {
  if (a.vertices().size() != b.vertices().size() || a.indices() != b.indices() || a.batches().size() != b.batches().size())
    return false;
  for (std::size_t i = 0; i < a.batches().size(); ++i) {
    const engine::DrawBatch &x = a.batches()[i], &y = b.batches()[i];
    if (x.texture != y.texture || x.silhouette != y.silhouette || x.firstIndex != y.firstIndex || x.indexCount != y.indexCount)
      return false;
  }
  return a.vertices().empty() ||
         std::memcmp(a.vertices().data(), b.vertices().data(), a.vertices().size() * sizeof(SDL_Vertex)) == 0;
}

}  // namespace test
