// RenderTexture: a texture a camera draws into (its targetTexture) and a UI raw image shows.
// Its pixels live only on the render device; Create() / Release() bracket them, and a resize
// (SetSize) releases and makes them anew at the next frame.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Texture.h"

namespace engine {

class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits = 16);
  static std::shared_ptr<RenderTexture> Make(int width, int height, int depthBits = 16) {
    return std::make_shared<RenderTexture>(width, height, depthBits);
  }

  bool isRenderTarget() const override { return true; }
  // Pixels in whole pixels; a change takes effect on the device before the next draw into it.
  void SetSize(int width, int height);
  void Create() { created_ = true; }
  void Release();
  bool IsCreated() const { return created_; }
  int depth() const { return depthBits_; }
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  int depthBits_;
  bool created_ = true;
};

class AssetDatabase;
// "*.rendertexture.json": { "width": 256, "height": 256 } — one shared texture per file, so a
// camera and the raw image that shows it can name the same picture in scene data.
void RegisterRenderTextureLoader(AssetDatabase& db);

}  // namespace engine
