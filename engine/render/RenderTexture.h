// RenderTexture: a texture a camera draws into (its targetTexture) and a UI raw image shows.
// Its pixels live only on the render device; Create() / Release() bracket them, and a resize
// (SetSize) releases and makes them anew at the next frame.
#pragma once

#include <memory>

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

 private:
  int depthBits_;
  bool created_ = true;
};

}  // namespace engine
