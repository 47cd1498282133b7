// UrlOpener: hands a URL to the platform — the mail composer for "mailto:" links, the browser
// for web pages. Which URLs the game may open at all is the game's decision; the opener only
// refuses what could never be a URL (empty, a leading '-', control characters), so nothing
// that reaches it can be read as an option of the helper program.
#pragma once

#include <string>

namespace engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the URL was refused or could not be handed on.
  virtual bool Open(const std::string& url) = 0;
};

// True for text that may be handed to a helper program as a URL argument.
bool IsPlainUrlArgument(const std::string& url);

// Runs `xdg-open URL` as a detached child process: fork and exec with the URL as its single
// argument, never through a shell.
class DesktopUrlOpener final : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace engine
