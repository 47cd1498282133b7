// The channel pool shared by every backend, and the process's current backend.
#include "engine/audio/AudioBackend.h"

#include <algorithm>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& Slot() {
  static std::unique_ptr<AudioBackend> backend;
  return backend;
}

// Group ids are unique for the process, so a source that outlived a backend swap never
// addresses another source's channels.
int gNextGroup = 0;
constexpr int kGrowBy = 8;
// The first pool has room for every source of a busy scene sounding at once (a channel stays
// with its source's group), so a tap's first play never grows it in its frame.
constexpr int kFirstPool = 32;

}  // namespace

AudioBackend& AudioBackend::Current() {
  auto& slot = Slot();
  if (!slot) {
    std::string error;
    slot = SdlAudioBackend::Open(&error);
    if (!slot) {
      LogError("audio: " + error + "; sounds are recorded, not played");
      slot = std::make_unique<RecordingAudioBackend>();
    }
  }
  return *slot;
}

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) { Slot() = std::move(backend); }

int AudioBackend::OpenGroup() { return ++gNextGroup; }

int AudioBackend::GroupOf(int channel) const {
  return channel >= 0 && channel < channelCount() ? owner_[static_cast<std::size_t>(channel)] : -1;
}

void AudioBackend::CloseGroup(int group) {
  if (group < 0) return;
  for (std::size_t ch = 0; ch < owner_.size(); ++ch)
    if (owner_[ch] == group) {
      Halt(static_cast<int>(ch));
      owner_[ch] = -1;
    }
}

int AudioBackend::FreeChannelOf(int group) {
  for (std::size_t ch = 0; ch < owner_.size(); ++ch)
    if (owner_[ch] == group && !Busy(static_cast<int>(ch))) return static_cast<int>(ch);
  for (std::size_t ch = 0; ch < owner_.size(); ++ch)
    if (owner_[ch] < 0) {
      owner_[ch] = group;
      return static_cast<int>(ch);
    }
  const int first = channelCount();
  const int grown = std::max(first + kGrowBy, kFirstPool);
  Grow(grown);
  owner_.resize(static_cast<std::size_t>(grown), -1);
  owner_[static_cast<std::size_t>(first)] = group;
  return first;
}

int AudioBackend::Play(int group, const AudioClip& clip, bool loop, float volume, const AudioPlayInfo& info) {
  if (group < 0) return -1;
  const int ch = FreeChannelOf(group);
  Start(ch, clip, loop, std::clamp(volume, 0.f, 1.f), info);
  return ch;
}

void AudioBackend::StopChannel(int channel) {
  if (GroupOf(channel) >= 0) Halt(channel);
}

void AudioBackend::StopGroup(int group) {
  if (group < 0) return;
  for (std::size_t ch = 0; ch < owner_.size(); ++ch)
    if (owner_[ch] == group) Halt(static_cast<int>(ch));
}

void AudioBackend::SetVolume(int channel, float volume) {
  if (GroupOf(channel) >= 0) Volume(channel, std::clamp(volume, 0.f, 1.f));
}

bool AudioBackend::IsPlaying(int channel) { return GroupOf(channel) >= 0 && Busy(channel); }

ScopedAudioBackend::ScopedAudioBackend(std::unique_ptr<AudioBackend> backend) { AudioBackend::Install(std::move(backend)); }
ScopedAudioBackend::~ScopedAudioBackend() { AudioBackend::Install(nullptr); }

}  // namespace engine
