// Font: a TrueType font file ("*.ttf"), opened by SDL2_ttf at each pixel size asked for. The
// file's bytes stay in memory for the life of the asset; sizes are opened on first use.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class AssetDatabase;

class Font {
 public:
  // Null with `error` set when SDL2_ttf cannot read the bytes.
  static std::shared_ptr<Font> FromBytes(std::vector<char> bytes, std::string name, std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return name_; }
  // The font at `pixels` em size with the HarfBuzz script set (ISO 15924: "Latn", "Guru").
  TTF_Font* At(int pixels, const char* script);

 private:
  Font() = default;
  std::string name_;
  std::shared_ptr<std::vector<char>> bytes_;
  std::map<std::pair<int, std::string>, TTF_Font*> sizes_;
};

// "*.ttf".
void RegisterFontLoader(AssetDatabase& db);
// SDL2_ttf is started once, on first use; false (with a message logged) if it cannot start.
bool EnsureTtf();

}  // namespace engine
