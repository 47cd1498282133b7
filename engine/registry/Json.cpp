// JSON with comments, and syntax faults turned into line and column.
#include "engine/registry/Json.h"

#include <fstream>
#include <sstream>

namespace engine {

Json ParseJson(const std::string& text, std::string& error) {
  try {
    return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& e) {
    // Turn the byte offset into a line and column a person can find.
    std::size_t line = 1, col = 1;
    for (std::size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
      if (text[i] == '\n') { ++line; col = 1; } else { ++col; }
    }
    std::string what = e.what();
    if (auto p = what.find("syntax error"); p != std::string::npos) what = what.substr(p);
    error = "line " + std::to_string(line) + ", column " + std::to_string(col) + ": " + what;
    return Json(Json::value_t::discarded);
  }
}

Json ReadJsonFile(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return Json(Json::value_t::discarded);
  }
  std::stringstream s;
  s << in.rdbuf();
  return ParseJson(s.str(), error);
}

}  // namespace engine
