#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/device/Resources.hpp"

namespace hh::test {

inline void PutLittleEndian(std::string& out, uint64_t v, int bytes) {
  // Past the eighth byte there is nothing left to shift in (and shifting by 64 is undefined).
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(i < 8 ? (v >> (8 * i)) & 0xFF : 0));
}

// A 16-bit PCM WAV of the given length, a quiet ramp so that it is not all zeros.
inline std::string MakeWav(float seconds, int rate = 8000, int channels = 1) {
  const auto frames = static_cast<uint32_t>(seconds * rate + 0.5f);
  const uint32_t dataBytes = frames * channels * 2;
  std::string w = "RIFF";
  PutLittleEndian(w, 36 + dataBytes, 4);
  w += "WAVEfmt ";
  PutLittleEndian(w, 16, 4);
  PutLittleEndian(w, 1, 2);  // PCM
  PutLittleEndian(w, channels, 2);
  PutLittleEndian(w, rate, 4);
  PutLittleEndian(w, rate * channels * 2, 4);
  PutLittleEndian(w, channels * 2, 2);
  PutLittleEndian(w, 16, 2);
  w += "data";
  PutLittleEndian(w, dataBytes, 4);
  for (uint32_t i = 0; i < frames * channels; ++i) PutLittleEndian(w, (i % 64) * 16, 2);
  return w;
}

inline std::string OggPage(uint64_t granule, uint32_t serial, uint32_t sequence, const std::string& packet) {
  std::string p = "OggS";
  p.push_back(0);                              // version
  p.push_back(sequence == 0 ? 0x02 : 0x04);    // first page, else last page
  PutLittleEndian(p, granule, 8);
  PutLittleEndian(p, serial, 4);
  PutLittleEndian(p, sequence, 4);
  PutLittleEndian(p, 0, 4);                    // checksum, not read for the length
  p.push_back(1);
  p.push_back(static_cast<char>(packet.size()));
  return p + packet;
}

// The pages that carry an Ogg Vorbis stream's length: the identification header
// (sample rate) and a last page (total samples). Audio packets are left out.
inline std::string MakeOggVorbisHeaders(uint32_t rate, uint64_t totalSamples) {
  std::string ident;
  ident.push_back(1);
  ident += "vorbis";
  PutLittleEndian(ident, 0, 4);  // version
  ident.push_back(2);            // channels
  PutLittleEndian(ident, rate, 4);
  PutLittleEndian(ident, 0, 12);  // bitrates
  ident.push_back(static_cast<char>(0xB8));
  ident.push_back(1);
  constexpr uint32_t kSerial = 0x1234;
  return OggPage(0, kSerial, 0, ident) + OggPage(totalSamples, kSerial, 1, std::string(20, '\x55'));
}

// A data root of its own under the temp folder, with audio/ in it; the previous
// root comes back at the end.
class AudioDataRoot {
 public:
  AudioDataRoot() : previous_(Resources::DataRoot()) {
    static int serial = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("hh-audio-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(root_ / "audio");
    Resources::SetDataRoot(root_);
  }
  ~AudioDataRoot() {
    Resources::SetDataRoot(previous_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(root_ / "audio" / name, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path root_;
};

}  // namespace hh::test
