#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/Coverage.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace hh {

// Textures of the art in data/art for the current renderer. Vector pictures
// are rasterised at the size they are drawn, rounded up to a step so that a
// slow zoom does not rasterise every frame; a picture keeps a few sizes and the
// least recently used ones go when the cache is over its pixel budget. A file
// that is missing or unreadable draws as a magenta-and-black checker and is
// reported once on stderr.
class TextureCache {
 public:
  static constexpr int kMaxSizesPerPicture = 4;
  static constexpr uint32_t kDefaultFormat = 0x16362004;  // SDL_PIXELFORMAT_ARGB8888
  static constexpr size_t kDefaultBudgetPixels = size_t{12} << 20;  // about 48 MB of RGBA
  static constexpr int kMaxTextureSide = 4096;
  // Turned pictures are made for whole steps of this fraction of a turn.
  static constexpr int kTurnSteps = 128;
  static constexpr int kMaxTurnedPerPicture = 2 * kTurnSteps;

  // A picture turned on the CPU, for renderers that turn pictures slowly.
  struct Turned {
    SDL_Texture* texture = nullptr;
    int width = 0;  // the texture, margin included
    int height = 0;
    int uprightWidth = 0;  // the picture before turning, in the texture's pixels
    int uprightHeight = 0;
  };

  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Drops every texture: they belong to the renderer they were made for.
  // Textures are made in the target's pixel format (an SDL_PIXELFORMAT_*),
  // so that copying them needs no channel swapping.
  // software: the renderer draws on the CPU. Its filtered stretch of
  // blended art goes through temporary surfaces, made and freed on every
  // copy; there pictures come at the size they are drawn, and what little is
  // still stretched (the middles of framed panels) is stretched along runs of
  // one colour, where the nearest texel looks the same. Its exactly sized
  // big pictures are also copied cell by cell (Coverage) and their opaque
  // parts without blending (SolidTwin).
  void SetRenderer(SDL_Renderer* renderer, uint32_t targetFormat = kDefaultFormat, bool software = false);
  SDL_Renderer* renderer() const { return renderer_; }

  // The picture at path (relative to data/art) for drawing at about pixelW x
  // pixelH pixels; the placeholder when it cannot be loaded; null only
  // without a renderer. Raster pictures come at their own size.
  SDL_Texture* Get(const std::string& path, int pixelW, int pixelH);
  // The picture at exactly pixelW x pixelH pixels, for copying 1:1 on whole
  // pixels. It is made from the stepped raster that Get() would use, smoothed
  // to size on the CPU, so a new size costs a stretch, not a rasterisation.
  SDL_Texture* GetExact(const std::string& path, int pixelW, int pixelH);
  // Every pixel of the texture is opaque: it can be copied without blending.
  bool IsOpaque(const SDL_Texture* texture) const;
  // Which cells of a big picture are clear or opaque; null for small or opaque ones.
  const Coverage* CoverageOf(const SDL_Texture* texture) const;
  // The same pixels in a texture that always copies without blending, for the
  // opaque parts of a big picture; the texture itself when all of it is
  // opaque (it then copies without blending, see PictureCopier::SeeThrough);
  // null for small ones. A texture whose blending changes from copy to copy
  // costs the software renderer a new blit set-up (and a heap allocation)
  // each time, so each keeps one mode.
  SDL_Texture* SolidTwin(const SDL_Texture* texture) const;
  // The picture stretched to about pixelW x pixelH (a step up in width, the
  // height keeping the asked shape), mirrored, then turned anticlockwise by
  // step / kTurnSteps of a turn. The placeholder, unturned, when unreadable.
  // exact: turned from exactly pixelW x pixelH (rounded), for a 1:1 copy.
  Turned GetTurned(const std::string& path, float pixelW, float pixelH, int step, bool mirrorX, bool mirrorY,
                   bool exact = false);
  bool IsPlaceholder(const SDL_Texture* texture) const { return texture && texture == placeholder_; }
  // The raster pictures' own size, or the vector ones' document size; false if unreadable.
  bool NaturalSize(const std::string& path, int* width, int* height);

  // Ages the cache by one frame; textures used this frame are never evicted.
  void BeginFrame() { ++frame_; }
  void SetBudgetPixels(size_t pixels) { budgetPixels_ = pixels; }
  size_t residentPixels() const { return residentPixels_; }
  // Rasterisations and file loads so far, for tests and benchmarks.
  int rasterisations() const { return rasterisations_; }
  void Clear();

  // The size a vector picture is rasterised at for a wanted size in pixels.
  static int StepSize(int pixels);

 private:
  struct Raster {
    int width = 0;
    int height = 0;
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
    bool opaque = false;
  };
  struct TurnedRaster {
    int uprightWidth = 0;
    int uprightHeight = 0;
    int step = 0;
    int mirror = 0;  // bit 0: x, bit 1: y
    Turned turned;
    uint64_t lastUsed = 0;
  };
  struct Picture {
    bool loaded = false;
    bool failed = false;
    bool vector = false;
    int naturalWidth = 0;
    int naturalHeight = 0;
    std::string source;  // the SVG text, kept to rasterise other sizes
    std::vector<Raster> rasters;
    std::vector<Raster> exact;
    // The stepped raster the exact sizes are smoothed from, in the target's format.
    SDL_Surface* master = nullptr;
    int masterWidth = 0;  // the stepped size it was made for
    int masterHeight = 0;
    uint64_t masterUsed = 0;
    std::vector<TurnedRaster> turned;
    SDL_Surface* upright = nullptr;  // the last source turned, kept for its next steps
    int uprightWidth = 0;
    int uprightHeight = 0;
  };

  void Load(const std::string& path, Picture& picture);
  SDL_Texture* Rasterise(const std::string& path, Picture& picture, int width, int height);
  SDL_Texture* MakeTexture(const std::string& path, Picture& picture, SDL_Surface* surface, int keyWidth, int keyHeight);
  void Fail(const std::string& path, Picture& picture, const std::string& why);
  SDL_Surface* RasteriseSurface(const std::string& path, Picture& picture, int width, int height,
                                bool boundedByArea = false);
  SDL_Surface* Upright(const std::string& path, Picture& picture, int width, int height);
  void Release(SDL_Texture* texture);
  void Evict(Picture& picture, size_t index);
  void EvictExact(Picture& picture, size_t index);
  void ReleaseMaster(Picture& picture);
  SDL_Surface* Master(const std::string& path, Picture& picture, int width, int height);
  SDL_Surface* ToTargetFormat(SDL_Surface* surface);
  SDL_Texture* Upload(SDL_Surface* surface, bool* opaque, bool forCopies = false);
  Picture& Find(const std::string& path);
  void EvictTurned(Picture& picture, size_t index);
  size_t MasterPixels(const Picture& picture) const;
  void ReleasePicture(Picture& picture);
  void TrimToBudget();
  SDL_Texture* Placeholder();

  SDL_Renderer* renderer_ = nullptr;
  uint32_t textureFormat_ = kDefaultFormat;
  bool software_ = false;
  std::unordered_set<const SDL_Texture*> opaque_;
  std::unordered_map<const SDL_Texture*, Coverage> coverage_;
  std::unordered_map<const SDL_Texture*, SDL_Texture*> solidTwins_;
  SDL_Texture* placeholder_ = nullptr;
  std::unordered_map<std::string, Picture> pictures_;
  size_t budgetPixels_ = kDefaultBudgetPixels;
  size_t residentPixels_ = 0;
  uint64_t frame_ = 1;
  int rasterisations_ = 0;
};

}  // namespace hh
