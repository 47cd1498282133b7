// The desktop's stand-in for a share sheet.
#include "engine/platform/ShareSheet.h"

#include "engine/base/Log.h"

namespace engine {

void DesktopShareSheet::Share(const ShareRequest& request) {
  Log(LogLevel::Info, "share: \"" + request.subject + "\" (no share sheet on this platform)");
}

}  // namespace engine
