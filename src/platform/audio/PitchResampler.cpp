/*
 * Produces output by stepping a fractional read position through the source and blending the two
 * frames around it. The caller keeps position between calls, so each buffer continues where the
 * last one stopped.
 */
#include "PitchResampler.hpp"

#include <cmath>
#include <cstring>

namespace hh {

bool PitchResampler::Render(const Source& source, double& position, float pitch, bool loop, int16_t* out,
                            int outFrames) {
  const int channels = source.channels;
  const int count = source.frameCount;
  if (!source.frames || count <= 0 || channels <= 0) {
    std::memset(out, 0, sizeof(int16_t) * static_cast<size_t>(outFrames) * static_cast<size_t>(channels));
    return false;
  }
  // A pitch of 0 or less repeats the current spot, so the source does not run out.
  const double step = pitch > 0.0f ? pitch : 0.0;
  for (int f = 0; f < outFrames; ++f) {
    if (position >= count) {
      if (!loop) {
        std::memset(out + static_cast<size_t>(f) * channels, 0,
                    sizeof(int16_t) * static_cast<size_t>(outFrames - f) * channels);
        return false;
      }
      position = std::fmod(position, static_cast<double>(count));
    }
    const int i0 = static_cast<int>(position);
    // The frame after the last one is the first again for a loop, silence otherwise.
    const int i1 = i0 + 1 < count ? i0 + 1 : (loop ? 0 : -1);
    // At position 10.25 frac is 0.25, so samples 100 and 200 give 125. The blend stays between its
    // two inputs and needs no clamping to 16 bits.
    const float frac = static_cast<float>(position - i0);
    const int16_t* a = source.frames + static_cast<size_t>(i0) * channels;
    for (int c = 0; c < channels; ++c) {
      float next = i1 >= 0 ? source.frames[static_cast<size_t>(i1) * channels + c] : 0.0f;
      float v = a[c] + (next - a[c]) * frac;
      out[static_cast<size_t>(f) * channels + c] = static_cast<int16_t>(std::lround(v));
    }
    position += step;
  }
  return position < count || loop;
}

}  // namespace hh
