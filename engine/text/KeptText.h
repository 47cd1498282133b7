// KeptText: a text image kept with the text and style it was rendered from. A label drawn or
// measured every frame asks the text service (a look-up by the whole string and its style) only
// when one of them changed, or when the service emptied its cache (its default fonts changed):
// everything else gives the image the service would give again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/TextService.h"

namespace engine {

// Field by field, floats bit for bit.
bool SameTextStyle(const TextStyle& a, const TextStyle& b);

// What the text service was last asked: for a caller that keeps only what it worked out from the
// answer (a size), to tell whether asking again could answer differently.
class TextAsked {
 public:
  bool Same(const std::string& text, const TextStyle& style) const;
  void Set(const std::string& text, const TextStyle& style);

 private:
  std::string text_;
  TextStyle style_;
  std::uint64_t cacheVersion_ = 0;
  bool set_ = false;
};

class KeptText {
 public:
  // TextService::Render(text, style), from the kept image while the inputs are the same.
  const std::shared_ptr<const TextImage>& Render(const std::string& text, const TextStyle& style);

 private:
  TextAsked asked_;
  std::shared_ptr<const TextImage> image_;
};

}  // namespace engine
