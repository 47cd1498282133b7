// JSON with comments, every fault of the text turned into line and column, and numbers checked
// against the type they are read into.
#include "engine/registry/Json.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <type_traits>

namespace engine {
namespace {

// The library's document builder, except that a fault is kept with its offset instead of thrown:
// a parse error and a number beyond double range ("1e309", an out_of_range exception the plain
// parse lets escape) become the same kind of message.
struct DomBuilder : nlohmann::detail::json_sax_dom_parser<Json> {
  explicit DomBuilder(Json& root) : json_sax_dom_parser(root, false) {}
  template <class Exception>
  bool parse_error(std::size_t offset, const std::string& token, const Exception& e) {
    // A syntax fault is told where reading stopped; a number out of range where it starts.
    faultOffset = std::is_same_v<Exception, nlohmann::detail::out_of_range> && offset >= token.size()
                      ? offset - token.size() + 1
                      : offset;
    fault = e.what();
    return false;
  }
  std::size_t faultOffset = 0;
  std::string fault;
};

std::string Where(const std::string& text, std::size_t offset) {
  std::size_t line = 1, col = 1;
  for (std::size_t i = 0; i + 1 < offset && i < text.size(); ++i) {
    if (text[i] == '\n') { ++line; col = 1; } else { ++col; }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// "[json.exception.parse_error.101] parse error at line 1, column 3: syntax error ..." says the
// place twice and the library's name once: keep what is wrong.
std::string Plain(std::string what) {
  if (auto p = what.find("syntax error"); p != std::string::npos) return what.substr(p);
  if (auto p = what.find("] "); p != std::string::npos) what = what.substr(p + 2);
  return what;
}

}  // namespace

Json ParseJson(const std::string& text, std::string& error) {
  Json doc;
  DomBuilder builder(doc);
  const bool ok = Json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                                  /*ignore_comments=*/true);
  if (ok && !builder.is_errored()) return doc;
  error = Where(text, builder.faultOffset) + ": " + (builder.fault.empty() ? "not valid JSON" : Plain(builder.fault));
  return Json(Json::value_t::discarded);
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

bool JsonFloat(const Json& j, float& out) {
  if (!j.is_number()) return false;
  const double v = j.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(v);
  return true;
}

bool JsonInt(const Json& j, int& out) {
  if (j.is_number_integer()) {
    // Signed and unsigned integers compare exactly against the limits.
    if (j.is_number_unsigned() ? j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                               : (j.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                  j.get<std::int64_t>() > std::numeric_limits<int>::max()))
      return false;
    out = j.get<int>();
    return true;
  }
  if (!j.is_number_float()) return false;
  const double v = j.get<double>();
  if (!std::isfinite(v) || v != std::floor(v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(v);
  return true;
}

std::string JsonFault(const Json::exception& e) { return Plain(e.what()); }

}  // namespace engine
