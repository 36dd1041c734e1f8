#include "renderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <tuple>

#include "clip_rects.hpp"

namespace eng::sdl {

namespace {

constexpr Color PLACEHOLDER_A = {255, 0, 255, 255};
constexpr Color PLACEHOLDER_B = {0, 0, 0, 255};
constexpr int PLACEHOLDER_CELLS = 4;
constexpr Color ADVERT_PANEL = {24, 24, 32, 255};
constexpr int MAX_FONT_PIXELS = 1024;

template <class T>
const T* Enabled(const GameObject& o) {
  const T* c = o.GetComponent<T>();
  return c != nullptr && c->enabled ? c : nullptr;
}

bool Live(const GameObject& o) { return !o.destroyPending() && o.activeInHierarchy(); }

// Position, scale and turn as drawn: parents' scales multiply, their turns add.
struct Look {
  float x, y, scaleX, scaleY, rotation;
};

Look LookOf(const GameObject& o) {
  Look look{o.worldX(), o.worldY(), 1.0f, 1.0f, 0.0f};
  for (const GameObject* p = &o; p != nullptr; p = p->parent()) {
    look.scaleX *= p->transform.scaleX;
    look.scaleY *= p->transform.scaleY;
    look.rotation += p->transform.rotation;
  }
  return look;
}

// Drawn size in world units before scaling: the renderer's own, else the image's.
void BaseSize(const SpriteRenderer* sr, const ImageInfo& info, float& w, float& h) {
  w = sr != nullptr && sr->drawWidth > 0.0f ? sr->drawWidth : info.width;
  h = sr != nullptr && sr->drawHeight > 0.0f ? sr->drawHeight : info.height;
}

SDL_Rect Rounded(const SDL_FRect& r) {
  const int x0 = static_cast<int>(std::lround(r.x));
  const int y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.x + r.w));
  const int y1 = static_cast<int>(std::lround(r.y + r.h));
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

void LogOnce(const std::string& key, const std::string& line) {
  static std::set<std::string> logged;
  if (logged.insert(key).second) LogError(line);
}

}  // namespace

// World units to pixels through the camera and the letterbox.
struct Renderer::WorldView {
  Letterbox box;
  float camX, camY, zoomX, zoomY;

  WorldView(const Letterbox& b, const Camera& cam) : box(b), camX(cam.x), camY(cam.y) {
    zoomX = cam.viewWidth > 0.0f ? VIEW_WIDTH / cam.viewWidth : 1.0f;
    zoomY = cam.viewHeight > 0.0f ? VIEW_HEIGHT / cam.viewHeight : 1.0f;
  }
  // A box of w x h world units centred on (x, y).
  SDL_FRect Pixels(float x, float y, float w, float h) const {
    const float pw = w * zoomX * box.scale;
    const float ph = h * zoomY * box.scale;
    return SDL_FRect{box.ToPixelX((x - camX) * zoomX) - pw * 0.5f, box.ToPixelY((y - camY) * zoomY) - ph * 0.5f, pw,
                     ph};
  }
};

Renderer::Renderer(SDL_Renderer* renderer) : sdl_(renderer), text_(renderer) {}

Renderer::~Renderer() {
  for (auto& [id, texture] : images_)
    if (texture != nullptr) SDL_DestroyTexture(texture);
  if (placeholder_ != nullptr) SDL_DestroyTexture(placeholder_);
}

void Renderer::Draw(World& world, Services& services, int pixelWidth, int pixelHeight) {
  box_ = Letterbox::Fit(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
  view_ = box_.PixelRect();
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  DrawSprites(world, services.assets);
  DrawCanvases(world, services.assets);
  if (services.ads != nullptr && services.ads->Showing())
    DrawAdvert(services.ads->ShowingSecondsLeft(), pixelWidth, pixelHeight);
  SDL_RenderSetClipRect(sdl_, nullptr);
  text_.EndFrame();
}

void Renderer::DrawSprites(World& world, Assets& assets) {
  const WorldView view(box_, world.camera());
  std::vector<MaskBox> masks;
  std::vector<std::pair<const GameObject*, const SpriteRenderer*>> sprites;
  for (const auto& o : world.objects()) {
    if (!Live(*o)) continue;
    if (const SpriteMask* m = Enabled<SpriteMask>(*o)) {
      SDL_Rect rect{0, 0, 0, 0};  // a mask without an image shows nothing through it
      if (m->sprite != NO_IMAGE) {
        const Look look = LookOf(*o);
        float w, h;
        BaseSize(o->GetComponent<SpriteRenderer>(), assets.Info(m->sprite), w, h);
        rect = Rounded(view.Pixels(look.x, look.y, w * std::fabs(look.scaleX), h * std::fabs(look.scaleY)));
      }
      masks.push_back({m, rect});
    }
    if (const SpriteRenderer* sr = Enabled<SpriteRenderer>(*o); sr != nullptr && sr->sprite != NO_IMAGE)
      sprites.emplace_back(o.get(), sr);
  }
  std::sort(sprites.begin(), sprites.end(), [](const auto& a, const auto& b) {
    return std::make_tuple(a.second->sortingLayer, a.second->sortingOrder, a.first->serial()) <
           std::make_tuple(b.second->sortingLayer, b.second->sortingOrder, b.first->serial());
  });
  for (const auto& [obj, sr] : sprites) DrawSprite(*obj, *sr, masks, view, assets);
}

void Renderer::DrawSprite(const GameObject& obj, const SpriteRenderer& sr, const std::vector<MaskBox>& masks,
                          const WorldView& view, Assets& assets) {
  if (sr.color.a == 0) return;
  const Look look = LookOf(obj);
  float w, h;
  BaseSize(&sr, assets.Info(sr.sprite), w, h);
  const float drawnW = w * std::fabs(look.scaleX);
  const float drawnH = h * std::fabs(look.scaleY);
  // The pivot turns with the picture: a turned beam still starts at its object's position.
  const float offX = (0.5f - sr.pivotX) * drawnW;
  const float offY = (0.5f - sr.pivotY) * drawnH;
  const float turn = look.rotation * std::numbers::pi_v<float> / 180.0f;
  const float c = look.rotation == 0.0f ? 1.0f : std::cos(turn);
  const float s = look.rotation == 0.0f ? 0.0f : std::sin(turn);
  const SDL_FRect dst = view.Pixels(look.x + offX * c - offY * s, look.y + offX * s + offY * c, drawnW, drawnH);
  if (!(dst.w > 0.0f && dst.h > 0.0f)) return;
  // Whatever the turn, the sprite stays within its diagonal around the centre.
  const float reach = 0.5f * std::hypot(dst.w, dst.h);
  const float cx = dst.x + dst.w * 0.5f;
  const float cy = dst.y + dst.h * 0.5f;
  if (cx + reach < view_.x || cx - reach > view_.x + view_.w || cy + reach < view_.y || cy - reach > view_.y + view_.h)
    return;

  std::vector<SDL_Rect> clips;
  if (sr.maskInteraction == MaskInteraction::None) {
    clips.push_back(view_);
  } else {
    std::vector<SDL_Rect> covering;
    for (const MaskBox& m : masks)
      if (m.mask->Covers(sr.sortingLayer, sr.sortingOrder)) covering.push_back(m.rect);
    clips = sr.maskInteraction == MaskInteraction::VisibleInsideMask ? InsideOf(covering, view_)
                                                                     : OutsideOf(covering, view_);
  }
  const bool mirrorX = sr.flipX != (look.scaleX < 0.0f);
  const bool mirrorY = sr.flipY != (look.scaleY < 0.0f);
  const auto flip =
      static_cast<SDL_RendererFlip>((mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0));
  for (const SDL_Rect& clip : clips) {
    SDL_RenderSetClipRect(sdl_, &clip);
    Paint(sr.sprite, assets, sr.color, dst, -look.rotation, flip);  // SDL turns clockwise
  }
}

void Renderer::DrawCanvases(World& world, Assets& assets) {
  std::vector<std::pair<const Canvas*, const GameObject*>> canvases;
  for (const auto& o : world.objects())
    if (const Canvas* c = Enabled<Canvas>(*o); c != nullptr && Live(*o)) canvases.emplace_back(c, o.get());
  // Higher orders draw above; among equals the later made.
  std::sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) {
    return std::make_pair(a.first->sortOrder, a.second->serial()) <
           std::make_pair(b.first->sortOrder, b.second->serial());
  });
  SDL_RenderSetClipRect(sdl_, &view_);
  for (const auto& [canvas, root] : canvases) DrawElementTree(*root, true, assets);
}

void Renderer::DrawElementTree(const GameObject& obj, bool root, Assets& assets) {
  if (!root && (!obj.activeSelf() || obj.destroyPending() || Enabled<Canvas>(obj) != nullptr)) return;
  if (const UIElement* el = obj.GetComponent<UIElement>()) {
    const UIElement::Box b = el->DrawBox();
    const SDL_FRect rect = ViewToPixels(b.left, b.bottom, b.right, b.top);
    if (const UIImage* img = Enabled<UIImage>(obj); img != nullptr && img->color.a != 0) {
      if (img->sprite == NO_IMAGE) {
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl_, img->color.r, img->color.g, img->color.b, img->color.a);
        SDL_RenderFillRectF(sdl_, &rect);
      } else {
        SDL_FRect dst = rect;
        const ImageInfo& info = assets.Info(img->sprite);
        if (img->preserveAspect && info.width > 0.0f && info.height > 0.0f) {
          const float fit = std::min(rect.w / info.width, rect.h / info.height);
          dst.w = info.width * fit;
          dst.h = info.height * fit;
          dst.x = rect.x + (rect.w - dst.w) * 0.5f;
          dst.y = rect.y + (rect.h - dst.h) * 0.5f;
        }
        Paint(img->sprite, assets, img->color, dst, 0.0, SDL_FLIP_NONE);
      }
    }
    if (const UIText* t = Enabled<UIText>(obj))
      text_.Draw(t->text, FontPixels(t->fontSize), t->color, t->align, t->lineSpacing, rect);
  }
  for (const auto& child : obj.children())
    if (const GameObject* c = child.get()) DrawElementTree(*c, false, assets);
}

void Renderer::DrawAdvert(double secondsLeft, int pixelWidth, int pixelHeight) {
  SDL_RenderSetClipRect(sdl_, nullptr);
  const SDL_Rect all{0, 0, pixelWidth, pixelHeight};
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, ADVERT_PANEL.r, ADVERT_PANEL.g, ADVERT_PANEL.b, ADVERT_PANEL.a);
  SDL_RenderFillRect(sdl_, &all);
  const auto seconds = static_cast<long>(std::ceil(std::max(secondsLeft, 0.0)));
  text_.Draw("Advert", FontPixels(40.0f), Color::White(), TextAlign::Center, 1.0f, ViewToPixels(-320, 0, 320, 60));
  text_.Draw(std::to_string(seconds), FontPixels(24.0f), Color::White(), TextAlign::Center, 1.0f,
             ViewToPixels(-320, -50, 320, -10));
}

void Renderer::Paint(ImageId image, Assets& assets, Color color, const SDL_FRect& dst, double angle,
                     SDL_RendererFlip flip) {
  SDL_Texture* texture = ImageTexture(image, assets);
  if (texture == nullptr) {
    texture = PlaceholderTexture();
    if (texture == nullptr) return;
    color = {255, 255, 255, color.a};
  }
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyExF(sdl_, texture, nullptr, &dst, angle, nullptr, flip);
}

SDL_Texture* Renderer::ImageTexture(ImageId image, Assets& assets) {
  if (auto it = images_.find(image); it != images_.end()) return it->second;
  const ImageInfo& info = assets.Info(image);
  SDL_Texture* texture = nullptr;
  // Placeholder images were reported by the assets already.
  if (!info.placeholder) {
    if (SDL_Surface* surface = IMG_Load(info.path.c_str())) {
      texture = SDL_CreateTextureFromSurface(sdl_, surface);
      SDL_FreeSurface(surface);
    }
    if (texture == nullptr) {
      LogOnce(info.name + "\n" + info.path, "renderer: cannot load the image \"" + info.name + "\" from \"" +
                                                info.path + "\", drawing a placeholder: " + IMG_GetError());
    } else {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
  }
  images_[image] = texture;
  return texture;
}

SDL_Texture* Renderer::PlaceholderTexture() {
  if (placeholder_ != nullptr) return placeholder_;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, PLACEHOLDER_CELLS, PLACEHOLDER_CELLS, 32, SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) return nullptr;
  for (int y = 0; y < PLACEHOLDER_CELLS; ++y) {
    for (int x = 0; x < PLACEHOLDER_CELLS; ++x) {
      const Color c = (x + y) % 2 == 0 ? PLACEHOLDER_A : PLACEHOLDER_B;
      const SDL_Rect cell{x, y, 1, 1};
      SDL_FillRect(s, &cell, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    }
  }
  placeholder_ = SDL_CreateTextureFromSurface(sdl_, s);
  SDL_FreeSurface(s);
  if (placeholder_ != nullptr) {
    SDL_SetTextureBlendMode(placeholder_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
  }
  return placeholder_;
}

SDL_FRect Renderer::ViewToPixels(float left, float bottom, float right, float top) const {
  return SDL_FRect{box_.ToPixelX(left), box_.ToPixelY(top), (right - left) * box_.scale, (top - bottom) * box_.scale};
}

int Renderer::FontPixels(float viewSize) const {
  const float px = viewSize * box_.scale;
  if (!(px >= 1.0f)) return 1;  // NaN too
  return static_cast<int>(std::lround(std::min(px, static_cast<float>(MAX_FONT_PIXELS))));
}

}  // namespace eng::sdl
