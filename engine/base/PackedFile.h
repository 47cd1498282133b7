// PackedFile: bytes that cost time to make from a source file (an SVG's pixels, an Ogg's
// samples) kept between runs, one file each, behind a header that vouches for them: the kind of
// entry (a magic), four numbers its maker chooses (sizes, a format), the source's length and a
// second hash of it, and the stored bytes' length and hash. The bytes are packed with LZ4 or
// stored as they are (sound does not pack), as the maker of the kind decides.
//
// An entry that fails any check (short, longer, damaged, another kind, another source with the
// same key) is refused; a write goes to a temporary file renamed into place, so a reader never
// sees half an entry, and two writers of one entry do not mix.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

using PackedMagic = std::array<char, 8>;
using PackedInfo = std::array<std::uint32_t, 4>;

// A cache's folder: $QUIBBO_CACHE when set (tests use a temporary one; an empty value turns
// every cache off), else $XDG_CACHE_HOME/quibbo/<kind>, else ~/.cache/quibbo/<kind>; empty
// when there is none.
std::filesystem::path CacheFolder(std::string_view kind);

// The start of an entry, checked against the source it should have been made from.
class PackedReader {
 public:
  PackedReader(const std::filesystem::path& entry, std::string_view source, const PackedMagic& magic);
  // The header is this kind's and the source's.
  bool ok() const { return ok_; }
  const PackedInfo& info() const { return info_; }
  // Writes exactly `size` bytes to `into`; false when the entry does not hold exactly that many
  // sound bytes (`into` may then be partly written).
  bool ReadInto(void* into, std::size_t size, bool lz4);

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
  PackedInfo info_{};
  std::uint64_t storedSize_ = 0, storedCheck_ = 0;
  bool ok_ = false;
};

// Stores `size` bytes made from `source` at `entry` (its folder made as needed); failures only
// cost the next run the time to make them again.
void WritePacked(const std::filesystem::path& entry, std::string_view source, const PackedMagic& magic,
                 const PackedInfo& info, const void* bytes, std::size_t size, bool lz4);

}  // namespace engine
