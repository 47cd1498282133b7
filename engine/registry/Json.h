// Reading the engine's JSON files: comments allowed, faults reported with their place.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

using Json = nlohmann::json;

// Parses `text`; `//` and `/* */` comments are allowed. On any fault of the text — syntax, or a
// number beyond the range of a double — returns a discarded value and sets `error` to
// "line L, column C: what". Never throws.
Json ParseJson(const std::string& text, std::string& error);
// Reads and parses a file; `error` names nothing but the fault (callers add the path).
Json ReadJsonFile(const std::filesystem::path& path, std::string& error);

// The value of a number as the type a reader stores it in: false for anything that is not a
// number, and for numbers that do not fit (beyond float range, not whole, beyond int range).
bool JsonFloat(const Json& j, float& out);
bool JsonInt(const Json& j, int& out);

// What a reader tells of a fault the JSON library raised while it walked a document (a kind
// asked of a value that has another): the last line of defence, readers check kinds first.
std::string JsonFault(const Json::exception& e);

}  // namespace engine
