#pragma once
// Draws a world onto an SDL renderer: sprites back to front with their masks, then the UI
// canvases, then the advert placeholder while one shows. Both backends draw through it.
// The window's renderer decodes a scene's images when it sees the scene loaded and keeps the
// frame counters; an offscreen one (a screenshot) decodes only what it draws.
#include <SDL.h>

#include <chrono>
#include <vector>

#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "clip_rects.hpp"
#include "geometry_batch.hpp"
#include "image_atlas.hpp"
#include "letterbox.hpp"
#include "text_painter.hpp"

namespace eng::sdl {

class Renderer {
 public:
  enum class Role { Window, Offscreen };

  explicit Renderer(SDL_Renderer* renderer, Role role = Role::Window);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Draw(World& world, Services& services, int pixelWidth, int pixelHeight);

 private:
  struct MaskBox {
    const SpriteMask* mask;
    SDL_Rect rect;
  };
  struct WorldView;
  struct Placed {
    const GameObject* obj;
    const SpriteRenderer* sprite;
  };
  using Clock = std::chrono::steady_clock;

  // A scene loaded since the last frame: the images it named and its objects hold are made
  // ready, the rest released.
  void TrackScene(World& world, Services& services);
  void CountFrame(Services& services);
  void DrawSprites(World& world, Assets& assets);
  void DrawSprite(const GameObject& obj, const SpriteRenderer& sprite, const WorldView& view, Assets& assets);
  void DrawCanvases(World& world, Assets& assets);
  void DrawElementTree(const GameObject& obj, bool root, Assets& assets);
  void DrawAdvert(double secondsLeft, int pixelWidth, int pixelHeight);
  // An image in the box `dst`, turned by `turn` degrees counter-clockwise about its centre;
  // a placeholder keeps its own colours.
  void Paint(ImageId image, Assets& assets, Color color, const SDL_FRect& dst, float turn, bool mirrorX,
             bool mirrorY, const SDL_Rect& clip);
  void Fill(const SDL_FRect& rect, Color color, const SDL_Rect& clip);
  const ImageRegion* Region(ImageId image, Assets& assets);
  const ImageRegion* Placeholder();
  SDL_FRect ViewToPixels(float left, float bottom, float right, float top) const;
  int FontPixels(float viewSize) const;

  SDL_Renderer* sdl_;
  Role role_;
  GeometryBatch batch_;
  TextPainter text_;
  ImageAtlas atlas_;
  SDL_Texture* placeholderTexture_ = nullptr;
  ImageRegion placeholder_;
  Letterbox box_;
  SDL_Rect view_{};
  // Kept between frames so that a frame allocates nothing once the scene runs.
  std::vector<MaskBox> masks_;
  std::vector<Placed> placed_;
  std::vector<SDL_Rect> covering_;
  ClipCutter clipCutter_;
  std::vector<std::pair<const Canvas*, const GameObject*>> canvases_;

  // Scene tracking (the window only).
  uint64_t sceneLoads_ = 0;
  bool scenePresented_ = false;
  Clock::time_point sceneLoadStart_{};
  uint64_t sceneBytesMax_ = 0;
};

}  // namespace eng::sdl
