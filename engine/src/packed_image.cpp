#include "engine/packed_image.hpp"

#include <lz4.h>
#include <lz4hc.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace eng {

namespace {

constexpr char MAGIC[4] = {'K', 'B', 'I', 'M'};
constexpr uint32_t VERSION = 2;
// version, width, height, keep x, y, w, h, packed bytes, CRC-32 of the packed bytes
constexpr size_t FIELDS = 9;
constexpr size_t HEADER_BYTES = sizeof MAGIC + FIELDS * 4;

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t Get32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

size_t RowBytes(const PackedImageHeader& h) { return static_cast<size_t>(h.keepW) * 4; }

// LZ4 writes at least one byte for every 255 it restores; a header asking for more pixels than
// its bytes can hold is forged or damaged, and must not get the memory it asks for.
constexpr uint64_t MAX_EXPANSION = 255;
constexpr uint64_t EXPANSION_SLACK = 64;

uint32_t Crc(const uint8_t* bytes, size_t n) {
  return static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), bytes, static_cast<uInt>(n)));
}

}  // namespace

PixelBounds VisibleBounds(uint32_t width, uint32_t height, const uint8_t* rgba, size_t pitch) {
  uint32_t x0 = width, y0 = height, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* row = rgba + y * pitch;
    for (uint32_t x = 0; x < width; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x + 1);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y + 1);
    }
  }
  if (x1 <= x0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<uint8_t> EncodePackedImage(uint32_t width, uint32_t height, const uint8_t* rgba, size_t pitch) {
  if (width == 0 || height == 0 || width > MAX_PACKED_IMAGE_SIDE || height > MAX_PACKED_IMAGE_SIDE) return {};
  const PixelBounds keep = VisibleBounds(width, height, rgba, pitch);
  PackedImageHeader h;
  h.width = width;
  h.height = height;
  h.keepX = keep.x;
  h.keepY = keep.y;
  h.keepW = keep.w;
  h.keepH = keep.h;
  std::vector<uint8_t> rows(RowBytes(h) * h.keepH);
  for (uint32_t y = 0; y < h.keepH; ++y)
    std::memcpy(rows.data() + y * RowBytes(h), rgba + (h.keepY + y) * pitch + h.keepX * 4, RowBytes(h));
  std::vector<uint8_t> packed(static_cast<size_t>(LZ4_compressBound(static_cast<int>(rows.size()))));
  const int n = rows.empty() ? 0
                             : LZ4_compress_HC(reinterpret_cast<const char*>(rows.data()),
                                               reinterpret_cast<char*>(packed.data()), static_cast<int>(rows.size()),
                                               static_cast<int>(packed.size()), LZ4HC_CLEVEL_DEFAULT);
  if (!rows.empty() && n <= 0) return {};
  h.packedBytes = static_cast<uint32_t>(n);
  h.packedCrc = Crc(packed.data(), static_cast<size_t>(n));

  std::vector<uint8_t> out(MAGIC, MAGIC + sizeof MAGIC);
  for (uint32_t v : {VERSION, h.width, h.height, h.keepX, h.keepY, h.keepW, h.keepH, h.packedBytes, h.packedCrc})
    Put32(out, v);
  out.insert(out.end(), packed.begin(), packed.begin() + n);
  return out;
}

bool ReadPackedImageHeader(std::span<const uint8_t> file, PackedImageHeader& header) {
  if (file.size() < HEADER_BYTES || !std::equal(MAGIC, MAGIC + sizeof MAGIC, file.begin())) return false;
  uint32_t f[FIELDS];
  for (size_t i = 0; i < FIELDS; ++i) f[i] = Get32(file.data() + sizeof MAGIC + 4 * i);
  if (f[0] != VERSION) return false;
  PackedImageHeader h{f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]};
  if (h.width == 0 || h.height == 0 || h.width > MAX_PACKED_IMAGE_SIDE || h.height > MAX_PACKED_IMAGE_SIDE) return false;
  // Compared as sums of 64-bit values: a forged keepX near 2^32 must not wrap round.
  if (uint64_t{h.keepX} + h.keepW > h.width || uint64_t{h.keepY} + h.keepH > h.height) return false;
  if ((h.keepW == 0) != (h.keepH == 0)) return false;
  if (file.size() - HEADER_BYTES != h.packedBytes) return false;
  if ((h.keepW == 0) != (h.packedBytes == 0)) return false;
  if (uint64_t{h.keepW} * h.keepH * 4 > uint64_t{h.packedBytes} * MAX_EXPANSION + EXPANSION_SLACK) return false;
  header = h;
  return true;
}

bool DecodePackedImage(std::span<const uint8_t> file, const PackedImageHeader& header, uint8_t* dst, size_t dstPitch) {
  const size_t rowBytes = RowBytes(header);
  const size_t total = rowBytes * header.keepH;
  if (total == 0) return true;
  if (file.size() != HEADER_BYTES + header.packedBytes || dstPitch < rowBytes ||
      total > static_cast<size_t>(std::numeric_limits<int>::max()))
    return false;
  // LZ4 restores whatever its bytes say: a changed byte would draw as wrong pixels.
  if (Crc(file.data() + HEADER_BYTES, header.packedBytes) != header.packedCrc) return false;
  const char* src = reinterpret_cast<const char*>(file.data() + HEADER_BYTES);
  const int srcBytes = static_cast<int>(header.packedBytes);
  if (dstPitch == rowBytes)
    return LZ4_decompress_safe(src, reinterpret_cast<char*>(dst), srcBytes, static_cast<int>(total)) ==
           static_cast<int>(total);
  // Rows land apart (a place on an atlas page): unpack whole, then lay the rows out, through
  // one buffer a thread, kept while that thread unpacks the rest of its page.
  thread_local std::vector<uint8_t> scratch;
  scratch.resize(total);
  if (LZ4_decompress_safe(src, reinterpret_cast<char*>(scratch.data()), srcBytes, static_cast<int>(total)) !=
      static_cast<int>(total))
    return false;
  for (uint32_t y = 0; y < header.keepH; ++y) std::memcpy(dst + y * dstPitch, scratch.data() + y * rowBytes, rowBytes);
  return true;
}

}  // namespace eng
