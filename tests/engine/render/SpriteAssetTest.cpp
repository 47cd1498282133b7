// Sprites from files: the size convention, the sidecar, and broken files as placeholders.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/RenderFixture.h"

namespace {

namespace fs = std::filesystem;

// Writes small picture, sidecar and scene files into a temporary folder, loads them through a
// TestWorld rooted there, and checks the sprites, textures and log messages that come out. Each
// test writes its files first, then builds the world and registers the engine types, then loads.
// The folder object is declared before the world, so it is destroyed after it and the files last
// as long as the world does. Where messages matter, a LogCapture is in place before the load that
// should log them.
class TempContent {
 public:
  // The process id keeps test processes running side by side apart. Within one process the path is
  // the same each time, so only one TempContent may live at a time: the destructor deletes the
  // whole folder.
  TempContent() : root(fs::temp_directory_path() / ("quibbo_sprites_" + std::to_string(::getpid()))) {
    fs::create_directories(root / "art");
  }
  ~TempContent() { fs::remove_all(root); }
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // anything loads it. The parent folder must exist already; only art/ is made by the constructor.
  void Write(const std::string& path, const std::string& text) const { std::ofstream(root / path) << text; }
  fs::path root;
};

// The sides differ, so a width and height swapped by mistake would show in the expected sizes.
const char* kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="250" height="150" viewBox="0 0 250 150">
  <rect width="250" height="150" fill="#00ff00"/></svg>)";

struct SpriteSizeCase {
  const char* what;
  const char* sidecar;  // null: none
  engine::Vec2 size, pivot;
};

class SvgSize : public ::testing::TestWithParam<SpriteSizeCase> {};

TEST_P(SvgSize, WorldSizeIsUserUnitsOverPixelsPerUnit) {
  const SpriteSizeCase& c = GetParam();
  TempContent content;
  content.Write("art/box.svg", kSquare);
  if (c.sidecar) content.Write("art/box.svg.sprite.json", c.sidecar);
  test::TestWorld w(1, content.root);
  engine::RegisterEngineTypes(*w);
  auto sprite = w->assets().Load<engine::Sprite>("art/box.svg");
  ASSERT_TRUE(sprite);
  EXPECT_FALSE(sprite->isPlaceholder());
  // Without a sidecar 250 x 150 units at 100 per unit give 2.5 x 1.5; at 50 per unit they give 5 x
  // 3.
  EXPECT_FLOAT_EQ(sprite->size().x, c.size.x) << c.what;
  EXPECT_FLOAT_EQ(sprite->size().y, c.size.y) << c.what;
  EXPECT_EQ(sprite->pivot, c.pivot) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Sidecars, SvgSize,
                         ::testing::Values(SpriteSizeCase{"no sidecar: 100 per unit, centred", nullptr, {2.5f, 1.5f}, {0.5f, 0.5f}},
                                           SpriteSizeCase{"pixels per unit", R"({ "pixelsPerUnit": 50 })", {5, 3}, {0.5f, 0.5f}},
                                           SpriteSizeCase{"pivot", R"({ "pivot": [0, 1] })", {2.5f, 1.5f}, {0, 1}}));

TEST(SvgRaster, FollowsThePixelSizeAskedFor) {
  TempContent content;
  content.Write("art/box.svg", kSquare);
  test::TestWorld w(1, content.root);
  engine::RegisterEngineTypes(*w);
  auto tex = std::dynamic_pointer_cast<engine::SvgTexture>(w->assets().Load<engine::Texture>("art/box.svg"));
  ASSERT_TRUE(tex);
  // Loading may already have rasterized, so the checks below compare with this count and not with
  // zero.
  const int first = tex->rasterizeCount();
  tex->RequestScale(engine::SvgTexture::DefaultScale() * 1.05f);  // a small change: kept
  tex->ApplyRequests(engine::Showing::Frames);
  EXPECT_EQ(tex->rasterizeCount(), first);
  tex->RequestScale(3);
  tex->ApplyRequests(engine::Showing::Frames);
  EXPECT_EQ(tex->rasterizeCount(), first + 1);
  // Pixels are whole, so the surface may differ by up to one from 250 times the scale.
  EXPECT_NEAR(static_cast<float>(tex->surface()->w), 250 * tex->rasterScale(), 1);
  EXPECT_EQ(tex->width(), 250);  // the reference size does not move
}

// `content` is read only when `file` is set, while a sidecar is written beside x.svg whenever it
// is not null.
struct BrokenCase {
  const char* what;
  const char* file;     // written under art/ (null: not written)
  const char* content;
  const char* sidecar;  // null: none
};

class BrokenSprite : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenSprite, GivesOneMessageWithThePathAndAPlaceholder) {
  const BrokenCase& c = GetParam();
  TempContent content;
  if (c.file) content.Write(std::string("art/") + c.file, c.content);
  if (c.sidecar) content.Write("art/x.svg.sprite.json", c.sidecar);
  test::TestWorld w(1, content.root);
  engine::RegisterEngineTypes(*w);
  // The capture spans both loads: the second must return the same placeholder without logging
  // again.
  test::LogCapture log;
  auto first = w->assets().Load<engine::Sprite>("art/x.svg");
  auto again = w->assets().Load<engine::Sprite>("art/x.svg");
  ASSERT_TRUE(first) << c.what;
  EXPECT_TRUE(first->isPlaceholder()) << c.what;
  EXPECT_EQ(first, again);
  ASSERT_EQ(log.lines().size(), 1u) << c.what << ": " << log.joined();
  EXPECT_NE(log.lines()[0].find("art/x.svg"), std::string::npos) << log.joined();
}

// The first case writes nothing, the next two break the SVG itself, and the last three pair a good
// SVG with a bad sidecar.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSprite,
    ::testing::Values(BrokenCase{"missing", nullptr, nullptr, nullptr},
                      BrokenCase{"not an SVG", "x.svg", "hello", nullptr},
                      BrokenCase{"no size", "x.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>", nullptr},
                      BrokenCase{"broken sidecar", "x.svg", kSquare, "{ nope"},
                      BrokenCase{"bad pixels per unit", "x.svg", kSquare, R"({ "pixelsPerUnit": 0 })"},
                      BrokenCase{"bad pivot", "x.svg", kSquare, R"({ "pivot": 3 })"}));

// A picture file is decoded as the type its name says, and its header is checked before any
// pixels are: a damaged or mislabelled file is a placeholder, never gigabytes asked for.
TEST(PngFiles, TheNameSaysTheTypeAndTheHeaderBoundsTheSize) {
  // Lowest byte first, as BMP stores numbers: le(102, 4) gives 66 00 00 00 in hex.
  auto le = [](std::uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
    return s;
  };
  // Highest byte first, as PNG stores numbers: be(100000) gives 00 01 86 A0 in hex.
  auto be = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16 & 0xFF), static_cast<char>(v >> 8 & 0xFF),
                       static_cast<char>(v & 0xFF)};
  };
  // A whole 4 x 4 BMP (24-bit, rows padded to 12 bytes): another decoder would read it fine.
  const std::string bmp = "BM" + le(54 + 48, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(4, 4) + le(4, 4) + le(1, 2) +
                          le(24, 2) + le(0, 4) + le(48, 4) + le(2835, 4) + le(2835, 4) + le(0, 4) + le(0, 4) +
                          std::string(48, '\x7f');
  // The signature, the header chunk's length of 13 and its name make 16 bytes; the cases append
  // width and height next. The cut-off case keeps 10 bytes, ending inside the length.
  const std::string pngHead = std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + "IHDR";
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"a BMP named .png", "art/b.png", bmp, "art/b.png: not a PNG file"},
      {"a header claiming 100000 x 100000", "art/h.png", pngHead + be(100000) + be(100000) + std::string(20, '\0'),
       "art/h.png: a PNG of 100000 x 100000 pixels; a picture is at most 8192 on a side"},
      {"a header with no size", "art/z.png", pngHead + be(0) + be(4) + std::string(20, '\0'), "art/z.png: a PNG of 0 x 4 pixels"},
      {"a cut-off file", "art/c.png", pngHead.substr(0, 10), "art/c.png: not a PNG file"},
      {"a kind the game does not read", "art/b.bmp", bmp, "art/b.bmp: not a kind of picture the game reads"},
  };
  TempContent content;
  // Binary mode writes the bytes unchanged, which matters for the line-end characters inside the
  // PNG signature.
  for (const Case& c : cases) std::ofstream(content.root / c.file, std::ios::binary) << c.bytes;
  // A real PNG goes through the same loader, so checks that refused every file would fail here.
  fs::copy_file(fs::path(QUIBBO_CONTENT_DIR) / "art/icon/icon_512.png", content.root / "art/icon.png");
  test::TestWorld w(1, content.root);
  engine::RegisterEngineTypes(*w);
  auto good = w->assets().Load<engine::Texture>("art/icon.png");
  ASSERT_TRUE(good);
  EXPECT_FALSE(good->isPlaceholder());
  EXPECT_EQ(good->width(), 512);
  for (const Case& c : cases) {
    // A fresh capture for each case, so a message from an earlier file cannot satisfy this one.
    test::LogCapture log;
    auto sprite = w->assets().Load<engine::Sprite>(c.file);
    ASSERT_TRUE(sprite) << c.what;
    EXPECT_TRUE(sprite->isPlaceholder()) << c.what;
    EXPECT_NE(log.joined().find(c.message), std::string::npos) << c.what << ": " << log.joined();
  }
}

TEST(BrokenSprite, ASceneNamingAMissingSpriteStillStarts) {
  TempContent content;
  fs::create_directories(content.root / "scenes");
  content.Write("scenes/S.json",
                R"({ "objects": [ { "name": "A", "components": [ { "type": "SpriteRenderer", "sprite": "art/gone.svg" } ] } ] })");
  test::TestWorld w(1, content.root);
  engine::RegisterEngineTypes(*w);
  // The build list and the load use the bare name "S", while the file is scenes/S.json.
  w->scenes().SetBuildList({"S"});
  test::LogCapture log;
  ASSERT_TRUE(w->scenes().LoadSceneNow("S"));
  auto* r = w->FindObjectOfType<engine::SpriteRenderer>();
  // The scene must load with its component in place, and the sprite field must hold a placeholder,
  // not null.
  ASSERT_TRUE(r && r->sprite);
  EXPECT_TRUE(r->sprite->isPlaceholder());
  EXPECT_NE(log.joined().find("art/gone.svg"), std::string::npos);
}

}  // namespace
