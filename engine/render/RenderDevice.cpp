// The SDL side of drawing: renderer set-up, the texture cache, geometry submission, read-back.
#include "engine/render/RenderDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/CellCut.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RectCopy.h"

namespace engine {
namespace {

// Brackets one of SDL's drawing calls for the device's watcher.
class SdlCall {
 public:
  explicit SdlCall(const RenderDevice::SdlCallWatch& watch) : watch_(watch) {
    if (watch_.enter) watch_.enter();
  }
  ~SdlCall() {
    if (watch_.leave) watch_.leave();
  }
  SdlCall(const SdlCall&) = delete;
  SdlCall& operator=(const SdlCall&) = delete;

 private:
  const RenderDevice::SdlCallWatch& watch_;
};

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height, std::string& error) {
  std::unique_ptr<RenderDevice> d(new RenderDevice());
  d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
  if (d->surface_) d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
  if (!d->renderer_) {
    error = std::string("the software renderer could not start: ") + SDL_GetError();
    return nullptr;
  }
  d->ownsRenderer_ = true;
  d->Started();
  return d;
}

std::unique_ptr<RenderDevice> RenderDevice::ForRenderer(SDL_Renderer* renderer, bool owns) {
  std::unique_ptr<RenderDevice> d(new RenderDevice());
  d->renderer_ = renderer;
  d->ownsRenderer_ = owns;
  d->Started();
  return d;
}

void RenderDevice::Started() {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  targetSize_ = outputSize();
  if (software_) ReserveCutting();
}

void RenderDevice::ReserveCutting() {
  // Room for what a frame of large pictures is cut into, so that the first one drawn after the
  // game has been running (a menu met again skips the opener that drew them early) finds it.
  constexpr std::size_t kPieces = 1024, kCorners = 64;
  cutVertices_.reserve(kPieces);
  cutIndices_.reserve(3 * kPieces);
  for (auto* outline : {&cutScratch_.whole, &cutScratch_.left, &cutScratch_.column, &cutScratch_.bottom, &cutScratch_.piece})
    outline->reserve(kCorners);
}

RenderDevice::~RenderDevice() {
  for (auto& [id, e] : cache_) SDL_DestroyTexture(e.texture);
  if (ownsRenderer_ && renderer_) SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

Vec2 RenderDevice::outputSize() const { return view_.whole ? FullOutputSize() : view_.size; }

void RenderDevice::SetScreenView(const ScreenView& view) {
  view_ = view;
  if (drawingToScreen_) {
    ApplyScreenView();
    targetSize_ = outputSize();
  }
}

void RenderDevice::ApplyScreenView() {
  if (view_.whole) {
    SDL_RenderSetViewport(renderer_, nullptr);
    return;
  }
  // SDL's viewports count from the top left.
  const Vec2 full = FullOutputSize();
  const SDL_Rect r{static_cast<int>(view_.origin.x), static_cast<int>(full.y - view_.origin.y - view_.size.y),
                   static_cast<int>(view_.size.x), static_cast<int>(view_.size.y)};
  SDL_RenderSetViewport(renderer_, &r);
}

Vec2 RenderDevice::FullOutputSize() const {
  if (surface_) return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
  // SDL answers with the render target's size while one is set: the screen's is the one it
  // gave when none was.
  if (!SDL_GetRenderTarget(renderer_)) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    screenSize_ = {static_cast<float>(w), static_cast<float>(h)};
  }
  return screenSize_;
}

void RenderDevice::ResizeHeadless(int width, int height) {
  if (!surface_ || (surface_->w == width && surface_->h == height)) return;
  // Device textures belong to the renderer: they go with it.
  for (auto& [id, e] : cache_) SDL_DestroyTexture(e.texture);
  cache_.clear();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  Started();
}

namespace {

// Every pixel's alpha full (most pictures stop at their first corner).
bool Opaque(const SDL_Surface& s) {
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch);
    for (int x = 0; x < s.w; ++x)
      if ((row[x] >> 24) != 0xff) return false;
  }
  return true;
}

}  // namespace

SDL_Texture* RenderDevice::Upload(const Texture& t, Entry& e) {
  SDL_Surface* s = t.surface();
  const bool target = t.isRenderTarget();
  const int w = target ? t.width() : (s ? s->w : 0), h = target ? t.height() : (s ? s->h : 0);
  if (w <= 0 || h <= 0) return nullptr;
  if (!e.texture || e.w != w || e.h != h || e.target != target) {
    SDL_DestroyTexture(e.texture);
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                  target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, w, h);
    if (!e.texture) {
      LogError(t.name() + ": the renderer refused a texture of " + std::to_string(w) + " x " + std::to_string(h) +
               " (" + SDL_GetError() + ")");
      return nullptr;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    e.w = w;
    e.h = h;
    e.target = target;
    if (target) {
      // A new target starts transparent.
      SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
      SDL_SetRenderTarget(renderer_, e.texture);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderClear(renderer_);
      SDL_SetRenderTarget(renderer_, previous);
    }
  }
  SDL_SetTextureScaleMode(e.texture, t.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  if (!target) SDL_UpdateTexture(e.texture, nullptr, s->pixels, s->pitch);
  e.opaque = !target && Opaque(*s);
  e.version = t.version();
  return e.texture;
}

SDL_Texture* RenderDevice::Bind(const Texture* texture, bool silhouette) {
  Entry* e = BindEntry(texture, silhouette);
  return e ? e->texture : nullptr;
}

RenderDevice::Entry* RenderDevice::BindEntry(const Texture* texture, bool silhouette) {
  if (!texture) return nullptr;
  const Texture* t = silhouette ? texture->Silhouette().get() : texture;
  Entry& e = Used(*t, *texture);
  if (!e.texture || e.version != t->version()) Upload(*t, e);
  return &e;
}

RenderDevice::Entry& RenderDevice::Used(const Texture& drawn, const Texture& source) {
  Entry& e = cache_[drawn.id()];
  if (e.lastFrame != frame_) {
    e.lastFrame = frame_;
    usedThisFrame_.push_back(&source);
  }
  return e;
}

void RenderDevice::SetTarget(const Texture* renderTexture) {
  SDL_Texture* target = renderTexture ? Bind(renderTexture) : nullptr;
  {
    const SdlCall call(watch_);
    SDL_SetRenderTarget(renderer_, target);
  }
  if (record_) Recorded(DeviceCall::Kind::Target, target);
  drawingToScreen_ = renderTexture == nullptr;
  if (drawingToScreen_) ApplyScreenView();
  targetSize_ = renderTexture ? Vec2{static_cast<float>(renderTexture->width()), static_cast<float>(renderTexture->height())}
                              : outputSize();
}

void RenderDevice::Clear(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  const SDL_Color color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  if (record_) Recorded(DeviceCall::Kind::Clear, nullptr).color = color;  // a letterbox's bars are not replayed
  const SdlCall call(watch_);
  if (drawingToScreen_ && !view_.whole) {
    // A clear ignores the viewport: the bars go black and the view takes the colour.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, nullptr);
    return;
  }
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

namespace {

// SDL 2.26's software triangles mis-sample, and can even crash, on triangles that are large or
// reach past the target: those are cut to the target and into cells of kCell pixels first, in
// pieces that meet exactly (engine/render/CellCut.h).
constexpr float kCell = 512;

}  // namespace

bool RenderDevice::NeedsCutting(const SDL_Vertex* v, const int* idx, std::size_t count, Vec2 size) const {
  if (!software_) return false;
  for (std::size_t i = 0; i < count; i += 3)
    if (NeedsCells(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], size, kCell)) return true;
  return false;
}

void RenderDevice::Cut(const SDL_Vertex* v, const int* idx, std::size_t count, Vec2 size) {
  cutVertices_.clear();
  cutIndices_.clear();
  for (std::size_t i = 0; i < count; i += 3)
    CutIntoCells(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], size, kCell, cutVertices_, cutIndices_, cutScratch_);
}

namespace {

// Every corner transparent: blending leaves the target as it was, on every renderer.
bool Invisible(const SDL_Vertex* v, const int* idx, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (v[idx[i]].color.a != 0) return false;
  return true;
}

}  // namespace

void RenderDevice::Submit(const DrawList& list) {
  // Untextured triangles blend by the renderer's draw mode, which starts as a plain copy.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (record_) Recorded(DeviceCall::Kind::DrawBlend, nullptr);
  const SDL_Vertex* v = list.vertices().data();
  const int vertexCount = static_cast<int>(list.vertices().size());
  for (const DrawBatch& b : list.batches()) {
    if (b.indexCount == 0) continue;
    const int* idx = list.indices().data() + b.firstIndex;
    if (Invisible(v, idx, b.indexCount)) {
      // A picture faded all the way out (a layer waiting to cross-fade in) costs no upload and
      // no drawing; it still counts as drawn, so that it settles and re-rasterises as if seen.
      if (b.texture) Used(*b.texture, *b.texture);
      continue;
    }
    const Entry* e = BindEntry(b.texture, b.silhouette);
    if (software_ && e && e->texture) {
      DrawSoftware(*e, v, vertexCount, idx, b.indexCount);
    } else {
      Triangles(e ? e->texture : nullptr, v, vertexCount, idx, b.indexCount);
    }
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(b.indexCount / 3);
  }
}

void RenderDevice::DrawSoftware(const Entry& e, const SDL_Vertex* v, int vertexCount, const int* idx, std::size_t count) {
  SDL_Texture* tex = e.texture;
  const int w = e.w, h = e.h;  // the device copy's, as uploaded
  RectCopy copy;
  Modulation told;  // at rest
  std::size_t run = 0;  // the triangles since the last copy, drawn as triangles before the next
  for (std::size_t i = 0; i + 6 <= count;) {
    if (!FindRectCopy(v, idx + i, idx + i + 3, w, h, targetSize_, copy)) {
      i += 3;
      continue;
    }
    if (i > run) {
      Modulate(tex, told, {});
      Triangles(tex, v, vertexCount, idx + run, i - run);
    }
    Copy(e, copy, told);
    i += 6;
    run = i;
  }
  Modulate(tex, told, {});
  Triangles(tex, v, vertexCount, idx + run, count - run);
}

void RenderDevice::Triangles(SDL_Texture* tex, const SDL_Vertex* v, int vertexCount, const int* idx, std::size_t count) {
  if (count == 0) return;
  if (NeedsCutting(v, idx, count, targetSize_)) {
    Cut(v, idx, count, targetSize_);
    if (!cutIndices_.empty())
      Geometry(tex, cutVertices_.data(), static_cast<int>(cutVertices_.size()), cutIndices_.data(),
               static_cast<int>(cutIndices_.size()));
  } else {
    Geometry(tex, v, vertexCount, idx, static_cast<int>(count));
  }
}

void RenderDevice::Modulate(SDL_Texture* tex, Modulation& told, const Modulation& wanted) {
  Uint8 changes = 0;
  if (wanted.color.r != told.color.r || wanted.color.g != told.color.g || wanted.color.b != told.color.b) {
    SDL_SetTextureColorMod(tex, wanted.color.r, wanted.color.g, wanted.color.b);
    changes |= DeviceCall::kColor;
  }
  if (wanted.color.a != told.color.a) {
    SDL_SetTextureAlphaMod(tex, wanted.color.a);
    changes |= DeviceCall::kAlpha;
  }
  if (wanted.blend != told.blend) {
    SDL_SetTextureBlendMode(tex, wanted.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    changes |= DeviceCall::kBlend;
  }
  told = wanted;
  if (record_ && changes) {
    DeviceCall& call = Recorded(DeviceCall::Kind::Modulate, tex);
    call.color = wanted.color;
    call.blend = wanted.blend;
    call.changes = changes;
  }
}

void RenderDevice::Copy(const Entry& e, const RectCopy& c, Modulation& told) {
  if (c.target.w <= 0 || c.target.h <= 0 || c.color.a == 0) return;
  SDL_Texture* tex = e.texture;
  // An opaque picture at full alpha covers what is under it: blending would give the same
  // pixels, after SDL scaled it into a surface of its own to blend from.
  Modulate(tex, told, {c.color, !(e.opaque && c.color.a == 255)});
  {
    const SdlCall call(watch_);
    SDL_RenderCopy(renderer_, tex, &c.source, &c.target);
  }
  if (record_) {
    DeviceCall& call = Recorded(DeviceCall::Kind::Rect, tex);
    call.source = c.source;
    call.target = c.target;
  }
}

DeviceCall& RenderDevice::Recorded(DeviceCall::Kind kind, SDL_Texture* texture) {
  DeviceCall& call = record_->emplace_back();
  call.kind = kind;
  call.texture = texture;
  return call;
}

void RenderDevice::Geometry(SDL_Texture* texture, const SDL_Vertex* v, int vertexCount, const int* idx, int indexCount) {
  // SDL looks at every vertex it is given, on every call: it gets the ones the indices reach,
  // renumbered (a frame's list holds thousands; a batch cut around its copies reaches a few).
  int lo = vertexCount, hi = -1;
  for (int i = 0; i < indexCount; ++i) lo = std::min(lo, idx[i]), hi = std::max(hi, idx[i]);
  if (hi < lo) return;
  if (lo > 0) {
    // Grown, never shrunk: a smaller call after a larger one writes over what is there.
    if (renumbered_.size() < static_cast<std::size_t>(indexCount)) renumbered_.resize(static_cast<std::size_t>(indexCount));
    for (int i = 0; i < indexCount; ++i) renumbered_[static_cast<std::size_t>(i)] = idx[i] - lo;
    idx = renumbered_.data();
  }
  {
    const SdlCall call(watch_);
    SDL_RenderGeometry(renderer_, texture, v + lo, hi - lo + 1, idx, indexCount);
  }
  if (!record_) return;
  DeviceCall& call = Recorded(DeviceCall::Kind::Geometry, texture);
  call.vertices.assign(v + lo, v + hi + 1);
  call.indices.assign(idx, idx + indexCount);
}

void RenderDevice::Blit(const Texture* source, float alpha, bool blend) {
  SDL_Texture* tex = Bind(source);
  if (!tex) return;
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(tex, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(Clamp01(alpha) * 255)));
  {
    const SdlCall call(watch_);
    SDL_RenderCopy(renderer_, tex, nullptr, nullptr);
  }
  if (record_) {
    DeviceCall& call = Recorded(DeviceCall::Kind::Copy, tex);
    call.alpha = static_cast<Uint8>(std::lround(Clamp01(alpha) * 255));
    call.blend = blend;
  }
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  ++stats_.drawCalls;
}

SDL_Surface* RenderDevice::ReadPixels() {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);  // the whole screen, bars and all
  const Vec2 size = FullOutputSize();
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  if (out && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  SDL_SetRenderTarget(renderer_, previous);
  if (!previous) ApplyScreenView();
  return out;
}

bool RenderDevice::SavePng(const std::string& path, std::string& error) {
  SDL_Surface* s = ReadPixels();
  if (!s) {
    error = std::string("the frame could not be read back: ") + SDL_GetError();
    return false;
  }
  const bool ok = WritePng(*s, path, error);
  SDL_FreeSurface(s);
  return ok;
}

bool RenderDevice::EndFrame(Showing showing) {
  // Re-rasterising here (not during drawing) keeps a frame's batches on one raster.
  bool rasterised = false;
  for (const Texture* t : usedThisFrame_) rasterised |= const_cast<Texture*>(t)->ApplyRequests(showing);
  usedThisFrame_.clear();
  if (frame_ % 60 == 0) {
    for (auto it = cache_.begin(); it != cache_.end();) {
      if (frame_ - it->second.lastFrame > kEvictFrames) {
        SDL_DestroyTexture(it->second.texture);
        it = cache_.erase(it);
      } else {
        ++it;
      }
    }
  }
  ++frame_;
  return rasterised;
}

}  // namespace engine
