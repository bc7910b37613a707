/*
 * Load turns a name into a file, reads its length from the bytes and keeps the clip in a cache
 * shared by the whole program. The samples are decoded separately, on the first DeviceChunk call,
 * because they depend on the open device. ReleaseAllChunks drops them but keeps the clips, so they
 * can be decoded again for another device.
 */
#include "AudioClip.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/device/Resources.hpp"

namespace hh {

namespace {

constexpr const char* kAudioFolder = "audio";
constexpr const char* kTriedExtensions[] = {".ogg", ".wav"};

// Ogg page header layout.
constexpr size_t kOggGranuleOffset = 6;
constexpr size_t kOggSerialOffset = 14;
constexpr size_t kOggSegmentCountOffset = 26;
constexpr size_t kOggHeaderSize = 27;
constexpr int64_t kOggNoGranule = -1;
// Vorbis identification packet: type byte, "vorbis", version, channels, rate.
constexpr size_t kVorbisMagicSize = 7;
constexpr size_t kVorbisRateOffset = 12;
// Reaches just past the four rate bytes (12 + 4), the last part read here; the packet itself is
// longer.
constexpr size_t kVorbisIdentSize = 16;

std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>> cache;
  return cache;
}

// The last byte is the highest: 44 AC 00 00 in hex gives 44100. The caller makes sure that at +
// count lies within the bytes.
uint64_t ReadLittleEndian(const std::string& bytes, size_t at, int count) {
  uint64_t v = 0;
  for (int i = count - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// Asks for room for the whole fixed header, so the callers may read its fields without further
// checks.
bool IsOggPage(const std::string& bytes, size_t at) {
  return at + kOggHeaderSize <= bytes.size() && bytes.compare(at, 4, "OggS") == 0;
}

// Total samples per channel are the granule position of the stream's last page,
// so the length needs no decoding.
float OggVorbisLength(const std::string& bytes) {
  if (!IsOggPage(bytes, 0)) return -1.0f;
  size_t segments = static_cast<unsigned char>(bytes[kOggSegmentCountOffset]);
  // The segment table, one byte per segment, lies between header and data: with one segment the
  // first packet starts at 28.
  size_t packet = kOggHeaderSize + segments;
  if (packet + kVorbisIdentSize > bytes.size() || bytes[packet] != 1 ||
      bytes.compare(packet + 1, kVorbisMagicSize - 1, "vorbis") != 0)
    return -1.0f;
  uint64_t rate = ReadLittleEndian(bytes, packet + kVorbisRateOffset, 4);
  uint64_t serial = ReadLittleEndian(bytes, kOggSerialOffset, 4);
  if (rate == 0) return -1.0f;
  // Searches backwards from the last place where a header still fits, so the first match is the
  // stream's last page. A granule of 88200 at a rate of 44100 gives 2 s.
  for (size_t at = bytes.size() - kOggHeaderSize + 1; at-- > 0;) {
    // Pages of other streams in the same file carry another serial and are passed over.
    if (!IsOggPage(bytes, at) || ReadLittleEndian(bytes, at + kOggSerialOffset, 4) != serial) continue;
    auto granule = static_cast<int64_t>(ReadLittleEndian(bytes, at + kOggGranuleOffset, 8));
    // No packet ends on such a page, so it has no position to give and an earlier page must.
    if (granule == kOggNoGranule) continue;
    return static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate));
  }
  return -1.0f;
}

float WavLength(const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return -1.0f;
  SDL_AudioSpec wavFormat;
  Uint8* samples = nullptr;
  Uint32 size = 0;
  // The 1 makes SDL close rw, on failure too, so no path here has to free it.
  if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &samples, &size)) return -1.0f;
  SDL_FreeWAV(samples);
  int frameBytes = SDL_AUDIO_BITSIZE(wavFormat.format) / 8 * wavFormat.channels;
  if (frameBytes <= 0 || wavFormat.freq <= 0) return -1.0f;
  // The whole-number division drops an incomplete last frame. 176400 bytes of 16-bit stereo at
  // 44100 are 44100 frames, or 1 s.
  return static_cast<float>(static_cast<double>(size / frameBytes) / wavFormat.freq);
}

std::filesystem::path Resolve(const std::string& name) {
  std::filesystem::path folder = Resources::Path(kAudioFolder);
  std::filesystem::path direct = folder / name;
  if (direct.has_extension()) return direct;
  std::error_code ec;
  for (const char* ext : kTriedExtensions) {
    std::filesystem::path candidate = folder / (name + ext);
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  // Nothing was found; the plain path then fails to open in ReadLength, and Load names it in its
  // message.
  return direct;
}

}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds) : name_(std::move(name)), length_(lengthSeconds) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

float AudioClip::ReadLength(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return -1.0f;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The content decides the format, not the extension.
  if (IsOggPage(bytes, 0)) return OggVorbisLength(bytes);
  return WavLength(bytes);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  // Keyed by where the name leads, so that a changed data root loads afresh.
  std::string key = (Resources::Path(kAudioFolder) / name).string();
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  std::filesystem::path file = Resolve(name);
  float length = ReadLength(file);
  auto clip = std::make_shared<AudioClip>(name, length > 0.0f ? length : 0.0f);
  if (length < 0.0f) {
    std::cerr << "audio: cannot load clip \"" << name << "\" (" << file.string() << ")" << std::endl;
  } else {
    clip->path_ = file;
  }
  // Failed clips are cached as well, which keeps the message to one per name and the disk from
  // being tried again.
  cache.emplace(std::move(key), clip);
  return clip;
}

Mix_Chunk* AudioClip::DeviceChunk() {
  if (chunkTried_ || path_.empty()) return chunk_;
  // Set before decoding, so that a file that fails is not decoded and reported again at each use.
  chunkTried_ = true;
  chunk_ = Mix_LoadWAV(path_.string().c_str());
  if (!chunk_) std::cerr << "audio: cannot decode clip \"" << name_ << "\": " << Mix_GetError() << std::endl;
  return chunk_;
}

void AudioClip::ReleaseAllChunks() {
  for (auto& [key, clip] : Cache()) {
    if (clip->chunk_) Mix_FreeChunk(clip->chunk_);
    clip->chunk_ = nullptr;
    // Lets the next DeviceChunk call decode afresh, even for a clip that failed before.
    clip->chunkTried_ = false;
  }
}

}  // namespace hh
