// PlatformServices: the device services the game asks for besides windows, input, sound and
// settings — haptics, opening a URL, the share sheet. The process has one set (a device has one
// vibration motor and one browser); the desktop's by default, a test's recorders while a
// ScopedPlatformServices lives.
#pragma once

namespace engine {

class Haptics;
class ShareSheet;
class UrlOpener;

struct PlatformServices {
  Haptics* haptics = nullptr;
  UrlOpener* urls = nullptr;
  ShareSheet* share = nullptr;

  // Never null members: what was installed, else the desktop implementations.
  static PlatformServices& Current();
};

// RAII: installs `replacement` (its members must outlive the guard) and puts back what was
// there. Null members keep the current service.
class ScopedPlatformServices {
 public:
  explicit ScopedPlatformServices(PlatformServices replacement);
  ~ScopedPlatformServices();
  ScopedPlatformServices(const ScopedPlatformServices&) = delete;
  ScopedPlatformServices& operator=(const ScopedPlatformServices&) = delete;

 private:
  PlatformServices previous_;
};

}  // namespace engine
