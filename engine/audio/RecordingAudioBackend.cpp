// The recording backend's log and its simulated channels.
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/frame/World.h"

namespace engine {

// Simulates playback with one state per channel and a log. Starting a sound fills the channel's
// state and logs a play; halting marks it stopped and logs a stop. Whether a channel is busy is
// worked out from the clock when asked, so a sound that runs out by itself leaves no stop record.
RecordingAudioBackend::RecordingAudioBackend(std::function<double()> clock) : clock_(std::move(clock)) {}

double RecordingAudioBackend::Now() const {
  if (clock_) return clock_();
  const World* w = World::Current();
  return w ? w->time().unscaledTime : 0.0;
}

const RecordingAudioBackend::ChannelState* RecordingAudioBackend::channel(int ch) const {
  return ch >= 0 && ch < static_cast<int>(channels_.size()) ? &channels_[static_cast<std::size_t>(ch)] : nullptr;
}

std::vector<AudioRecord> RecordingAudioBackend::Of(AudioRecord::Kind kind) const {
  std::vector<AudioRecord> out;
  for (const auto& r : log_)
    if (r.kind == kind) out.push_back(r);
  return out;
}

void RecordingAudioBackend::Grow(int count) {
  // Never shrinks. New channels start out stopped, hence idle, and growing may invalidate pointers
  // obtained from channel().
  if (static_cast<int>(channels_.size()) < count) channels_.resize(static_cast<std::size_t>(count));
}

void RecordingAudioBackend::Start(int ch, const AudioClip& clip, bool loop, float volume, const AudioPlayInfo& info) {
  ChannelState& c = channels_[static_cast<std::size_t>(ch)];
  c = {clip.name(), std::string(info.source), volume, clip.length(), loop, info.oneShot, false, Now()};
  log_.push_back({AudioRecord::Kind::Play, c.startedAt, c.source, GroupOf(ch), ch, clip.name(), volume, loop, info.oneShot});
}

void RecordingAudioBackend::Halt(int ch) {
  if (!Busy(ch)) return;  // an idle channel has nothing to stop
  ChannelState& c = channels_[static_cast<std::size_t>(ch)];
  c.stopped = true;
  log_.push_back({AudioRecord::Kind::Stop, Now(), c.source, GroupOf(ch), ch, c.clip, c.volume, c.loop, c.oneShot});
}

// Not logged as an event, but a later stop record carries the new value.
void RecordingAudioBackend::Volume(int ch, float volume) { channels_[static_cast<std::size_t>(ch)].volume = volume; }

bool RecordingAudioBackend::Busy(int ch) {
  const ChannelState& c = channels_[static_cast<std::size_t>(ch)];
  if (c.stopped) return false;
  // A clip of 1.5 s started at 2.0 is busy until just before 3.5. A looping clip of zero length
  // counts as idle.
  return c.loop ? c.length > 0 : Now() < c.startedAt + c.length;
}

}  // namespace engine
