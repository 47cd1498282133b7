// Md5: the MD5 message digest (RFC 1321). The 3D items' keys are built from it; it is an
// identifier here, never a safeguard (MD5 is broken for anything that must resist an attacker).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quibbo {

class Md5 {
 public:
  using Digest = std::array<std::uint8_t, 16>;

  // Feeds more bytes; any split of the same message gives the same digest.
  void Update(const void* data, std::size_t size);
  void Update(std::string_view text) { Update(text.data(), text.size()); }
  // Pads, finishes and returns the digest. The object is spent afterwards: Update or Finish
  // again starts nothing new and returns the same digest.
  Digest Finish();

  static Digest Of(std::string_view bytes);
  // Each byte as two hexadecimal digits, upper case ("X2" per byte): 32 characters.
  static std::string ToUpperHex(const Digest& digest);

 private:
  void Block(const std::uint8_t* block);

  std::uint32_t state_[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
  std::uint64_t length_ = 0;  // bytes fed so far
  std::uint8_t buffer_[64] = {};
  std::size_t buffered_ = 0;
  bool finished_ = false;
  Digest digest_{};
};

}  // namespace quibbo
