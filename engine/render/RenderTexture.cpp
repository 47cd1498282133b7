// RenderTexture: a device-side target with a reference size.
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/registry/Json.h"

namespace engine {

// Keeps a render texture's size and created flag; the pixels themselves live on the device. The
// constructor and SetSize raise width and height to at least 1, and the loader goes through the
// same constructor by way of Make.
RenderTexture::RenderTexture(int width, int height, int depthBits) : depthBits_(depthBits) {
  name_ = "RenderTexture";
  SetReferenceSize(std::max(1, width), std::max(1, height));
}

void RenderTexture::SetSize(int width, int height) {
  SetReferenceSize(std::max(1, width), std::max(1, height));
  SetPixels(nullptr, 1);  // a new version: the device makes the target anew
}

// Keeps the reference size, so Create() has only the flag to set again.
void RenderTexture::Release() {
  created_ = false;
  SetPixels(nullptr, 1);
}

void RegisterRenderTextureLoader(AssetDatabase& db) {
  db.RegisterLoader<RenderTexture>(
      {"*.rendertexture.json"},
      [](AssetDatabase&, const std::filesystem::path& full, const std::string& path, std::string& error) -> std::shared_ptr<RenderTexture> {
        std::string why;
        Json j = ReadJsonFile(full, why);
        if (j.is_discarded()) return error = why, nullptr;
        // The range test comes last because `out` holds the file's number only once JsonInt has
        // succeeded: 8192 passes, while 0, 8193 and 256.5 fail with the key named in `error`.
        auto size = [&](const char* key, int& out) {
          auto it = j.find(key);
          if (it == j.end() || !it->is_number_integer() || !JsonInt(*it, out) || out < 1 || out > 8192)
            return error = std::string(key) + ": expected a whole number of pixels from 1 to 8192", false;
          return true;
        };
        int w = 0, h = 0;
        if (!j.is_object() || !size("width", w) || !size("height", h)) return nullptr;
        auto rt = RenderTexture::Make(w, h);
        rt->SetName(path);
        return rt;
      });
}

}  // namespace engine
