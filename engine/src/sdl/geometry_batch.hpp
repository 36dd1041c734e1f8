#pragma once
// Quads gathered into one SDL_RenderGeometry call while the texture and the clip stay the
// same; anything else ends the batch. Colour and alpha travel per vertex, turns and mirrors in
// the vertex positions, so the textures' own colour and alpha modulation stay untouched.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng::sdl {

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer) : sdl_(renderer) {}

  // Corners in drawing order around the quad; a null texture fills with the vertex colours.
  void Quad(SDL_Texture* texture, const SDL_Rect& clip, const SDL_Vertex (&corners)[4]);
  void Flush();
  // Submissions since the last call.
  uint32_t TakeCalls() {
    const uint32_t n = calls_;
    calls_ = 0;
    return n;
  }
  // The next quad sets the clip again (someone else changed it).
  void ForgetClip() { clipSet_ = false; }

 private:
  SDL_Renderer* sdl_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* texture_ = nullptr;
  SDL_Rect clip_{};
  bool clipSet_ = false;
  uint32_t calls_ = 0;
};

inline void GeometryBatch::Quad(SDL_Texture* texture, const SDL_Rect& clip, const SDL_Vertex (&corners)[4]) {
  const bool sameClip = clipSet_ && clip.x == clip_.x && clip.y == clip_.y && clip.w == clip_.w && clip.h == clip_.h;
  if (!vertices_.empty() && (texture != texture_ || !sameClip)) Flush();
  if (!sameClip) {
    SDL_RenderSetClipRect(sdl_, &clip);
    clip_ = clip;
    clipSet_ = true;
  }
  texture_ = texture;
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 4);
  for (const int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

inline void GeometryBatch::Flush() {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(sdl_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++calls_;
  vertices_.clear();
  indices_.clear();
}

}  // namespace eng::sdl
