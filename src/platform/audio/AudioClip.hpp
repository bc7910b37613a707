#pragma once
#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace hh {

// A sound from data/audio/ (WAV or Ogg Vorbis). Its length is read from the file
// itself, so it is known with no sound device open: game logic that waits for a
// sound to end behaves the same in headless runs as with speakers.
class AudioClip {
 public:
  // A clip that has a length but no sound data; it plays in game time only.
  AudioClip(std::string name, float lengthSeconds);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // By name under data/audio/: "rotor.ogg", or "rotor" to try .ogg then .wav.
  // The same name gives the same clip. A missing or unreadable file gives an
  // empty clip and one line on stderr, once per name.
  static std::shared_ptr<AudioClip> Load(const std::string& name);

  // Seconds of a WAV or Ogg Vorbis file, or a negative value when it cannot be read.
  static float ReadLength(const std::filesystem::path& file);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool empty() const { return length_ <= 0.0f; }
  const std::filesystem::path& path() const { return path_; }

 private:
  friend class AudioSystem;

  // The samples in the open device's format, decoded on first use; null
  // when there is no file or it cannot be decoded.
  Mix_Chunk* DeviceChunk();
  // Chunks are in the device's format and must go before the device does.
  static void ReleaseAllChunks();

  std::string name_;
  std::filesystem::path path_;
  float length_ = 0.0f;
  // Decoded to the device's format by the audio system while a device is open.
  Mix_Chunk* chunk_ = nullptr;
  bool chunkTried_ = false;
};

}  // namespace hh
