// Log sink: stderr unless a test installed its own.
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
// One mutex guards one process-wide sink, which Log reads and ScopedLogSink swaps. Guards must end
// in the reverse order of their making, since each puts back the sink it found.
std::mutex& SinkMutex() { static std::mutex m; return m; }
LogSink& Sink() { static LogSink s; return s; }
}  // namespace

void Log(LogLevel level, const std::string& message) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  if (Sink()) {
    // The sink runs with the mutex held, so it must not call Log itself.
    Sink()(level, message);
    return;
  }
  const char* tag = level == LogLevel::Error ? "error: " : (level == LogLevel::Warning ? "warning: " : "");
  std::fprintf(stderr, "%s%s\n", tag, message.c_str());
}

ScopedLogSink::ScopedLogSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  previous_ = std::move(Sink());
  Sink() = std::move(sink);
}

ScopedLogSink::~ScopedLogSink() {
  std::lock_guard<std::mutex> lock(SinkMutex());
  Sink() = std::move(previous_);
}

}  // namespace engine
