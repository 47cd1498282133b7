// Screenshots as PNG: every pixel (alpha too) reads back as written; a path that cannot be
// written is named in the error.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/render/PngWriter.h"
#include "support/TempFolder.h"

namespace {

// One band of rows, and a picture of many (packed apart and joined into one stream), of a width
// that is no multiple of anything.
class PngWriter : public ::testing::TestWithParam<int> {};

TEST_P(PngWriter, WritesEveryPixelAsItWas) {
  test::TempFolder folder("png");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, GetParam(), 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(
          s->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 11), static_cast<Uint8>(x * y), static_cast<Uint8>(255 - x));
  const std::string path = (folder.root / "shot.png").string();
  std::string error;
  ASSERT_TRUE(engine::WritePng(*s, path, error)) << error;
  SDL_Surface* read = IMG_Load(path.c_str());
  ASSERT_TRUE(read) << IMG_GetError();
  SDL_Surface* back = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_EQ(back->w, s->w);
  ASSERT_EQ(back->h, s->h);
  int differing = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      differing += static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] != static_cast<Uint32*>(back->pixels)[y * (back->pitch / 4) + x];
  EXPECT_EQ(differing, 0);

  EXPECT_FALSE(engine::WritePng(*s, (folder.root / "no/such/folder/shot.png").string(), error));
  EXPECT_NE(error.find("no/such/folder/shot.png"), std::string::npos) << error;
  SDL_FreeSurface(back);
  SDL_FreeSurface(read);
  SDL_FreeSurface(s);
}

INSTANTIATE_TEST_SUITE_P(Heights, PngWriter, ::testing::Values(21, 300));

}  // namespace
