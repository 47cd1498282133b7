// HeadlessRun: steps a world for a number of frames with no window, drawing only the frames
// whose picture is used — the last one, when a screenshot is wanted. A software frame at 1080p
// costs as much as a hundred frames of game logic, so a scene check or an input replay runs at
// the speed of the logic.
//
// Nothing the game does depends on a frame being drawn: render-texture cameras (the 3D items)
// draw into their textures in the same pass as the screen, before it, so the last frame shows
// them as a frame drawn every time would.
#pragma once

#include <functional>

namespace engine {

class FrameRenderer;
class World;

struct HeadlessRun {
  int frames = 600;
  float frameSeconds = 1.f / 60;
  bool keepLastPicture = false;               // draw the last frame (see FrameRenderer::RenderPicture)
  std::function<void(World&)> beforeFrame;    // before each step: recorded input, say
};

void RunHeadless(World& world, FrameRenderer& renderer, const HeadlessRun& run);

}  // namespace engine
