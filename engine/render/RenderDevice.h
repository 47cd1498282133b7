// RenderDevice: the SDL renderer the frame is drawn with — a window's, or SDL's software renderer
// drawing into a surface in memory (headless runs, tests, screenshots) — with the device-side
// copies of textures.
//
// Texture cache: one SDL_Texture per engine Texture id, uploaded on first use and again when the
// texture's version changes; render textures become render targets. Entries unused for
// kEvictFrames frames are freed, so textures whose assets went away do not pile up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_render.h>

#include "engine/base/Math.h"
#include "engine/render/CellCut.h"
#include "engine/render/Letterbox.h"


namespace engine {

class DrawList;
class Texture;
enum class Showing;

struct RectCopy;

struct DeviceStats {
  int drawCalls = 0;
  int triangles = 0;
};

// One call the device made to SDL's renderer, as recorded for a benchmark's raw twin to replay
// with nothing of the engine in between (see RenderDevice::Record).
struct DeviceCall {
  // Modulate: a texture's colour, alpha or blending set (only the parts `changes` names);
  // DrawBlend: untextured triangles blend from here on.
  enum class Kind { Target, Clear, Geometry, Copy, Rect, Modulate, DrawBlend };
  enum Change : Uint8 { kColor = 1, kAlpha = 2, kBlend = 4 };
  Kind kind = Kind::Geometry;
  SDL_Texture* texture = nullptr;  // the target (null: the screen), the texture sampled or copied
  SDL_Color color{};               // Clear; Modulate: the colour and alpha modulation
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  Uint8 alpha = 255;               // Copy
  bool blend = true;               // Copy, Modulate
  Uint8 changes = 0;               // Modulate
  SDL_Rect source{}, target{};     // Rect: texels copied to target pixels, as the texture is set
};

class RenderDevice {
 public:
  static constexpr std::uint64_t kEvictFrames = 300;

  // SDL's software renderer into a width × height surface; needs no video driver.
  static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height, std::string& error);
  // Draws with an existing renderer (a window's); `owns` destroys it with the device.
  static std::unique_ptr<RenderDevice> ForRenderer(SDL_Renderer* renderer, bool owns);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  SDL_Renderer* sdl() const { return renderer_; }
  bool headless() const { return surface_ != nullptr; }
  // The size of the screen target in pixels (whichever render target is set): the view's when
  // one is set.
  Vec2 outputSize() const;
  // Draws the screen into this part of it only (a letterbox; origin bottom left, pixels), the
  // rest black; `whole` views the whole screen again. Screenshots keep the bars.
  void SetScreenView(const ScreenView& view);
  // Headless only: a new surface of this size (the picture is lost).
  void ResizeHeadless(int width, int height);

  // The device copy of `texture` (its silhouette when asked), uploaded as needed; null for null.
  SDL_Texture* Bind(const Texture* texture, bool silhouette = false);
  // Draws into a render texture from now on; null draws to the screen again.
  void SetTarget(const Texture* renderTexture);
  void Clear(Color color);
  void Submit(const DrawList& list);
  // Copies a whole texture over the whole current target, stretched with filtering; `blend`
  // mixes it in with `alpha`, otherwise it replaces the target's pixels (SDL's software
  // renderer filters only replacing copies).
  void Blit(const Texture* source, float alpha, bool blend);

  // The screen target's pixels as a new surface (the caller frees it), or null.
  SDL_Surface* ReadPixels();
  // Writes the screen target as PNG; false with `error` set.
  bool SavePng(const std::string& path, std::string& error);

  // Ends a frame: textures drawn this frame may re-rasterise (as fast as `showing` wants),
  // stale cache entries are freed. True when a texture drawn this frame re-rasterised (the frame
  // showed its old pixels).
  bool EndFrame(Showing showing);
  const DeviceStats& stats() const { return stats_; }
  // Called around each of SDL's drawing calls (geometry, copies, clears, target changes; never
  // nested), so that an allocation counter can leave out what SDL's renderer allocates inside
  // them for itself (SDL 2.26's software triangles do, on every call). Uploads are not inside:
  // a texture made or refilled every frame is the engine's doing.
  struct SdlCallWatch {
    void (*enter)() = nullptr;
    void (*leave)() = nullptr;
  };
  void WatchSdlCalls(SdlCallWatch watch) { watch_ = watch; }
  // Appends every call made to SDL from now on to `calls` (null: stops recording).
  void Record(std::vector<DeviceCall>* calls) { record_ = calls; }
  void ResetStats() { stats_ = {}; }

 private:
  RenderDevice() = default;
  void ReserveCutting();
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint32_t version = 0;
    int w = 0, h = 0;
    std::uint64_t lastFrame = 0;
    bool target = false;
    bool opaque = false;  // every pixel's alpha is full: a copy need not blend
  };
  SDL_Texture* Upload(const Texture& t, Entry& e);
  // Bind's entry (null for null): the device copy, uploaded as needed.
  Entry* BindEntry(const Texture* texture, bool silhouette);
  // The cache entry of `drawn` (a texture or its silhouette), marked as used this frame, so that
  // `source` may re-rasterise at the frame's end.
  Entry& Used(const Texture& drawn, const Texture& source);
  // A batch on SDL's software renderer: upright rectangles of one colour as copies of pixels
  // (engine/render/RectCopy.h), the rest as triangles, in their order.
  void DrawSoftware(const Entry& e, const SDL_Vertex* v, int vertexCount, const int* idx, std::size_t count);
  void Triangles(SDL_Texture* tex, const SDL_Vertex* v, int vertexCount, const int* idx, std::size_t count);
  // How SDL was last told to modulate and blend the texture a batch draws. Between batches every
  // device texture rests white, at full alpha and blended, as uploaded; inside one, copies set
  // only what differs from the copy before, and the triangles find it at rest again.
  struct Modulation {
    SDL_Color color{255, 255, 255, 255};
    bool blend = true;
  };
  void Modulate(SDL_Texture* tex, Modulation& told, const Modulation& wanted);
  void Copy(const Entry& e, const RectCopy& copy, Modulation& told);
  void Started();
  bool NeedsCutting(const SDL_Vertex* v, const int* idx, std::size_t count, Vec2 size) const;
  void Cut(const SDL_Vertex* v, const int* idx, std::size_t count, Vec2 size);

  SDL_Renderer* renderer_ = nullptr;
  bool ownsRenderer_ = false;
  SDL_Surface* surface_ = nullptr;
  std::unordered_map<std::uint64_t, Entry> cache_;
  std::vector<const Texture*> usedThisFrame_;
  std::uint64_t frame_ = 1;
  DeviceStats stats_;
  bool software_ = false;
  Vec2 targetSize_;
  mutable Vec2 screenSize_;
  std::vector<DeviceCall>* record_ = nullptr;
  SdlCallWatch watch_;
  DeviceCall& Recorded(DeviceCall::Kind kind, SDL_Texture* texture);
  void Geometry(SDL_Texture* texture, const SDL_Vertex* v, int vertexCount, const int* idx, int indexCount);
  ScreenView view_;
  bool drawingToScreen_ = true;
  Vec2 FullOutputSize() const;
  void ApplyScreenView();
  std::vector<SDL_Vertex> cutVertices_;
  std::vector<int> cutIndices_;
  std::vector<int> renumbered_;  // Geometry's indices, from the first vertex a call reaches
  CellCutScratch cutScratch_;
};

}  // namespace engine
