// ShareSheet: the platform's dialog for sharing a text with other apps. A desktop has none, so
// it writes one line saying what would have been shared.
#pragma once

#include <string>

namespace engine {

struct ShareRequest {
  std::string title;
  std::string subject;
  std::string text;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void Share(const ShareRequest& request) = 0;
};

class DesktopShareSheet final : public ShareSheet {
 public:
  void Share(const ShareRequest& request) override;
};

}  // namespace engine
