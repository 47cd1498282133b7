// Reading the engine's JSON files: comments allowed, faults reported with their place.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

using Json = nlohmann::json;

// Parses `text`; `//` and `/* */` comments are allowed. On a syntax fault, returns a discarded
// value and sets `error` to "line L, column C: what".
Json ParseJson(const std::string& text, std::string& error);
// Reads and parses a file; `error` names nothing but the fault (callers add the path).
Json ReadJsonFile(const std::filesystem::path& path, std::string& error);

}  // namespace engine
