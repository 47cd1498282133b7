// The desktop's URL opener: xdg-open in a detached grandchild, so no zombie is left behind and
// the game never waits for a browser.
#include "engine/platform/UrlOpener.h"

#include <cerrno>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {

bool IsPlainUrlArgument(const std::string& url) {
  if (url.empty() || url.front() == '-') return false;
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f || c == ' ') return false;
  return true;
}

bool DesktopUrlOpener::Open(const std::string& url) {
  if (!IsPlainUrlArgument(url)) {
    LogWarning("url: refused to open a malformed URL");
    return false;
  }
  const pid_t child = fork();
  if (child < 0) {
    LogWarning("url: could not start xdg-open");
    return false;
  }
  if (child == 0) {
    // The child only forks again and leaves; the grandchild belongs to init once it exits.
    if (fork() == 0) {
      char program[] = "xdg-open";
      char* argv[] = {program, const_cast<char*>(url.c_str()), nullptr};
      execvp(program, argv);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace engine
