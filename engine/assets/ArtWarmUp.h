// ArtWarmUp: the art a scene's load put off, begun a little at a time once its first frame is
// drawn — and with it the effect sounds the app decodes ahead (engine/audio/AudioClip.h), which
// it queues the same way.
//
// A scene names far more art than its first frame shows (pooled effect copies, hidden panels,
// monster parts not drawn yet). Making it all before that frame kept the child waiting, most of
// all in the browser, where rasters are made on the one thread. So a scene's art is only queued
// at load: what the first frame draws is begun by that draw, at its shown size; the rest is
// begun here after the frame, oldest first, until the frame's budget is spent. On the desktop
// beginning a raster only hands it to the worker pool, so the whole queue goes at once; where
// the pool runs jobs in place each raster is made here, a few per frame. Art drawn before its
// turn is made by the draw, as any first drawn art is; its entry then costs nothing.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

namespace engine {

class Deferrable;

class ArtWarmUp {
 public:
  // A few milliseconds: the frame stays smooth while the rasters trickle in.
  static constexpr std::chrono::microseconds kFrameBudget{4000};

  // The one queue of the process (textures outlive the worlds that loaded them only in tests).
  static ArtWarmUp& Shared();

  // Queues art (or a sound) to be begun once a frame has been drawn after it; what is gone by
  // then is skipped.
  void Add(std::weak_ptr<Deferrable> work);
  // A frame was drawn: what is queued so far may be begun.
  void FrameDrawn();
  // Begins art queued before the last drawn frame until `budget` is spent (at least one entry,
  // when there is any). Returns how many were begun.
  int Run(std::chrono::microseconds budget = kFrameBudget);
  std::size_t queued() const;

 private:
  mutable std::mutex mutex_;  // scenes load on the main thread; the lock only keeps it honest
  std::deque<std::weak_ptr<Deferrable>> queue_;
  std::size_t ready_ = 0;  // the front entries queued before the last drawn frame
};

}  // namespace engine
