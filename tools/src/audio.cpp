/*
 * Holds the sample buffer operations the renderers build on, and WAV output and inspection.
 * Samples are interleaved floats with full scale at 1.0; buffers grow on demand, mix by addition
 * and are scaled to a peak at the end. EncodeWav turns them into 16-bit PCM behind a fixed header,
 * and WriteWav saves the result. In the other direction ReadWavInfo loads a file and ParseWavInfo
 * walks its chunks for format and length, without decoding samples. Failures are thrown as
 * std::runtime_error.
 */
#include "asset_tools/audio.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace atools {

// Pads with silence and never shrinks. A frame is one sample for each channel, so 100 stereo
// frames need 200 floats.
void Audio::EnsureFrames(size_t count) {
  const size_t need = count * static_cast<size_t>(channels);
  if (samples.size() < need) samples.resize(need, 0.0f);
}

float Audio::Peak() const {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

// Adds sample by sample without converting, so both buffers must have the same rate and channel
// count. `out` grows if `in` is longer.
void MixInto(Audio& out, const Audio& in) {
  out.EnsureFrames(in.frames());
  for (size_t i = 0; i < in.samples.size(); ++i) out.samples[i] += in.samples[i];
}

// Full scale is 0 dB: a peakDb of -6 aims at about 0.5, so a peak of 2.0 is scaled by about 0.25.
// Quiet audio is raised in the same way.
void NormalizePeak(Audio& audio, double peakDb) {
  const float peak = audio.Peak();
  // Silence has no peak to divide by and is left alone.
  if (peak <= 0.0f) return;
  const float scale = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
  for (float& s : audio.samples) s *= scale;
}

namespace {

// Little-endian writes into a buffer sized up front.
class ByteWriter {
 public:
  // Keeps a reference and checks no bounds, so the vector must outlive the writer and already have
  // room for every byte.
  explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}
  void U16(uint32_t v) {
    out_[at_++] = static_cast<uint8_t>(v & 0xff);
    out_[at_++] = static_cast<uint8_t>((v >> 8) & 0xff);
  }
  void U32(uint32_t v) {
    U16(v & 0xffff);
    U16(v >> 16);
  }
  void Tag(const char* tag) {
    for (int i = 0; i < 4; ++i) out_[at_++] = static_cast<uint8_t>(tag[i]);
  }

 private:
  std::vector<uint8_t>& out_;
  size_t at_ = 0;
};

uint32_t Get16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }

uint32_t Get32(const std::vector<uint8_t>& b, size_t at) { return Get16(b, at) | (Get16(b, at + 2) << 16); }

// Gives false near the end of the buffer instead of reading past it.
bool TagAt(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  return at + 4 <= b.size() && std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Audio& audio) {
  const uint32_t dataBytes = static_cast<uint32_t>(audio.samples.size() * 2);
  const uint32_t channels = static_cast<uint32_t>(audio.channels);
  const uint32_t rate = static_cast<uint32_t>(audio.rate);
  // The header is 12 bytes of RIFF and WAVE, 24 of format chunk and 8 of data chunk header.
  std::vector<uint8_t> out(44 + dataBytes);
  ByteWriter w(out);
  w.Tag("RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
  w.U32(36 + dataBytes);
  w.Tag("WAVE");
  w.Tag("fmt ");
  w.U32(16);
  w.U16(1);  // PCM
  w.U16(channels);
  w.U32(rate);
  w.U32(rate * channels * 2);
  w.U16(channels * 2);
  w.U16(16);
  w.Tag("data");
  w.U32(dataBytes);
  for (float s : audio.samples) {
    // Summed layers can exceed full scale, and without the clamp they would wrap around in 16
    // bits. 0.5 becomes 16384 and -1.0 becomes -32767.
    const long q = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    w.U16(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(q))));
  }
  return out;
}

void WriteWav(const std::string& path, const Audio& audio) {
  const std::vector<uint8_t> bytes = EncodeWav(audio);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error(path + ": cannot write");
}

WavInfo ParseWavInfo(const std::vector<uint8_t>& b) {
  if (!TagAt(b, 0, "RIFF") || !TagAt(b, 8, "WAVE")) throw std::runtime_error("not a WAV file");
  WavInfo info;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const uint32_t size = Get32(b, at + 4);
    const size_t body = at + 8;
    if (TagAt(b, at, "fmt ") && size >= 16 && body + 16 <= b.size()) {
      if (Get16(b, body) != 1) throw std::runtime_error("WAV is not PCM");
      info.channels = static_cast<int>(Get16(b, body + 2));
      info.rate = static_cast<int>(Get32(b, body + 4));
      info.bits = static_cast<int>(Get16(b, body + 14));
      haveFormat = info.channels > 0 && info.bits > 0 && info.bits % 8 == 0;
    } else if (TagAt(b, at, "data")) {
      // Without a usable format the byte count cannot be turned into frames, so this ends in the
      // error below.
      if (!haveFormat) break;
      if (body + size > b.size()) throw std::runtime_error("WAV data is cut short");
      // 16-bit stereo takes 4 bytes a frame, so 400 bytes are 100 frames.
      info.frames = size / static_cast<uint32_t>(info.channels * info.bits / 8);
      return info;
    }
    // Chunks are padded to an even length that their size does not count: a size of 5 occupies 6
    // bytes.
    at = body + size + (size & 1);
  }
  throw std::runtime_error("WAV has no format or data chunk");
}

WavInfo ReadWavInfo(const std::string& path) {
  try {
    return ParseWavInfo(ReadFileBytes(path));
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot read");
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace atools
