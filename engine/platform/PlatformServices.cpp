// The process's platform services: the desktop ones until a test installs others.
#include "engine/platform/PlatformServices.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

// Holds one shared set of services, built on the first call and returned by reference, so what a
// guard installs is seen by every later caller.
PlatformServices& PlatformServices::Current() {
  static DesktopHaptics haptics;
  static DesktopUrlOpener urls;
  static DesktopShareSheet share;
  static PlatformServices current{&haptics, &urls, &share};
  return current;
}

ScopedPlatformServices::ScopedPlatformServices(PlatformServices replacement) : previous_(PlatformServices::Current()) {
  PlatformServices& c = PlatformServices::Current();
  if (replacement.haptics) c.haptics = replacement.haptics;
  if (replacement.urls) c.urls = replacement.urls;
  if (replacement.share) c.share = replacement.share;
}

// The whole set goes back, not just the replaced members, so nested guards must end in reverse
// order of creation.
ScopedPlatformServices::~ScopedPlatformServices() { PlatformServices::Current() = previous_; }

}  // namespace engine
