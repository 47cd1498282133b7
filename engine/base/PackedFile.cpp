// Packed entries on disk: the header, its checks, packing and the write that is renamed into place.
#include "engine/base/PackedFile.h"

#include <lz4.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Hash.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// An entry is a fixed header followed by the stored bytes, raw or packed with LZ4. WritePacked
// builds both in a temporary file and renames it into place. PackedReader checks the header
// against the source when it is constructed, and ReadInto then checks and unpacks the bytes. Any
// mismatch ends in a plain refusal, never an exception for a bad entry. This seed serves both
// checksums, so changing it makes existing entries unreadable.
constexpr std::uint64_t kCheckSeed = 0x5eed5eedull;

struct Header {
  PackedMagic magic;
  PackedInfo info;
  std::uint64_t sourceSize, sourceCheck;
  std::uint64_t storedSize, storedCheck;
};
// The struct goes to disk as raw bytes, so a change of its size changes the file format.
static_assert(sizeof(Header) == 56);

}  // namespace

fs::path CacheFolder(std::string_view kind) {
  // This variable is taken as it stands: `kind` is not appended, and an empty value gives an empty
  // path. The two below are passed over when empty.
  if (const char* own = std::getenv("QUIBBO_CACHE")) return own;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return fs::path(xdg) / "quibbo" / kind;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "quibbo" / kind;
  return {};
}

PackedReader::PackedReader(const fs::path& entry, std::string_view source, const PackedMagic& magic)
    : file_(std::fopen(entry.c_str(), "rb")) {
  Header h{};
  // The cheap tests come first, so the source is hashed only when the magic and the size already
  // match. A pass leaves the stream just behind the header, where ReadInto goes on; it can
  // therefore succeed only once.
  if (!file_ || std::fread(&h, sizeof h, 1, file_.get()) != 1 || h.magic != magic || h.sourceSize != source.size() ||
      h.sourceCheck != Hash64(source.data(), source.size(), kCheckSeed) || h.storedSize == 0)
    return;
  info_ = h.info;
  storedSize_ = h.storedSize;
  storedCheck_ = h.storedCheck;
  ok_ = true;
}

bool PackedReader::ReadInto(void* into, std::size_t size, bool lz4) {
  if (!ok_ || size == 0 || size > static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE)) return false;
  // The stored size comes from the file, so it is held against the largest possible packing before
  // any memory is sized by it.
  const std::uint64_t most = lz4 ? static_cast<std::uint64_t>(LZ4_compressBound(static_cast<int>(size))) : size;
  if (storedSize_ > most || (!lz4 && storedSize_ != size)) return false;
  // Exactly storedSize bytes follow the header: one more means the file is not this entry.
  std::vector<char> packed;
  char* stored = static_cast<char*>(into);
  if (lz4) {
    // One byte of room too many lets a single read notice both a short file and one with bytes
    // left over.
    packed.resize(storedSize_ + 1);
    stored = packed.data();
    if (std::fread(stored, 1, packed.size(), file_.get()) != storedSize_) return false;
  } else {
    char extra = 0;
    if (std::fread(stored, 1, size, file_.get()) != size || std::fread(&extra, 1, 1, file_.get()) != 0) return false;
  }
  // The checksum covers the bytes as stored, so damage is found before LZ4 sees them. Raw bytes
  // are by then already in `into`, which a refusal leaves overwritten.
  if (Hash64(stored, storedSize_, kCheckSeed) != storedCheck_) return false;
  // Every byte is written, or the entry is refused.
  return !lz4 || LZ4_decompress_safe(stored, static_cast<char*>(into), static_cast<int>(storedSize_), static_cast<int>(size)) ==
                     static_cast<int>(size);
}

void WritePacked(const fs::path& entry, std::string_view source, const PackedMagic& magic, const PackedInfo& info,
                 const void* bytes, std::size_t size, bool lz4) {
  // An empty entry is not written because the reader refuses a stored size of 0.
  if (size == 0 || size > static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE)) return;
  std::vector<char> packed;
  const char* stored = static_cast<const char*>(bytes);
  std::size_t storedSize = size;
  if (lz4) {
    packed.resize(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(size))));
    const int n = LZ4_compress_default(stored, packed.data(), static_cast<int>(size), static_cast<int>(packed.size()));
    if (n <= 0) return;
    stored = packed.data();
    storedSize = static_cast<std::size_t>(n);
  }
  Header h{};
  h.magic = magic;
  h.info = info;
  h.sourceSize = source.size();
  h.sourceCheck = Hash64(source.data(), source.size(), kCheckSeed);
  h.storedSize = storedSize;
  h.storedCheck = Hash64(stored, storedSize, kCheckSeed);

  std::error_code ec;
  fs::create_directories(entry.parent_path(), ec);
  // Unique per process and thread: two runs (or two workers) may write the same entry at once.
  fs::path temp = entry;
  // The temporary file lies in the entry's own folder, so the rename stays within one file system.
  temp += "." + std::to_string(::getpid()) + "-" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + ".tmp";
  bool ok = false;
  if (std::FILE* f = std::fopen(temp.c_str(), "wb")) {
    ok = std::fwrite(&h, sizeof h, 1, f) == 1 && std::fwrite(stored, 1, storedSize, f) == storedSize;
    // fclose comes first in the test so that the file is closed even after a failed write; it also
    // reports errors from the last flush.
    ok = std::fclose(f) == 0 && ok;
  }
  // Readers find the old entry or the whole new one under this name, never a half-written file.
  if (ok) fs::rename(temp, entry, ec);
  if (!ok || ec) fs::remove(temp, ec);
}

}  // namespace engine
