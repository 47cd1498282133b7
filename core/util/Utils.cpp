// Utils: angles, word wrap, the linear curve and the shared generators.
#include "core/util/Utils.h"

#include <chrono>

namespace quibbo {

std::mt19937& Utils::rng() {
  static std::mt19937 gen(static_cast<std::mt19937::result_type>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  return gen;
}

int Utils::RandomIndex(int count) {
  if (engine::World* w = engine::World::Current()) return w->random().Range(0, count);
  return std::uniform_int_distribution<int>(0, count - 1)(rng());
}

bool Utils::SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

float Utils::AngleTo(engine::Vec2 vec1, engine::Vec2 vec2) {
  const float a = std::atan2(vec1.y, vec1.x) * 57.29578f;
  const float b = std::atan2(vec2.y, vec2.x) * 57.29578f;
  float d = std::fmod(b - a, 360.f);
  if (d < 0) d += 360.f;
  if (d > 180.f) d -= 360.f;
  return d;
}

// Splits at every single space (two spaces make an empty word). A word starts a new line when
// the line, the word and one space would reach the limit, so every line ends with a space and a
// first word that alone reaches the limit leaves the first line empty.
std::string Utils::SplitText(const std::string& text, int charactersLimit) {
  std::vector<std::string> lines(1);
  std::size_t start = 0;
  for (;;) {
    const std::size_t space = text.find(' ', start);
    const std::string word = text.substr(start, space == std::string::npos ? std::string::npos : space - start);
    if (static_cast<long>(lines.back().size() + word.size() + 1) >= charactersLimit) lines.emplace_back();
    lines.back() += word;
    lines.back() += ' ';
    if (space == std::string::npos) break;
    start = space + 1;
  }
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

EasingCurve Utils::CreateLinearCurve() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }

}  // namespace quibbo
