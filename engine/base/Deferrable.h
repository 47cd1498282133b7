// Deferrable: work a scene's load puts off until after its first frame (a raster, a sound's
// decode), begun by the warm-up queue a little at a time (engine/assets/ArtWarmUp.h).
#pragma once

namespace engine {

class Deferrable {
 public:
  virtual ~Deferrable() = default;
  // Starts the work now, in the background where the platform has threads, if nothing has yet.
  virtual void Begin() = 0;
};

}  // namespace engine
