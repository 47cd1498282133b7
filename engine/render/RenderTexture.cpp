// RenderTexture: a device-side target with a reference size.
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits) : depthBits_(depthBits) {
  name_ = "RenderTexture";
  SetReferenceSize(std::max(1, width), std::max(1, height));
}

void RenderTexture::SetSize(int width, int height) {
  SetReferenceSize(std::max(1, width), std::max(1, height));
  SetPixels(nullptr, 1);  // a new version: the device makes the target anew
}

void RenderTexture::Release() {
  created_ = false;
  SetPixels(nullptr, 1);
}

}  // namespace engine
