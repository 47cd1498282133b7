// PNG writing with zlib: the rows filtered and deflated in bands on the worker threads, the
// bands joined into one zlib stream (each but the last ends on a byte boundary with a sync flush,
// so their deflate blocks follow one another; their checksums are joined).
#include "engine/render/PngWriter.h"

#include <SDL2/SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base/WorkerPool.h"

namespace engine {
namespace {

// Rows per band: enough that a band packs as well as the whole, few enough that a screen's rows
// spread over every worker.
constexpr int kBandRows = 64;

void BigEndian(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void Chunk(std::vector<unsigned char>& out, const char type[4], const unsigned char* data, std::size_t size) {
  BigEndian(out, static_cast<std::uint32_t>(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (size) out.insert(out.end(), data, data + size);
  BigEndian(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(size + 4))));
}

// adler32_combine, written out: zlib's takes a z_off_t, whose width the browser build's zlib and
// its header do not agree on.
uLong AdlerJoined(uLong first, uLong second, uLong secondBytes) {
  constexpr uLong kBase = 65521;
  const uLong rem = secondBytes % kBase;
  uLong sum1 = first & 0xffff;
  uLong sum2 = (rem * sum1) % kBase;
  sum1 += (second & 0xffff) + kBase - 1;
  sum2 += ((first >> 16) & 0xffff) + ((second >> 16) & 0xffff) + kBase - rem;
  if (sum1 >= kBase) sum1 -= kBase;
  if (sum1 >= kBase) sum1 -= kBase;
  if (sum2 >= kBase << 1) sum2 -= kBase << 1;
  if (sum2 >= kBase) sum2 -= kBase;
  return sum1 | (sum2 << 16);
}

struct Band {
  // Room for the worst case, not cleared first: only what deflate wrote is ever touched.
  std::unique_ptr<unsigned char[]> packed;
  std::size_t packedSize = 0;
  uLong adler = 1;
  uLong bytes = 0;
  bool ok = false;
};

// Rows [y0, y1) as PNG scanlines (the Sub filter: each byte less the one a pixel before, which
// flat art turns into runs of zeros), deflated fast a row at a time; the last band finishes the
// stream.
void PackBand(const SDL_Surface& pixels, int y0, int y1, bool last, Band& band) {
  const std::size_t w = static_cast<std::size_t>(pixels.w), line = 1 + w * 4;
  band.bytes = static_cast<uLong>(line * static_cast<std::size_t>(y1 - y0));
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  const std::size_t room = deflateBound(&z, band.bytes) + 16;  // and a sync flush's empty block
  band.packed.reset(new unsigned char[room]);
  z.next_out = band.packed.get();
  z.avail_out = static_cast<uInt>(room);
  std::vector<unsigned char> row(line);
  int status = Z_OK;
  for (int y = y0; y < y1 && status == Z_OK; ++y) {
    const auto* in = static_cast<const Uint32*>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * (pixels.pitch / 4);
    unsigned char* out = row.data();
    *out++ = 1;
    Uint32 before = 0;
    for (std::size_t x = 0; x < w; ++x) {
      const Uint32 p = in[x];  // ARGB
      const unsigned char rgba[4] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                     static_cast<unsigned char>(p), static_cast<unsigned char>(p >> 24)};
      const unsigned char prev[4] = {static_cast<unsigned char>(before >> 16), static_cast<unsigned char>(before >> 8),
                                     static_cast<unsigned char>(before), static_cast<unsigned char>(before >> 24)};
      for (int c = 0; c < 4; ++c) *out++ = static_cast<unsigned char>(rgba[c] - prev[c]);
      before = p;
    }
    band.adler = adler32(band.adler, row.data(), static_cast<uInt>(line));
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(line);
    const bool lastRow = y + 1 == y1;
    status = deflate(&z, !lastRow ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH);
    if (!lastRow && z.avail_in != 0) status = Z_BUF_ERROR;  // never: the room is the worst case
  }
  band.ok = (last ? status == Z_STREAM_END : status == Z_OK) && z.avail_in == 0 && z.avail_out > 0;
  band.packedSize = room - z.avail_out;
  deflateEnd(&z);
}

}  // namespace

bool WritePng(const SDL_Surface& pixels, const std::string& path, std::string& error) {
  if (pixels.format->format != SDL_PIXELFORMAT_ARGB8888 || pixels.w <= 0 || pixels.h <= 0) {
    error = path + ": not a 32-bit ARGB picture";
    return false;
  }
  const int bands = (pixels.h + kBandRows - 1) / kBandRows;
  std::vector<Band> packed(static_cast<std::size_t>(bands));
  WorkerPool::Shared().Parallel(packed.size(), [&](std::size_t b) {
    const int y0 = static_cast<int>(b) * kBandRows;
    PackBand(pixels, y0, std::min(pixels.h, y0 + kBandRows), static_cast<int>(b) == bands - 1, packed[b]);
  });

  std::vector<unsigned char> stream = {0x78, 0x01};  // deflate, 32 KiB window, fastest
  uLong adler = 1;
  for (const Band& band : packed) {
    if (!band.ok) {
      error = path + ": the picture could not be packed";
      return false;
    }
    stream.insert(stream.end(), band.packed.get(), band.packed.get() + band.packedSize);
    adler = AdlerJoined(adler, band.adler, band.bytes);
  }
  BigEndian(stream, static_cast<std::uint32_t>(adler));

  std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<unsigned char> header;
  BigEndian(header, static_cast<std::uint32_t>(pixels.w));
  BigEndian(header, static_cast<std::uint32_t>(pixels.h));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, not interlaced
  Chunk(file, "IHDR", header.data(), header.size());
  Chunk(file, "IDAT", stream.data(), stream.size());
  Chunk(file, "IEND", nullptr, 0);

  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) {
    error = path + ": cannot be written";
    return false;
  }
  bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  ok = std::fclose(out) == 0 && ok;
  if (!ok) {
    error = path + ": the picture could not be written";
    std::remove(path.c_str());
  }
  return ok;
}

}  // namespace engine
