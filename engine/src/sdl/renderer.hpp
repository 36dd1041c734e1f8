#pragma once
// Draws a world onto an SDL renderer: sprites back to front with their masks, then the UI
// canvases, then the advert placeholder while one shows. Both backends draw through it.
#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "letterbox.hpp"
#include "text_painter.hpp"

namespace eng::sdl {

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);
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

  void DrawSprites(World& world, Assets& assets);
  void DrawSprite(const GameObject& obj, const SpriteRenderer& sprite, const std::vector<MaskBox>& masks,
                  const WorldView& view, Assets& assets);
  void DrawCanvases(World& world, Assets& assets);
  void DrawElementTree(const GameObject& obj, bool root, Assets& assets);
  void DrawAdvert(double secondsLeft, int pixelWidth, int pixelHeight);
  // A texture with the colour applied; a placeholder keeps its own colours.
  void Paint(ImageId image, Assets& assets, Color color, const SDL_FRect& dst, double angle, SDL_RendererFlip flip);
  SDL_Texture* ImageTexture(ImageId image, Assets& assets);
  SDL_Texture* PlaceholderTexture();
  SDL_FRect ViewToPixels(float left, float bottom, float right, float top) const;
  int FontPixels(float viewSize) const;

  SDL_Renderer* sdl_;
  TextPainter text_;
  std::unordered_map<ImageId, SDL_Texture*> images_;  // null: could not load
  SDL_Texture* placeholder_ = nullptr;
  Letterbox box_;
  SDL_Rect view_{};
};

}  // namespace eng::sdl
