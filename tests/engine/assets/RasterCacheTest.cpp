// The raster cache: entries round-trip exactly, a damaged entry is never trusted, and SVG
// textures read their rasters back (and mend a damaged entry) across loads.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/RasterCache.h"
#include "engine/assets/SvgRasterizer.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// A picture with no two neighbouring pixels alike, so a wrong byte anywhere shows.
SDL_Surface* Pattern(int w, int h) {
  // The caller owns the surface and frees it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // The pitch is in bytes and may exceed the width, so a row starts pitch / 4 pixels after the one
  // before. The unsigned products wrap around, and the odd factor keeps different x values apart
  // within a row.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = static_cast<Uint32>(x * 2654435761u ^ y * 40503u);
  return s;
}

// Rows are compared one at a time and only over their w × 4 bytes of pixels, because the two
// pitches may differ and padding is not part of the picture. A null surface equals nothing, not
// even another null.
bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch, static_cast<const char*>(b->pixels) + y * b->pitch,
                    static_cast<std::size_t>(a->w) * 4) != 0)
      return false;
  return true;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the next read. Opening it this way replaces the old contents.
void WriteAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

TEST(RasterCache, AnEntryReadsBackExactlyUnderItsOwnKeyOnly) {
  test::TempFolder folder("rasters");
  const engine::RasterCache cache(folder.root);
  SDL_Surface* pixels = Pattern(37, 23);
  cache.Write("<svg a/>", 37, 23, *pixels);
  SDL_Surface* back = cache.Read("<svg a/>", 37, 23);
  EXPECT_TRUE(SamePixels(pixels, back));
  // The document's text and both asked sizes make up the key: a change in one of them must miss,
  // not return a near match.
  EXPECT_EQ(cache.Read("<svg b/>", 37, 23), nullptr);  // other bytes
  EXPECT_EQ(cache.Read("<svg a/>", 38, 23), nullptr);  // another size
  EXPECT_NE(cache.EntryPath("<svg a/>", 37, 23), cache.EntryPath("<svg b/>", 37, 23));
  EXPECT_NE(cache.EntryPath("<svg a/>", 37, 23), cache.EntryPath("<svg a/>", 37, 24));
  // Only the entry is left behind: the temporary file was renamed into place.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.root), fs::directory_iterator()), 1);
  SDL_FreeSurface(back);
  SDL_FreeSurface(pixels);

  // The rasteriser rounds up by a pixel at some sizes: the entry is still the asked size's.
  pixels = Pattern(65, 23);
  // The surface is 65 wide but is filed under 64. Read must find it by the asked size and return
  // all 65 columns.
  cache.Write("<svg a/>", 64, 23, *pixels);
  back = cache.Read("<svg a/>", 64, 23);
  EXPECT_TRUE(SamePixels(pixels, back));
  SDL_FreeSurface(back);
  SDL_FreeSurface(pixels);
}

// One way to spoil an entry: apply edits its bytes in place and is also given a valid entry of
// another document, for the case that swaps them.
struct Damage {
  const char* what;
  std::function<void(std::string& entry, const std::string& otherEntry)> apply;
};

class RasterCacheDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(RasterCacheDamage, IsNeverTrusted) {
  test::TempFolder folder("rasters_damage");
  const engine::RasterCache cache(folder.root);
  SDL_Surface* pixels = Pattern(64, 48);
  cache.Write("<svg a/>", 64, 48, *pixels);
  // The same pixels at the same size under another document, so that this entry differs from the
  // first in its key and not in its picture.
  cache.Write("<svg other/>", 64, 48, *pixels);
  const fs::path entry = cache.EntryPath("<svg a/>", 64, 48);
  std::string bytes = ReadAll(entry);
  // The cases index fixed offsets up to 40 and also size / 2 + 24. With more than 56 bytes all of
  // these fall inside the entry.
  ASSERT_GT(bytes.size(), 56u);
  GetParam().apply(bytes, ReadAll(cache.EntryPath("<svg other/>", 64, 48)));
  WriteAll(entry, bytes);
  EXPECT_EQ(cache.Read("<svg a/>", 64, 48), nullptr) << GetParam().what;
  SDL_FreeSurface(pixels);
}

// Two cases change the length by one byte and others flip a single bit, so a check of the size
// alone or of the pixels alone would not catch them all. The last case is a whole, valid entry
// that belongs to another key.
INSTANTIATE_TEST_SUITE_P(
    Entries, RasterCacheDamage,
    ::testing::Values(Damage{"empty", [](std::string& e, const std::string&) { e.clear(); }},
                      Damage{"cut inside the header", [](std::string& e, const std::string&) { e.resize(20); }},
                      Damage{"cut inside the pixels", [](std::string& e, const std::string&) { e.pop_back(); }},
                      Damage{"a byte more", [](std::string& e, const std::string&) { e.push_back('x'); }},
                      Damage{"a packed byte changed", [](std::string& e, const std::string&) { e[e.size() / 2 + 24] ^= 0x40; }},
                      Damage{"the magic changed", [](std::string& e, const std::string&) { e[6] = '9'; }},
                      Damage{"the packed size changed", [](std::string& e, const std::string&) { e[40] ^= 0x01; }},
                      Damage{"the picture's width changed", [](std::string& e, const std::string&) { e[16] ^= 0x01; }},
                      Damage{"another picture's entry under this name",
                             [](std::string& e, const std::string& other) { e = other; }}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "a byte more" becomes
      // "a_byte_more". The cast is needed because isalnum is undefined for negative char values.
      std::string n = info.param.what;
      for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return n;
    });

TEST(RasterCache, OffOrUnwritableCostsOnlyTime) {
  SDL_Surface* pixels = Pattern(8, 8);
  // An empty folder path turns the cache off: Write does nothing and Read finds nothing.
  const engine::RasterCache off{fs::path()};
  off.Write("<svg/>", 8, 8, *pixels);
  EXPECT_EQ(off.Read("<svg/>", 8, 8), nullptr);

  test::TempFolder folder("rasters_blocked");
  // A plain file stands where a parent folder is needed, so the cache folder cannot be created.
  // Write must get over that without failing the caller, and Read must simply miss.
  const fs::path blocked = folder.root / "file";
  WriteAll(blocked, "a file where the folder would be");
  const engine::RasterCache cache(blocked / "rasters");
  cache.Write("<svg/>", 8, 8, *pixels);
  EXPECT_EQ(cache.Read("<svg/>", 8, 8), nullptr);
  SDL_FreeSurface(pixels);
}

// Through the asset database, with the cache the tests run with (QUIBBO_CACHE).
TEST(SvgRasterCache, ALoadReadsTheRasterBackAndADamagedEntryIsDrawnAgain) {
  // Without a shared cache folder no load could read a raster back, so the test stops here with a
  // reason.
  ASSERT_FALSE(engine::RasterCache::Shared().folder().empty()) << "the tests run with QUIBBO_CACHE set";
  test::TempFolder content("raster_content");
  // Bytes no earlier run has cached.
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"80\"><!-- " +
                          std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) +
                          " --><circle cx=\"60\" cy=\"40\" r=\"30\" fill=\"#3080f0\"/></svg>";
  content.Write("art/dot.svg", svg);
  test::TestWorld w(1, content.root);
  engine::RegisterEngineTypes(*w);
  // Clearing the database first makes each load build a new texture instead of returning the one
  // already held. Earlier results stay valid for comparison because the test holds its own
  // pointers to them.
  auto load = [&] {
    w->assets().Clear();
    return std::dynamic_pointer_cast<engine::SvgTexture>(w->assets().Load<engine::Texture>("art/dot.svg"));
  };

  auto drawn = load();
  ASSERT_TRUE(drawn && drawn->surface());
  EXPECT_FALSE(drawn->rasterFromCache());
  const SDL_Surface* s = drawn->surface();
  // The entry is found by the document's exact text and the raster's size, the same key the load
  // used.
  const fs::path entry = engine::RasterCache::Shared().EntryPath(svg, s->w, s->h);
  ASSERT_TRUE(fs::exists(entry));

  auto read = load();
  EXPECT_TRUE(read->rasterFromCache());
  EXPECT_TRUE(SamePixels(drawn->surface(), read->surface()));

  std::string bytes = ReadAll(entry);
  // One bit flipped near the end leaves the length as it was, so the damage has to be noticed from
  // the contents.
  bytes[bytes.size() - 5] ^= 0x10;
  WriteAll(entry, bytes);
  // The damaged entry must count as a miss: the picture is drawn again with the same pixels as the
  // first time.
  auto mended = load();
  EXPECT_FALSE(mended->rasterFromCache());
  EXPECT_TRUE(SamePixels(drawn->surface(), mended->surface()));
  EXPECT_TRUE(load()->rasterFromCache());  // the entry was written anew
  // The shared folder outlives this test, and no later run will ask for these bytes again.
  fs::remove(entry);
}

}  // namespace
