// RecordingPlatform: the test double of the platform services. It plays nothing, opens nothing
// and shares nothing; it remembers every request in order, and installs itself while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Haptics.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

class RecordingPlatform final : public Haptics, public UrlOpener, public ShareSheet {
 public:
  struct Haptic {
    HapticPattern pattern;
    bool fallbackToVibrate;
  };

  RecordingPlatform() : installed_(PlatformServices{this, this, this}) {}

  void Play(HapticPattern pattern, bool fallbackToVibrate) override { haptics.push_back({pattern, fallbackToVibrate}); }
  bool Open(const std::string& url) override {
    urls.push_back(url);
    return true;
  }
  void Share(const ShareRequest& request) override { shares.push_back(request); }

  std::vector<Haptic> haptics;
  std::vector<std::string> urls;
  std::vector<ShareRequest> shares;

 private:
  ScopedPlatformServices installed_;
};

}  // namespace engine
