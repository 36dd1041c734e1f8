// WAV encoding and reading, and peak normalisation.
#include <gtest/gtest.h>

#include <cmath>

#include "asset_tools/audio.hpp"

using atools::Audio;

namespace {

// Holds for the plain layout that EncodeWav writes: a 44-byte header, then 16-bit samples with the
// low byte first. The bytes 00 40 give 16384.
int16_t SampleAt(const std::vector<uint8_t>& wav, size_t i) {
  return static_cast<int16_t>(wav[44 + 2 * i] | (wav[45 + 2 * i] << 8));
}

}  // namespace

TEST(Wav, EncodedFileReadsBackItsFormatAndLength) {
  for (int channels : {1, 2}) {
    // Samples are interleaved, so 300 frames take 600 floats in stereo, and the frame count must
    // come out the same for both channel counts.
    Audio a{22050, channels, std::vector<float>(static_cast<size_t>(300 * channels), 0.25f)};
    const atools::WavInfo info = atools::ParseWavInfo(atools::EncodeWav(a));
    EXPECT_EQ(info.rate, 22050);
    EXPECT_EQ(info.channels, channels);
    EXPECT_EQ(info.bits, 16);
    EXPECT_EQ(info.frames, 300u);
  }
}

TEST(Wav, SamplesAreRoundedAndClampedTo16Bits) {
  const Audio a{22050, 1, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, -3.0f}};
  const std::vector<uint8_t> wav = atools::EncodeWav(a);
  ASSERT_EQ(wav.size(), 44u + 14u);
  // The scale is 32767: 0.5 gives 16383.5, which rounds away from zero to 16384. Values beyond 1
  // are clamped first, so -3 ends at -32767 and not at -32768.
  const int16_t expected[] = {0, 16384, -16384, 32767, -32767, 32767, -32767};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(SampleAt(wav, i), expected[i]) << "sample " << i;
}

TEST(Wav, ReaderSkipsChunksBeforeTheData) {
  std::vector<uint8_t> wav = atools::EncodeWav(Audio{8000, 1, std::vector<float>(10, 0.1f)});
  // An odd-sized LIST chunk between fmt and data, padded to even length as RIFF requires.
  const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Offset 36 is the end of the 12-byte RIFF header and the 24-byte fmt chunk. The inserted chunk
  // states 3 bytes but takes 4, so a reader that ignores the padding would land one byte short of
  // the data chunk.
  wav.insert(wav.begin() + 36, std::begin(list), std::end(list));
  const atools::WavInfo info = atools::ParseWavInfo(wav);
  EXPECT_EQ(info.rate, 8000);
  EXPECT_EQ(info.frames, 10u);
}

TEST(Wav, ReaderRejectsWhatIsNotAWholePcmWav) {
  const std::vector<uint8_t> good = atools::EncodeWav(Audio{8000, 1, std::vector<float>(10, 0.1f)});
  std::vector<uint8_t> notRiff = good;
  notRiff[0] = 'X';
  // The data chunk still states 20 bytes while only 16 remain.
  std::vector<uint8_t> cut(good.begin(), good.end() - 4);
  std::vector<uint8_t> floatFormat = good;
  // Byte 20 is the low byte of the format tag, where 3 means floating point and 1 means PCM.
  floatFormat[20] = 3;
  for (const auto& bytes : {notRiff, cut, floatFormat}) {
    EXPECT_THROW(atools::ParseWavInfo(bytes), std::runtime_error);
  }
}

TEST(Normalize, BringsTheLoudestSampleToThePeak) {
  Audio a{22050, 2, {0.1f, -0.4f, 0.2f, 0.05f}};
  // The loudest sample is the negative -0.4, so the peak must be taken by magnitude. The target is
  // about 0.501, a gain of about 1.25 for both channels.
  atools::NormalizePeak(a, -6.0);
  const float target = static_cast<float>(std::pow(10.0, -6.0 / 20.0));
  EXPECT_NEAR(a.Peak(), target, 1e-6);
  EXPECT_NEAR(a.samples[0], -a.samples[1] / 4.0f, 1e-6);  // shape kept

  // Silence has no peak to scale by; the gain would need a division by zero, so the samples must
  // stay 0.
  Audio silence{22050, 1, std::vector<float>(5, 0.0f)};
  atools::NormalizePeak(silence, -3.0);
  EXPECT_EQ(silence.Peak(), 0.0f);
}
