// SVG rasterisation at the shown pixel density.
#include "engine/assets/SvgRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

namespace engine {
namespace {
float gDefaultScale = 1;

// The number of an attribute of the root <svg ...> tag, accepting a "px" suffix only.
bool Attribute(const std::string& tag, const char* name, std::string& out) {
  const std::regex re(std::string("\\s") + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
  std::smatch m;
  if (!std::regex_search(tag, m, re)) return false;
  out = m[1].str();
  return true;
}
bool Number(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  if (end == s.c_str()) return false;
  const std::string rest(end);
  return (rest.empty() || rest == "px") && out > 0;
}
}  // namespace

bool SvgUserSize(const std::string& text, float& width, float& height) {
  const auto start = text.find("<svg");
  if (start == std::string::npos) return false;
  const auto end = text.find('>', start);
  const std::string tag = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  std::string w, h, box;
  if (Attribute(tag, "width", w) && Attribute(tag, "height", h) && Number(w, width) && Number(h, height)) return true;
  if (Attribute(tag, "viewBox", box)) {
    float v[4];
    const char* p = box.c_str();
    for (float& x : v) {
      char* e = nullptr;
      x = std::strtof(p, &e);
      if (e == p) return false;
      p = e;
      while (*p == ',' || *p == ' ') ++p;
    }
    width = v[2];
    height = v[3];
    return width > 0 && height > 0;
  }
  return false;
}

void SvgTexture::SetDefaultScale(float scale) { gDefaultScale = std::clamp(scale, 0.05f, 16.f); }
float SvgTexture::DefaultScale() { return gDefaultScale; }

float SvgTexture::Quantize(float scale) {
  const float step = std::round(std::log2(std::max(scale, 1e-3f)) * 8) / 8;
  return std::exp2(step);
}

std::shared_ptr<SvgTexture> SvgTexture::FromBytes(std::vector<char> bytes, std::string name, std::string& error) {
  float w = 0, h = 0;
  if (!SvgUserSize(std::string(bytes.begin(), bytes.end()), w, h)) {
    error = "not an SVG with a width and height (or a viewBox)";
    return nullptr;
  }
  auto t = std::make_shared<SvgTexture>();
  t->name_ = std::move(name);
  t->bytes_ = std::move(bytes);
  t->SetReferenceSize(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
  if (!t->Rasterize(gDefaultScale)) {
    error = std::string("the SVG could not be drawn (") + IMG_GetError() + ")";
    return nullptr;
  }
  return t;
}

float SvgTexture::MaxScale() const {
  return kMaxPixels / std::max(static_cast<float>(std::max(width(), height())), 1.f);
}

bool SvgTexture::Rasterize(float scale) {
  scale = std::min(scale, MaxScale());
  const int pw = std::max(1, static_cast<int>(std::lround(width() * scale)));
  const int ph = std::max(1, static_cast<int>(std::lround(height() * scale)));
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, pw, ph);
  SDL_RWclose(rw);
  if (!s) return false;
  SetPixels(s, scale);
  ++rasterizeCount_;
  return surface() != nullptr;
}

void SvgTexture::RequestScale(float scale) { requested_ = std::max(requested_, scale); }

void SvgTexture::ApplyRequests() {
  if (requested_ <= 0) return;
  const float want = std::min(Quantize(requested_), MaxScale());
  requested_ = 0;
  const float have = rasterScale();
  // Up by a fifth, or down by half: worth a new raster (small swings, as in a pulse, are not).
  if (want > have * 1.2f || want < have / 2) Rasterize(want);
}

}  // namespace engine
