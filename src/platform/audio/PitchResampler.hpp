#pragma once
#include <cstdint>

namespace hh {

// Reads interleaved 16-bit frames at a variable rate with linear interpolation.
// SDL_mixer plays chunks at their own rate only, so a voice whose pitch follows
// the helicopter's speed is produced here, one output buffer at a time, from a
// read position that survives pitch changes without clicks or restarts.
class PitchResampler {
 public:
  struct Source {
    const int16_t* frames = nullptr;
    int frameCount = 0;
    int channels = 0;
  };

  // Fills outFrames frames of out. position is in source frames and moves by
  // pitch per output frame. A looping source wraps; otherwise the rest of out is
  // silence once the source runs out, and the call returns false.
  static bool Render(const Source& source, double& position, float pitch, bool loop, int16_t* out, int outFrames);
};

}  // namespace hh
