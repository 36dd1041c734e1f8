#pragma once
// Images as the game ships them: the asset build keeps only the part of each picture that is
// not transparent, as RGBA rows compressed with LZ4, so a scene's images are ready in a few
// milliseconds where decoding their PNGs took most of its start.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace eng {

struct PackedImageHeader {
  uint32_t width = 0, height = 0;   // the whole picture, pixels
  uint32_t keepX = 0, keepY = 0;    // its kept part: every pixel outside is fully transparent
  uint32_t keepW = 0, keepH = 0;    // 0 x 0 when the whole picture is transparent
  uint32_t packedBytes = 0;         // of the compressed rows that follow the header
  uint32_t packedCrc = 0;           // CRC-32 of those bytes
};

// Larger pictures are refused: no texture takes them, and a forged size could ask for gigabytes.
constexpr uint32_t MAX_PACKED_IMAGE_SIDE = 16384;

struct PixelBounds {
  uint32_t x = 0, y = 0, w = 0, h = 0;
};
// The smallest box holding every pixel that is not fully transparent; 0 x 0 when there is none.
// `rgba` holds `height` rows of `width` pixels, R, G, B, A bytes each, `pitch` bytes apart.
PixelBounds VisibleBounds(uint32_t width, uint32_t height, const uint8_t* rgba, size_t pitch);

// `rgba` as for VisibleBounds. Empty when it cannot be packed (a side of 0 or over the limit).
std::vector<uint8_t> EncodePackedImage(uint32_t width, uint32_t height, const uint8_t* rgba, size_t pitch);
// False when `file` is not a packed image or its header does not hold together.
bool ReadPackedImageHeader(std::span<const uint8_t> file, PackedImageHeader& header);
// Writes the kept part, keepH rows of keepW pixels, to `dst`, rows `dstPitch` bytes apart.
// False when the compressed rows are damaged (their CRC or their unpacking); `dst` may then be
// partly written.
bool DecodePackedImage(std::span<const uint8_t> file, const PackedImageHeader& header, uint8_t* dst, size_t dstPitch);

// Reads a PNG and writes it packed to `outPath`; on failure says why in `error`.
bool PackImageFile(const std::string& pngPath, const std::string& outPath, std::string& error);

}  // namespace eng
