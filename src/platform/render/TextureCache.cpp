#include "platform/render/TextureCache.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/device/Resources.hpp"
#include "platform/render/SurfaceTurner.hpp"
#include "platform/render/SvgSize.hpp"

namespace hh {

namespace {
// Below this, sizes go up in fixed steps; above it, in a fixed ratio, so the
// error stays small for icons and the count of sizes small for big art.
constexpr int kLinearStepLimit = 256;
constexpr int kLinearStep = 32;
constexpr double kGrowthStep = 1.12;
constexpr int kCheckerCells = 8;
constexpr Uint32 kMagenta = 0xffff00ff;
constexpr Uint32 kBlack = 0xff000000;
constexpr float kFullTurn = 360.0f;
constexpr int kBitsPerPixel = 32;
// Pictures of fewer cells than this (512x256 pixels) are copied whole: their
// cells would cost more calls, and their twins more memory, than they save.
constexpr int kCoveredCells = 32;
// A partly clear picture gets its solid twin when at least one cell in this many is opaque.
constexpr long kTwinShare = 4;

bool EndsWith(const std::string& s, const char* suffix) {
  const size_t n = std::char_traits<char>::length(suffix);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
  return true;
}

size_t Pixels(SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  return static_cast<size_t>(w) * static_cast<size_t>(h);
}
}  // namespace

TextureCache::~TextureCache() {
  Clear();
  for (auto& [path, picture] : pictures_) ReleaseMaster(picture);
  for (auto& [path, picture] : pictures_)
    if (picture.upright) SDL_FreeSurface(picture.upright);
}

int TextureCache::StepSize(int pixels) {
  if (pixels <= kLinearStep) return kLinearStep;
  if (pixels <= kLinearStepLimit) return (pixels + kLinearStep - 1) / kLinearStep * kLinearStep;
  // Whole-pixel rungs, each from the one below, so a rung maps to itself.
  int size = kLinearStepLimit;
  while (size < pixels && size < kMaxTextureSide) size = static_cast<int>(std::ceil(size * kGrowthStep));
  return std::min(size, kMaxTextureSide);
}

void TextureCache::SetRenderer(SDL_Renderer* renderer, uint32_t targetFormat, bool software) {
  static_assert(kDefaultFormat == SDL_PIXELFORMAT_ARGB8888);
  Clear();
  renderer_ = renderer;
  software_ = software;
  // Art keeps its alpha: a target without one gets the same channel order with it.
  if (SDL_ISPIXELFORMAT_ALPHA(targetFormat) && SDL_BITSPERPIXEL(targetFormat) == kBitsPerPixel) {
    textureFormat_ = targetFormat;
  } else {
    textureFormat_ = targetFormat == SDL_PIXELFORMAT_BGR888 ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
  }
}

void TextureCache::ReleasePicture(Picture& picture) {
  if (renderer_) {
    for (Raster& r : picture.rasters) Release(r.texture);
    for (Raster& r : picture.exact) Release(r.texture);
    for (TurnedRaster& t : picture.turned) Release(t.turned.texture);
  }
  picture.rasters.clear();
  picture.exact.clear();
  picture.turned.clear();
  ReleaseMaster(picture);
}

void TextureCache::Clear() {
  for (auto& [path, picture] : pictures_) ReleasePicture(picture);
  if (placeholder_ && renderer_) SDL_DestroyTexture(placeholder_);
  placeholder_ = nullptr;
  opaque_.clear();
  coverage_.clear();
  solidTwins_.clear();
  residentPixels_ = 0;
}

TextureCache::Picture& TextureCache::Find(const std::string& path) {
  auto it = pictures_.find(path);
  if (it == pictures_.end()) it = pictures_.emplace(path, Picture{}).first;
  if (!it->second.loaded) Load(path, it->second);
  return it->second;
}

bool TextureCache::IsOpaque(const SDL_Texture* texture) const { return opaque_.count(texture) != 0; }

SDL_Texture* TextureCache::SolidTwin(const SDL_Texture* texture) const {
  auto it = solidTwins_.find(texture);
  return it == solidTwins_.end() ? nullptr : it->second;
}

const Coverage* TextureCache::CoverageOf(const SDL_Texture* texture) const {
  auto it = coverage_.find(texture);
  return it == coverage_.end() ? nullptr : &it->second;
}

SDL_Texture* TextureCache::Get(const std::string& path, int pixelW, int pixelH) {
  if (!renderer_) return nullptr;
  Picture& picture = Find(path);
  if (picture.failed) return Placeholder();

  int width = picture.naturalWidth, height = picture.naturalHeight;
  if (picture.vector) {
    width = StepSize(std::max(pixelW, 1));
    height = StepSize(std::max(pixelH, 1));
  }
  for (Raster& r : picture.rasters) {
    if (r.width == width && r.height == height) {
      r.lastUsed = frame_;
      return r.texture;
    }
  }
  if (!picture.vector && !picture.rasters.empty()) {
    picture.rasters.front().lastUsed = frame_;
    return picture.rasters.front().texture;
  }
  SDL_Texture* made = Rasterise(path, picture, width, height);
  return made ? made : Placeholder();
}

TextureCache::Turned TextureCache::GetTurned(const std::string& path, float pixelW, float pixelH, int step, bool mirrorX,
                                             bool mirrorY, bool exact) {
  Turned fallback;
  if (!renderer_) return fallback;
  Picture& picture = Find(path);
  auto placeholder = [&] {
    fallback.texture = Placeholder();
    fallback.width = fallback.height = fallback.uprightWidth = fallback.uprightHeight = kCheckerCells;
    return fallback;
  };
  if (picture.failed) return placeholder();

  // One side steps and the other follows the asked shape, so the turned
  // picture scales evenly to the size it is drawn at.
  pixelW = std::max(pixelW, 1.0f);
  const int steppedW = StepSize(static_cast<int>(std::ceil(pixelW)));
  const int steppedH = std::clamp(static_cast<int>(std::lround(steppedW * (pixelH / pixelW))), 1, kMaxTextureSide);
  // Exact turns sample the stepped upright picture, so a new size costs a turn, not a rasterisation.
  const int width = exact ? std::clamp(static_cast<int>(std::lround(pixelW)), 1, kMaxTextureSide) : steppedW;
  const int height = exact ? std::clamp(static_cast<int>(std::lround(pixelH)), 1, kMaxTextureSide) : steppedH;
  step = ((step % kTurnSteps) + kTurnSteps) % kTurnSteps;
  const int mirror = (mirrorX ? 1 : 0) | (mirrorY ? 2 : 0);
  for (TurnedRaster& t : picture.turned) {
    if (t.step == step && t.mirror == mirror && t.uprightWidth == width && t.uprightHeight == height) {
      t.lastUsed = frame_;
      return t.turned;
    }
  }

  SDL_Surface* upright = Upright(path, picture, steppedW, steppedH);
  if (!upright) return placeholder();
  const float degrees = kFullTurn * static_cast<float>(step) / kTurnSteps;
  SDL_Surface* surface = SurfaceTurner::Turn(upright, width, height, degrees, mirrorX, mirrorY);
  if (surface) surface = ToTargetFormat(surface);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  TurnedRaster made;
  made.uprightWidth = width;
  made.uprightHeight = height;
  made.step = step;
  made.mirror = mirror;
  made.turned = {texture, surface ? surface->w : 0, surface ? surface->h : 0, width, height};
  made.lastUsed = frame_;
  if (surface) SDL_FreeSurface(surface);
  if (!texture) return placeholder();
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  ++rasterisations_;
  if (picture.turned.size() >= static_cast<size_t>(kMaxTurnedPerPicture)) {
    auto oldest = std::min_element(picture.turned.begin(), picture.turned.end(),
                                   [](const TurnedRaster& a, const TurnedRaster& b) { return a.lastUsed < b.lastUsed; });
    EvictTurned(picture, static_cast<size_t>(oldest - picture.turned.begin()));
  }
  picture.turned.push_back(made);
  residentPixels_ += static_cast<size_t>(made.turned.width) * static_cast<size_t>(made.turned.height);
  TrimToBudget();
  return made.turned;
}

bool TextureCache::NaturalSize(const std::string& path, int* width, int* height) {
  const Picture& picture = Find(path);
  if (picture.failed) return false;
  if (width) *width = picture.naturalWidth;
  if (height) *height = picture.naturalHeight;
  return true;
}

SDL_Texture* TextureCache::GetExact(const std::string& path, int pixelW, int pixelH) {
  if (!renderer_) return nullptr;
  Picture& picture = Find(path);
  if (picture.failed) return Placeholder();
  const int width = std::clamp(pixelW, 1, kMaxTextureSide);
  const int height = std::clamp(pixelH, 1, kMaxTextureSide);
  for (Raster& r : picture.exact) {
    if (r.width == width && r.height == height) {
      r.lastUsed = frame_;
      return r.texture;
    }
  }
  SDL_Surface* master = Master(path, picture, width, height);
  if (!master) return Placeholder();
  SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, kBitsPerPixel, textureFormat_);
  if (!sized) return Placeholder();
  if (master->w == width && master->h == height) {
    SDL_BlitSurface(master, nullptr, sized, nullptr);
  } else {
    // The smoothing the renderer's own stretch would give, done once per size.
    SDL_SoftStretchLinear(master, nullptr, sized, nullptr);
  }
  Raster made;
  made.width = width;
  made.height = height;
  made.texture = Upload(sized, &made.opaque, true);
  made.lastUsed = frame_;
  if (!made.texture) return Placeholder();
  if (picture.exact.size() >= static_cast<size_t>(kMaxSizesPerPicture)) {
    auto oldest = std::min_element(picture.exact.begin(), picture.exact.end(),
                                   [](const Raster& a, const Raster& b) { return a.lastUsed < b.lastUsed; });
    EvictExact(picture, static_cast<size_t>(oldest - picture.exact.begin()));
  }
  picture.exact.push_back(made);
  residentPixels_ += static_cast<size_t>(width) * static_cast<size_t>(height);
  // Over the budget, the master goes at once: a later size costs a
  // rasterisation, which beats holding both.
  if (residentPixels_ > budgetPixels_) ReleaseMaster(picture);
  TrimToBudget();
  return made.texture;
}

SDL_Surface* TextureCache::Master(const std::string& path, Picture& picture, int width, int height) {
  const int stepW = picture.vector ? StepSize(width) : picture.naturalWidth;
  const int stepH = picture.vector ? StepSize(height) : picture.naturalHeight;
  picture.masterUsed = frame_;
  // A master up to a step larger serves smaller sizes too, so a size that
  // swings across a step (a pulsing hint, a zoom back and forth) does not
  // rasterise at every crossing.
  auto serves = [&](int have, int want) { return have >= want && StepSize(want + 1) >= have; };
  if (picture.master && picture.vector && serves(picture.masterWidth, stepW) && serves(picture.masterHeight, stepH))
    return picture.master;
  if (picture.master && picture.masterWidth == stepW && picture.masterHeight == stepH) return picture.master;
  ReleaseMaster(picture);
  SDL_Surface* surface = nullptr;
  if (picture.vector) {
    surface = RasteriseSurface(path, picture, stepW, stepH, true);
    if (surface) ++rasterisations_;
  } else if (picture.upright) {
    surface = SDL_DuplicateSurface(picture.upright);
  }
  if (surface) surface = ToTargetFormat(surface);
  if (!surface) return nullptr;
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  picture.master = surface;
  picture.masterWidth = stepW;
  picture.masterHeight = stepH;
  residentPixels_ += MasterPixels(picture);
  return surface;
}

size_t TextureCache::MasterPixels(const Picture& picture) const {
  return picture.master ? static_cast<size_t>(picture.master->w) * static_cast<size_t>(picture.master->h) : 0;
}

void TextureCache::ReleaseMaster(Picture& picture) {
  if (!picture.master) return;
  residentPixels_ -= std::min(residentPixels_, MasterPixels(picture));
  SDL_FreeSurface(picture.master);
  picture.master = nullptr;
}

SDL_Surface* TextureCache::ToTargetFormat(SDL_Surface* surface) {
  if (surface->format->format == textureFormat_) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, textureFormat_, 0);
  SDL_FreeSurface(surface);
  return converted;
}

SDL_Texture* TextureCache::Upload(SDL_Surface* surface, bool* opaque, bool forCopies) {
  surface = ToTargetFormat(surface);
  if (!surface) return nullptr;
  // Opaque art is copied without blending, which is several times faster;
  // big art that is partly clear is copied by its cells.
  Coverage coverage = Coverage::Of(surface);
  const bool solid = coverage.AllOpaque();
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const bool big = forCopies && software_ && coverage.columns * coverage.rows >= kCoveredCells;
  // A twin pays for itself where a good part of the picture is opaque.
  const auto opaqueCells = std::count(coverage.cells.begin(), coverage.cells.end(), Coverage::kOpaque);
  const bool twinned = big && !solid && opaqueCells * kTwinShare >= static_cast<long>(coverage.cells.size());
  SDL_Texture* twin = texture && twinned ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, big && solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  if (solid) opaque_.insert(texture);
  if (big && solid) solidTwins_.emplace(texture, texture);
  if (big && !solid) coverage_.emplace(texture, std::move(coverage));
  if (twin) {
    SDL_SetTextureBlendMode(twin, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(twin, SDL_ScaleModeNearest);
    solidTwins_.emplace(texture, twin);
    residentPixels_ += Pixels(twin);
  }
  if (opaque) *opaque = solid;
  return texture;
}

void TextureCache::Load(const std::string& path, Picture& picture) {
  picture.loaded = true;
  picture.vector = EndsWith(path, ".svg");
  SDL_Surface* surface = nullptr;
  if (picture.vector) {
    auto text = Resources::ReadText("art/" + path);
    if (!text) return Fail(path, picture, "cannot be read");
    picture.source = std::move(*text);
    // The document's size is all we need until the picture is drawn.
    if (SvgSize::Read(picture.source, &picture.naturalWidth, &picture.naturalHeight)) return;
    SDL_RWops* rw = SDL_RWFromConstMem(picture.source.data(), static_cast<int>(picture.source.size()));
    surface = rw ? IMG_LoadSVG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
  } else {
    surface = IMG_Load(Resources::Path("art/" + path).string().c_str());
  }
  if (!surface) return Fail(path, picture, IMG_GetError());
  picture.naturalWidth = surface->w;
  picture.naturalHeight = surface->h;
  ++rasterisations_;
  if (picture.vector) {
    // The document size only told us the shape; real sizes come when drawn.
    SDL_FreeSurface(surface);
    return;
  }
  // Raster art is its own source for turning.
  picture.upright = surface;
  picture.uprightWidth = surface->w;
  picture.uprightHeight = surface->h;
  SDL_Surface* copy = SDL_DuplicateSurface(surface);
  if (copy) MakeTexture(path, picture, copy, picture.naturalWidth, picture.naturalHeight);
}

SDL_Surface* TextureCache::RasteriseSurface(const std::string& path, Picture& picture, int width, int height,
                                            bool boundedByArea) {
  // The rasteriser keeps the document's shape and fits it inside the size it
  // is given; asking for the size that covers both wanted sides keeps the
  // picture sharp when it is drawn stretched.
  const double docW = std::max(picture.naturalWidth, 1), docH = std::max(picture.naturalHeight, 1);
  double scale = std::max(width / docW, height / docH);
  // A picture drawn far out of its shape (a tall gradient across a wide
  // screen) would need many times the pixels it covers; as many as it covers
  // do, smoothed to its shape afterwards.
  if (boundedByArea) scale = std::min(scale, std::sqrt(static_cast<double>(width) * height / (docW * docH)));
  const int rasterW = std::clamp(static_cast<int>(std::ceil(picture.naturalWidth * scale)), 1, kMaxTextureSide);
  const int rasterH = std::clamp(static_cast<int>(std::ceil(picture.naturalHeight * scale)), 1, kMaxTextureSide);
  SDL_RWops* rw = SDL_RWFromConstMem(picture.source.data(), static_cast<int>(picture.source.size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, rasterW, rasterH) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!surface) Fail(path, picture, IMG_GetError());
  return surface;
}

SDL_Surface* TextureCache::Upright(const std::string& path, Picture& picture, int width, int height) {
  if (!picture.vector) return picture.upright;
  if (picture.upright && picture.uprightWidth == width && picture.uprightHeight == height) return picture.upright;
  if (picture.upright) SDL_FreeSurface(picture.upright);
  // Kept in the turner's format, so that each turn reads it as it is.
  picture.upright = RasteriseSurface(path, picture, width, height);
  if (picture.upright && picture.upright->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(picture.upright, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(picture.upright);
    picture.upright = converted;
  }
  picture.uprightWidth = width;
  picture.uprightHeight = height;
  if (picture.upright) ++rasterisations_;
  return picture.upright;
}

SDL_Texture* TextureCache::Rasterise(const std::string& path, Picture& picture, int width, int height) {
  SDL_Surface* surface = RasteriseSurface(path, picture, width, height);
  if (!surface) return nullptr;
  ++rasterisations_;
  return MakeTexture(path, picture, surface, width, height);
}

SDL_Texture* TextureCache::MakeTexture(const std::string& path, Picture& picture, SDL_Surface* surface, int keyWidth,
                                       int keyHeight) {
  bool opaque = false;
  SDL_Texture* texture = Upload(surface, &opaque);
  if (!texture) {
    Fail(path, picture, SDL_GetError());
    return nullptr;
  }
  if (picture.rasters.size() >= static_cast<size_t>(kMaxSizesPerPicture)) {
    auto oldest = std::min_element(picture.rasters.begin(), picture.rasters.end(),
                                   [](const Raster& a, const Raster& b) { return a.lastUsed < b.lastUsed; });
    Evict(picture, static_cast<size_t>(oldest - picture.rasters.begin()));
  }
  // Filed under the size asked for, which is what later lookups ask again,
  // even if the rasteriser chose another.
  Raster r;
  r.width = keyWidth;
  r.height = keyHeight;
  r.texture = texture;
  r.lastUsed = frame_;
  r.opaque = opaque;
  picture.rasters.push_back(r);
  residentPixels_ += Pixels(texture);
  TrimToBudget();
  return texture;
}

void TextureCache::Fail(const std::string& path, Picture& picture, const std::string& why) {
  if (!picture.failed) std::fprintf(stderr, "helihaul: art \"%s\" drawn as a placeholder: %s\n", path.c_str(), why.c_str());
  picture.failed = true;
}

void TextureCache::Release(SDL_Texture* texture) {
  residentPixels_ -= std::min(residentPixels_, Pixels(texture));
  opaque_.erase(texture);
  coverage_.erase(texture);
  if (auto twin = solidTwins_.find(texture); twin != solidTwins_.end()) {
    if (twin->second != texture) {
      residentPixels_ -= std::min(residentPixels_, Pixels(twin->second));
      SDL_DestroyTexture(twin->second);
    }
    solidTwins_.erase(twin);
  }
  SDL_DestroyTexture(texture);
}

void TextureCache::EvictExact(Picture& picture, size_t index) {
  Release(picture.exact[index].texture);
  picture.exact.erase(picture.exact.begin() + static_cast<std::ptrdiff_t>(index));
}

void TextureCache::Evict(Picture& picture, size_t index) {
  Release(picture.rasters[index].texture);
  picture.rasters.erase(picture.rasters.begin() + static_cast<std::ptrdiff_t>(index));
}

void TextureCache::EvictTurned(Picture& picture, size_t index) {
  Release(picture.turned[index].turned.texture);
  picture.turned.erase(picture.turned.begin() + static_cast<std::ptrdiff_t>(index));
}

void TextureCache::TrimToBudget() {
  enum class Kind { Stepped, Exact, Turned, Master };
  while (residentPixels_ > budgetPixels_) {
    Picture* victim = nullptr;
    size_t index = 0;
    Kind kind = Kind::Stepped;
    uint64_t oldest = frame_;
    auto consider = [&](Picture& picture, const auto& list, Kind listKind) {
      for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].lastUsed < oldest) {
          oldest = list[i].lastUsed;
          victim = &picture;
          index = i;
          kind = listKind;
        }
      }
    };
    for (auto& [path, picture] : pictures_) {
      consider(picture, picture.rasters, Kind::Stepped);
      consider(picture, picture.exact, Kind::Exact);
      consider(picture, picture.turned, Kind::Turned);
      if (picture.master && picture.masterUsed < oldest) {
        oldest = picture.masterUsed;
        victim = &picture;
        kind = Kind::Master;
      }
    }
    // Everything left is in use this frame: going over the budget beats flicker.
    if (!victim) return;
    switch (kind) {
      case Kind::Stepped: Evict(*victim, index); break;
      case Kind::Exact: EvictExact(*victim, index); break;
      case Kind::Turned: EvictTurned(*victim, index); break;
      case Kind::Master: ReleaseMaster(*victim); break;
    }
  }
}

SDL_Texture* TextureCache::Placeholder() {
  if (placeholder_) return placeholder_;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kCheckerCells, kCheckerCells, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < kCheckerCells; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kCheckerCells; ++x) row[x] = ((x + y) % 2 == 0) ? kMagenta : kBlack;
  }
  placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (placeholder_) SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
  return placeholder_;
}

}  // namespace hh
