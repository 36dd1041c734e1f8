#pragma once
// Float sample buffers and their 16-bit PCM WAV form.
#include <cstdint>
#include <string>
#include <vector>

namespace atools {

struct Audio {
  int rate = 22050;
  int channels = 1;
  std::vector<float> samples;  // interleaved

  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
  // Grows the buffer with silence so that it holds at least `count` frames.
  void EnsureFrames(size_t count);
  float Peak() const;
};

// Adds `in` (same rate and channels) onto the start of `out`, growing it as needed.
void MixInto(Audio& out, const Audio& in);

// Scales the whole buffer so that its largest sample sits at `peakDb` dBFS; silence stays silent.
void NormalizePeak(Audio& audio, double peakDb);

std::vector<uint8_t> EncodeWav(const Audio& audio);
// Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::string& path, const Audio& audio);

struct WavInfo {
  int rate = 0;
  int channels = 0;
  int bits = 0;
  uint32_t frames = 0;
  double seconds() const { return rate > 0 ? static_cast<double>(frames) / rate : 0.0; }
};

// Reads the format and length of a PCM WAV; throws std::runtime_error on anything else.
WavInfo ParseWavInfo(const std::vector<uint8_t>& bytes);
WavInfo ReadWavInfo(const std::string& path);

std::vector<uint8_t> ReadFileBytes(const std::string& path);

}  // namespace atools
