// Texture pixels: conversion to RGBA, placeholders, silhouettes.
#include "engine/assets/Texture.h"

#include <SDL2/SDL.h>

#include <atomic>

namespace engine {
namespace {
// Ids start at 1 and are never reused, so a texture's entry in the device cache cannot be mistaken
// for a later texture's. The counter is atomic, so two threads making textures get different ids.
std::atomic<std::uint64_t> gNextId{1};

// Takes over `s`: it comes back as it is when already ARGB8888, else it is freed and a converted
// copy returned. A null input or a failed conversion gives null.
SDL_Surface* ToRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}
}  // namespace

Texture::Texture() : id_(gNextId++) {}
Texture::~Texture() { SDL_FreeSurface(surface_); }

void Texture::SetPixels(SDL_Surface* pixels, float rasterScale) {
  SDL_FreeSurface(surface_);
  surface_ = ToRgba(pixels);
  rasterScale_ = rasterScale;
  // Counted even when the new surface is null, since the device and Silhouette() notice a change
  // by the version alone.
  ++version_;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* pixels, std::string name) {
  auto t = std::make_shared<Texture>();
  t->name_ = std::move(name);
  t->SetPixels(pixels, 1);
  if (t->surface_) t->SetReferenceSize(t->surface_->w, t->surface_->h);
  return t;
}

void Texture::ShowPlaceholder() {
  constexpr int kSize = 64, kCell = 8;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255), black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
  // The pitch is in bytes, hence the division by 4. Cells alternate by the parity of their sum:
  // x=8, y=0 gives 1, black; x=8, y=8 gives 2, magenta.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) px[y * (s->pitch / 4) + x] = ((x / kCell + y / kCell) % 2) ? black : magenta;
  // The reference size is left alone, so a texture that turns into the checker keeps its size on
  // screen; Placeholder() sets 64 by 64 itself.
  SetPixels(s, 1);
  filterMode = FilterMode::Point;
  MarkPlaceholder();
}

std::shared_ptr<Texture> Texture::Placeholder(std::string name) {
  auto t = std::make_shared<Texture>();
  t->name_ = std::move(name);
  t->ShowPlaceholder();
  t->SetReferenceSize(t->surface_->w, t->surface_->h);
  return t;
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white = [] {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    return FromSurface(s, "white");
  }();
  return white;
}

const std::shared_ptr<Texture>& Texture::Silhouette() const {
  // Pixels on their way are waited for first: a silhouette of none would be a white square.
  const std::uint32_t current = version();
  // The null test is needed besides the version: a texture that never had pixels is at version 0,
  // which is also silhouetteVersion_'s starting value.
  if (!silhouette_ || silhouetteVersion_ != current) {
    if (!surface_) {
      silhouette_ = White();
    } else {
      SDL_Surface* s = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_LockSurface(s);
      for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        // In memory a little-endian ARGB8888 pixel is B, G, R, A, so bytes 0 to 2 turn white and
        // byte 3, the alpha, stays.
        for (int x = 0; x < s->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
      }
      SDL_UnlockSurface(s);
      auto t = FromSurface(s, name_ + " (silhouette)");
      // FromSurface() took the raster's size as reference; the original's is put back so both
      // cover the same area at any raster density.
      t->SetReferenceSize(width_, height_);
      silhouette_ = std::move(t);
    }
    silhouetteVersion_ = version_;
  }
  return silhouette_;
}

}  // namespace engine
