// SVG rasterisation at the shown pixel density: the size parser, the cache and the worker jobs.
#include "engine/assets/SvgRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "engine/assets/ArtWarmUp.h"
#include "engine/assets/PixelMemory.h"
#include "engine/assets/RasterCache.h"
#include "engine/base/FloatText.h"
#include "engine/base/Log.h"
#include "engine/base/WorkerPool.h"

namespace engine {

struct SvgTexture::Raster {
  SDL_Surface* pixels = nullptr;  // ARGB, owned until taken
  bool fromCache = false;
  std::string error;
};

struct SvgTexture::Job {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  Raster raster;
  ~Job() { SDL_FreeSurface(raster.pixels); }  // a texture gone before its raster came
};

namespace {
float gDefaultScale = 1;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// The quoted value of attribute `name` in the text of a start tag (after its element name).
bool Attribute(std::string_view tag, std::string_view name, std::string_view& out) {
  std::size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    const std::size_t start = i;
    while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=' && tag[i] != '/') ++i;
    const std::string_view attribute = tag.substr(start, i - start);
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') {
      if (attribute.empty()) ++i;
      continue;
    }
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const char quote = tag[i++];
    const std::size_t end = tag.find(quote, i);
    if (end == std::string_view::npos) return false;
    if (attribute == name) {
      out = tag.substr(i, end - i);
      return true;
    }
    i = end + 1;
  }
  return false;
}

// A leading number of `s`, and what follows it.
bool Leading(std::string_view s, float& out, std::string_view& rest) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto [end, ec] = FloatFromChars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc()) return false;
  rest = s.substr(static_cast<std::size_t>(end - s.data()));
  return true;
}

// A length in user units: a plain number or one in px, above 0.
bool Length(std::string_view s, float& out) {
  std::string_view rest;
  return Leading(s, out, rest) && (rest.empty() || rest == "px") && out > 0;
}

// The drawn pixels in the texture's format, at most width × height of them: the rasteriser
// rounds its picture up, and a pixel more at the right or bottom is a column or row it barely
// touched — nearly transparent, it would show as a seam wherever the picture repeats.
SDL_Surface* ToArgb(SDL_Surface* drawn, int width, int height) {
  const int w = std::min(width, drawn->w), h = std::min(height, drawn->h);
  SDL_Surface* out = NewPixels(w, h);
  if (out && SDL_ConvertPixels(w, h, drawn->format->format, drawn->pixels, drawn->pitch, SDL_PIXELFORMAT_ARGB8888,
                               out->pixels, out->pitch) != 0) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  SDL_FreeSurface(drawn);
  return out;
}

// The pixels of `svg` at width × height: from the cache, else drawn (and then cached). Safe on
// any thread: it touches nothing but its arguments and the cache's files.
SvgTexture::Raster MakeRaster(const std::vector<char>& svg, int width, int height) {
  const std::string_view source(svg.data(), svg.size());
  const RasterCache& cache = RasterCache::Shared();
  if (SDL_Surface* cached = cache.Read(source, width, height)) return {cached, true, {}};
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  if (!drawn) return {nullptr, false, IMG_GetError()};
  SDL_Surface* pixels = ToArgb(drawn, width, height);
  if (!pixels) return {nullptr, false, SDL_GetError()};
  cache.Write(source, width, height, *pixels);
  return {pixels, false, {}};
}

}  // namespace

bool SvgUserSize(std::string_view text, float& width, float& height) {
  const auto start = text.find("<svg");
  if (start == std::string_view::npos) return false;
  const auto end = text.find('>', start);
  const std::string_view tag = text.substr(start + 4, end == std::string_view::npos ? std::string_view::npos : end - start - 4);
  std::string_view w, h, box;
  if (Attribute(tag, "width", w) && Attribute(tag, "height", h) && Length(w, width) && Length(h, height)) return true;
  if (!Attribute(tag, "viewBox", box)) return false;
  float v[4];
  for (float& x : v) {
    std::string_view rest;
    if (!Leading(box, x, rest)) return false;
    box = rest;
    while (!box.empty() && (box.front() == ',' || IsSpace(box.front()))) box.remove_prefix(1);
  }
  width = v[2];
  height = v[3];
  return width > 0 && height > 0;
}

void SvgTexture::SetDefaultScale(float scale) { gDefaultScale = std::clamp(scale, 0.05f, 16.f); }
float SvgTexture::DefaultScale() { return gDefaultScale; }
void SvgTexture::WaitForRasters() { WorkerPool::Shared().WaitIdle(); }

SvgTexture::~SvgTexture() = default;

std::shared_ptr<SvgTexture> SvgTexture::FromBytes(std::vector<char> bytes, std::string name, std::string& error) {
  float w = 0, h = 0;
  if (!SvgUserSize(std::string_view(bytes.data(), bytes.size()), w, h)) {
    error = "not an SVG with a width and height (or a viewBox)";
    return nullptr;
  }
  auto t = std::make_shared<SvgTexture>();
  t->name_ = std::move(name);
  t->bytes_ = std::make_shared<const std::vector<char>>(std::move(bytes));
  t->SetReferenceSize(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
  t->defaultScale_ = gDefaultScale;
  t->size_ = RasterSize(t->defaultScale_, t->MaxScale(), std::max(t->width(), t->height()));
  t->MarkPending();  // no pixels until the first use makes them
  return t;
}

void SvgTexture::Prepare() {
  if (started_ || std::exchange(queued_, true)) return;
  std::weak_ptr<Texture> self = weak_from_this();
  if (self.expired()) {
    Begin();  // not shared, so not queueable: begun at once, as before the queue
    return;
  }
  ArtWarmUp::Shared().Add(std::move(self));
}

void SvgTexture::Begin() {
  if (!started_) StartRaster(defaultScale_);
}

void SvgTexture::StartRaster(float scale) {
  Finish();  // one raster on its way at a time
  started_ = true;
  scale = std::min(scale, MaxScale());
  auto job = std::make_shared<Job>();
  job_ = job;
  pendingScale_ = scale;
  MarkPending();
  WorkerPool::Shared().Submit([job, svg = bytes_, pw = PixelsAt(scale, width()), ph = PixelsAt(scale, height())] {
    Raster r = MakeRaster(*svg, pw, ph);
    std::lock_guard lock(job->mutex);
    job->raster = std::move(r);
    job->done = true;
    job->finished.notify_all();
  });
}

void SvgTexture::Settle() const {
  // Pixels are wanted now: a picture nothing asked for yet is made at the default density.
  auto* self = const_cast<SvgTexture*>(this);
  if (!started_) self->StartRaster(defaultScale_);
  ClearPending();
  self->Finish();
}

void SvgTexture::Finish() {
  std::shared_ptr<Job> job = std::move(job_);
  if (!job) return;
  Raster r;
  for (;;) {
    std::unique_lock lock(job->mutex);
    if (job->done) {
      r = std::exchange(job->raster, {});
      break;
    }
    lock.unlock();
    // Waiting, this thread runs queued rasters (this one may be among them) rather than sleep.
    if (WorkerPool::Shared().HelpOne()) continue;
    lock.lock();
    job->finished.wait(lock, [&] { return job->done; });
  }
  Take(r, pendingScale_);
}

void SvgTexture::Take(Raster& r, float scale) {
  if (!r.pixels) {
    // A new size that fails keeps the pixels there are. A first raster that fails (only a
    // document the size parser accepted gets here) shows the fault where the art was.
    if (rasterizeCount_ > 0) return;
    LogError(name_ + ": the SVG could not be drawn (" + r.error + ")");
    ShowPlaceholder();
    return;
  }
  SetPixels(std::exchange(r.pixels, nullptr), scale);
  fromCache_ = r.fromCache;
  ++rasterizeCount_;
}

int SvgTexture::rasterizeCount() const {
  surface();
  return rasterizeCount_;
}

bool SvgTexture::rasterFromCache() const {
  surface();
  return fromCache_;
}

float SvgTexture::MaxScale() const {
  return kMaxPixels / std::max(static_cast<float>(std::max(width(), height())), 1.f);
}

int SvgTexture::PixelsAt(float scale, int side) const {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(side) * scale)));
}

void SvgTexture::RequestScale(float scale, float held) {
  requested_ = std::max(requested_, scale);
  heldRequest_ = std::max({heldRequest_, held, scale});
  if (started_) return;
  // First drawn: its raster starts now, beside the frame's other new art, and the frame's draw
  // waits for it. It is made as a run of frames would have it (a picture that pops in from
  // nothing is not made at nothing); a kept picture makes it smaller at the frame's end.
  StartRaster(size_.Settled(heldRequest_, Showing::Frames));
  startedByDraw_ = true;
}

bool SvgTexture::ApplyRequests(Showing showing) {
  if (requested_ <= 0) return false;
  const float shown = std::exchange(requested_, 0.f), held = std::exchange(heldRequest_, 0.f);
  const float asked = showing == Showing::Picture ? shown : held;
  if (std::exchange(startedByDraw_, false)) {
    // The first raster followed the frame's first request; the largest one decides.
    const float settled = size_.Settled(asked, showing);
    if (settled == pendingScale_) return false;
    StartRaster(settled);
    return true;
  }
  surface();
  const float have = rasterScale();
  const float next = size_.Next(asked, have, showing);
  if (next == have) return false;
  StartRaster(next);
  return true;
}

}  // namespace engine
