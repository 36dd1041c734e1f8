/*
 * Draws a frame of the world: sprites in sorting order, then canvases over them, then an advert
 * over the whole output when one is showing. Draw first fits the letterbox, which the later steps
 * use to turn world and view units into pixels. Sprites and interface images go through Paint,
 * plain rectangles through Fill, and both hand quads to a shared batch that must be flushed before
 * the frame is counted. In the window role a new scene load also prepares its images up front, and
 * the frame's draw calls, texture memory and scene start time are recorded.
 */
#include "renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <tuple>

#include "clip_rects.hpp"
#include "engine/scene_images.hpp"

namespace eng::sdl {

namespace {

constexpr Color PLACEHOLDER_A = {255, 0, 255, 255};
constexpr Color PLACEHOLDER_B = {0, 0, 0, 255};
// Cells along a side, and also the texture's side in pixels, as a cell is one pixel.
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

// Walks from the object up to its root, starting with the object's own transform. A scale of 3
// under a parent of 2 draws at 6, and a turn of 30 under one of 15 draws at 45 degrees. A negative
// scale stays negative here; the callers take its size for the extent and its sign for mirroring.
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
  // The two sides fall back separately: a drawWidth of 50 with a drawHeight of 0 gives 50 by the
  // image's own height.
  w = sr != nullptr && sr->drawWidth > 0.0f ? sr->drawWidth : info.width;
  h = sr != nullptr && sr->drawHeight > 0.0f ? sr->drawHeight : info.height;
}

// Rounds the edges, not the size, so boxes that share an edge still meet without a gap. With x
// 10.4 and w 5.2 the edges are 10 and 16, a width of 6, where rounding the width itself would give
// 5.
SDL_Rect Rounded(const SDL_FRect& r) {
  const int x0 = static_cast<int>(std::lround(r.x));
  const int y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.x + r.w));
  const int y1 = static_cast<int>(std::lround(r.y + r.h));
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

double Millis(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The set lives as long as the process, so a key stays silent across scenes and renderers.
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
    // A camera that sees 320 units across the 640 view zooms by 2. A size of zero or less would
    // divide badly, so it counts as no zoom.
    zoomX = cam.viewWidth > 0.0f ? VIEW_WIDTH / cam.viewWidth : 1.0f;
    zoomY = cam.viewHeight > 0.0f ? VIEW_HEIGHT / cam.viewHeight : 1.0f;
  }
  // A box of w x h world units centred on (x, y).
  SDL_FRect Pixels(float x, float y, float w, float h) const {
    const float pw = w * zoomX * box.scale;
    const float ph = h * zoomY * box.scale;
    // The centre is converted and half the pixel size taken off, giving the top left corner SDL
    // wants. In a 1280 x 720 output with the camera at the origin and no zoom, a 20 x 10 box at
    // (0, 0) becomes 40 x 20 pixels at (620, 350).
    return SDL_FRect{box.ToPixelX((x - camX) * zoomX) - pw * 0.5f, box.ToPixelY((y - camY) * zoomY) - ph * 0.5f, pw,
                     ph};
  }
};

Renderer::Renderer(SDL_Renderer* renderer, Role role)
    : sdl_(renderer), role_(role), batch_(renderer), text_(renderer), atlas_(renderer) {
  // Before any scene: a window's first text would otherwise stall a frame of play.
  if (role_ == Role::Window) text_.FindFontFile();
}

// The SDL renderer is not owned, and must still exist here because the texture belongs to it.
Renderer::~Renderer() {
  if (placeholderTexture_ != nullptr) SDL_DestroyTexture(placeholderTexture_);
}

void Renderer::Draw(World& world, Services& services, int pixelWidth, int pixelHeight) {
  // Comes before TrackScene, which passes the new scale on to the atlas.
  box_ = Letterbox::Fit(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
  if (role_ == Role::Window) TrackScene(world, services);
  view_ = box_.PixelRect();
  SDL_RenderSetClipRect(sdl_, nullptr);
  batch_.ForgetClip();
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  // Sprites and canvases are clipped to view_, so the black laid here is what remains as the bars.
  SDL_RenderClear(sdl_);
  // Fills blend like the textures do.
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  DrawSprites(world, services.assets);
  DrawCanvases(world, services.assets);
  batch_.Flush();
  if (services.ads != nullptr && services.ads->Showing())
    DrawAdvert(services.ads->ShowingSecondsLeft(), pixelWidth, pixelHeight);
  batch_.Flush();
  SDL_RenderSetClipRect(sdl_, nullptr);
  text_.EndFrame();
  if (role_ == Role::Window) CountFrame(services);
}

// Does its work once per scene load, noticed by the world's load counter changing. The old scene's
// text textures are released before the new images are prepared, and clearing scenePresented_
// makes CountFrame time the first frame that follows.
void Renderer::TrackScene(World& world, Services& services) {
  if (world.sceneLoads() == sceneLoads_) return;
  sceneLoads_ = world.sceneLoads();
  sceneLoadStart_ = world.sceneLoadStarted();
  const std::vector<ImageId> images = TakeSceneImages(world, services.assets);
  text_.ReleaseAll();
  atlas_.Prepare(images, services.assets, box_.scale);
  scenePresented_ = false;
  FrameStats& stats = services.frameStats;
  stats.textureBytes = atlas_.bytes() + text_.bytes();
  // The maximum restarts from this scene's own textures, so a heavy scene before it does not count
  // against it.
  sceneBytesMax_ = stats.textureBytes;
}

// Expects the batch to be flushed already, so that the calls taken include the frame's last quads.
void Renderer::CountFrame(Services& services) {
  FrameStats& stats = services.frameStats;
  stats.drawCallsLastFrame = batch_.TakeCalls();
  stats.drawCallsMax = std::max(stats.drawCallsMax, stats.drawCallsLastFrame);
  stats.textureBytes = atlas_.bytes() + text_.bytes();
  stats.textureBytesPeak = std::max(stats.textureBytesPeak, stats.textureBytes);
  sceneBytesMax_ = std::max(sceneBytesMax_, stats.textureBytes);
  stats.textureBytesPerSceneMax = std::max(stats.textureBytesPerSceneMax, sceneBytesMax_);
  // Queued drawing runs now, so the time counts the work of the frame about to be shown.
  SDL_RenderFlush(sdl_);
  // The start time runs from the beginning of the load to the end of the first frame's drawing,
  // and is set once per load.
  if (!scenePresented_) {
    scenePresented_ = true;
    stats.sceneStartMs = Millis(Clock::now() - sceneLoadStart_);
  }
}

// Masks are gathered in the same pass as sprites but before any sprite is drawn, since a mask may
// come later in the world than a sprite it covers.
void Renderer::DrawSprites(World& world, Assets& assets) {
  const WorldView view(box_, world.camera());
  masks_.clear();
  placed_.clear();
  for (const auto& o : world.objects()) {
    if (!Live(*o)) continue;
    if (const SpriteMask* m = Enabled<SpriteMask>(*o)) {
      SDL_Rect rect{0, 0, 0, 0};  // a mask without an image shows nothing through it
      if (m->sprite != NO_IMAGE) {
        const Look look = LookOf(*o);
        float w, h;
        BaseSize(o->GetComponent<SpriteRenderer>(), assets.Info(m->sprite), w, h);
        // The mask is an upright box centred on its object: clips are whole-pixel rectangles, so
        // turn and pivot play no part. Sizes use the absolute scale, or a mirrored mask would have
        // a negative width.
        rect = Rounded(view.Pixels(look.x, look.y, w * std::fabs(look.scaleX), h * std::fabs(look.scaleY)));
      }
      masks_.push_back({m, rect});
    }
    if (const SpriteRenderer* sr = Enabled<SpriteRenderer>(*o); sr != nullptr && sr->sprite != NO_IMAGE)
      placed_.push_back({o.get(), sr});
  }
  // Layer decides first, then order, then serial. The serial settles ties, which std::sort could
  // otherwise arrange differently from frame to frame and make overlapping sprites flicker.
  std::sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) {
    return std::make_tuple(a.sprite->sortingLayer, a.sprite->sortingOrder, a.obj->serial()) <
           std::make_tuple(b.sprite->sortingLayer, b.sprite->sortingOrder, b.obj->serial());
  });
  for (const Placed& p : placed_) DrawSprite(*p.obj, *p.sprite, view, assets);
}

void Renderer::DrawSprite(const GameObject& obj, const SpriteRenderer& sr, const WorldView& view, Assets& assets) {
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
  // The offset from pivot to centre is turned, then added to the object's position. With pivotX 0,
  // pivotY 0.5 and a width of 100 the centre lies 50 to the right; turned by 90 degrees it lies 50
  // above.
  const SDL_FRect dst = view.Pixels(look.x + offX * c - offY * s, look.y + offX * s + offY * c, drawnW, drawnH);
  // Written as a negation so that a NaN size is dropped along with an empty one.
  if (!(dst.w > 0.0f && dst.h > 0.0f)) return;
  // Whatever the turn, the sprite stays within its diagonal around the centre.
  const float reach = 0.5f * std::hypot(dst.w, dst.h);
  const float cx = dst.x + dst.w * 0.5f;
  const float cy = dst.y + dst.h * 0.5f;
  // A 30 x 40 pixel sprite has a diagonal of 50 and so a reach of 25; centred 30 pixels left of
  // the view it cannot touch it and is skipped before its image is looked up.
  if (cx + reach < view_.x || cx - reach > view_.x + view_.w || cy + reach < view_.y || cy - reach > view_.y + view_.h)
    return;

  // A flip and a negative scale cancel out, as two mirrorings restore the picture.
  const bool mirrorX = sr.flipX != (look.scaleX < 0.0f);
  const bool mirrorY = sr.flipY != (look.scaleY < 0.0f);
  if (sr.maskInteraction == MaskInteraction::None) {
    Paint(sr.sprite, assets, sr.color, dst, look.rotation, mirrorX, mirrorY, view_);
    return;
  }
  covering_.clear();
  for (const MaskBox& m : masks_)
    if (m.mask->Covers(sr.sortingLayer, sr.sortingOrder)) covering_.push_back(m.rect);
  const std::vector<SDL_Rect>& clips = sr.maskInteraction == MaskInteraction::VisibleInsideMask
                                           ? clipCutter_.InsideOf(covering_, view_)
                                           : clipCutter_.OutsideOf(covering_, view_);
  // The whole sprite is painted again for each clip, so the rectangles must not overlap: a
  // translucent sprite would blend twice where they did.
  for (const SDL_Rect& clip : clips) Paint(sr.sprite, assets, sr.color, dst, look.rotation, mirrorX, mirrorY, clip);
}

void Renderer::DrawCanvases(World& world, Assets& assets) {
  canvases_.clear();
  for (const auto& o : world.objects())
    if (const Canvas* c = Enabled<Canvas>(*o); c != nullptr && Live(*o)) canvases_.emplace_back(c, o.get());
  // Higher orders draw above; among equals the later made.
  std::sort(canvases_.begin(), canvases_.end(), [](const auto& a, const auto& b) {
    return std::make_pair(a.first->sortOrder, a.second->serial()) <
           std::make_pair(b.first->sortOrder, b.second->serial());
  });
  for (const auto& [canvas, root] : canvases_) DrawElementTree(*root, true, assets);
}

// Draws an object before its children, so children lie on top. A hidden or dying object takes its
// whole subtree with it. A nested enabled canvas is left out here because DrawCanvases lists it by
// itself, at its own sort order; the root skips these tests, having passed them there.
void Renderer::DrawElementTree(const GameObject& obj, bool root, Assets& assets) {
  if (!root && (!obj.activeSelf() || obj.destroyPending() || Enabled<Canvas>(obj) != nullptr)) return;
  // An object without a UIElement draws nothing itself, yet its children are still visited.
  if (const UIElement* el = obj.GetComponent<UIElement>()) {
    const UIElement::Box b = el->DrawBox();
    const SDL_FRect rect = ViewToPixels(b.left, b.bottom, b.right, b.top);
    if (const UIImage* img = Enabled<UIImage>(obj); img != nullptr && img->color.a != 0) {
      if (img->sprite == NO_IMAGE) {
        Fill(rect, img->color, view_);
      } else {
        SDL_FRect dst = rect;
        const ImageInfo& info = assets.Info(img->sprite);
        if (img->preserveAspect && info.width > 0.0f && info.height > 0.0f) {
          // The smaller ratio keeps the image inside the box. A 50 x 50 image in a 200 x 100 box
          // gets min(4, 2) = 2, so it is drawn at 100 x 100 and moved 50 to the right to stay
          // centred.
          const float fit = std::min(rect.w / info.width, rect.h / info.height);
          dst.w = info.width * fit;
          dst.h = info.height * fit;
          dst.x = rect.x + (rect.w - dst.w) * 0.5f;
          dst.y = rect.y + (rect.h - dst.h) * 0.5f;
        }
        Paint(img->sprite, assets, img->color, dst, 0.0f, false, false, view_);
      }
    }
    if (const UIText* t = Enabled<UIText>(obj))
      text_.Draw(batch_, view_, t->text, FontPixels(t->fontSize), t->color, t->align, t->lineSpacing, rect);
  }
  for (const auto& child : obj.children())
    if (const GameObject* c = child.get()) DrawElementTree(*c, false, assets);
}

// Clips to the full output instead of view_, so the opaque panel hides the letterbox bars as well
// as the scene.
void Renderer::DrawAdvert(double secondsLeft, int pixelWidth, int pixelHeight) {
  const SDL_Rect all{0, 0, pixelWidth, pixelHeight};
  const SDL_FRect allF{0.0f, 0.0f, static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
  Fill(allF, ADVERT_PANEL, all);
  // Rounded up, so 4.2 seconds shows 5 and 0 appears only once the time is over; a negative rest
  // also shows 0.
  const auto seconds = static_cast<long>(std::ceil(std::max(secondsLeft, 0.0)));
  text_.Draw(batch_, all, "Advert", FontPixels(40.0f), Color::White(), TextAlign::Center, 1.0f,
             ViewToPixels(-320, 0, 320, 60));
  text_.Draw(batch_, all, std::to_string(seconds), FontPixels(24.0f), Color::White(), TextAlign::Center, 1.0f,
             ViewToPixels(-320, -50, 320, -10));
}

// Here dst is the box of the whole image, margins included; the region says which part of it the
// kept pixels fill. The turn goes around the centre of that box, so cut margins do not shift the
// picture.
void Renderer::Paint(ImageId image, Assets& assets, Color color, const SDL_FRect& dst, float turn, bool mirrorX,
                     bool mirrorY, const SDL_Rect& clip) {
  const ImageRegion* region = Region(image, assets);
  if (region == nullptr) {
    region = Placeholder();
    if (region == nullptr) return;
    // White leaves the checkerboard's colours as they are, while the sprite's alpha still fades
    // it.
    color = {255, 255, 255, color.a};
  }
  if (region->texture == nullptr) return;  // wholly transparent
  // SDL's y points down: a counter-clockwise turn in the world is clockwise on the screen.
  const float a = -turn * std::numbers::pi_v<float> / 180.0f;
  const float c = turn == 0.0f ? 1.0f : std::cos(a);
  const float s = turn == 0.0f ? 0.0f : std::sin(a);
  const float cx = dst.x + dst.w * 0.5f;
  const float cy = dst.y + dst.h * 0.5f;
  const SDL_Color tint{color.r, color.g, color.b, color.a};
  // Corners run clockwise from the top left, and the four arrays must keep the same order, since a
  // position and its texture coordinates are paired by index.
  const float fx[4] = {region->x0, region->x1, region->x1, region->x0};
  const float fy[4] = {region->y0, region->y0, region->y1, region->y1};
  const float u[4] = {region->u0, region->u1, region->u1, region->u0};
  const float v[4] = {region->v0, region->v0, region->v1, region->v1};
  SDL_Vertex corners[4];
  for (int i = 0; i < 4; ++i) {
    // Mirroring moves the corner but not its texture coordinates, which flips the picture and puts
    // a cut margin on the other side. With fx 0.25 and a width of 100 the corner goes from 25 left
    // of the centre to 25 right of it.
    const float lx = ((mirrorX ? 1.0f - fx[i] : fx[i]) - 0.5f) * dst.w;
    const float ly = ((mirrorY ? 1.0f - fy[i] : fy[i]) - 0.5f) * dst.h;
    corners[i] = SDL_Vertex{{cx + lx * c - ly * s, cy + lx * s + ly * c}, tint, {u[i], v[i]}};
  }
  batch_.Quad(region->texture, clip, corners);
}

// With a null texture the quad takes its colour from the vertices alone, so the texture
// coordinates are left at zero.
void Renderer::Fill(const SDL_FRect& rect, Color color, const SDL_Rect& clip) {
  const SDL_Color tint{color.r, color.g, color.b, color.a};
  const SDL_Vertex corners[4] = {{{rect.x, rect.y}, tint, {0.0f, 0.0f}},
                                 {{rect.x + rect.w, rect.y}, tint, {0.0f, 0.0f}},
                                 {{rect.x + rect.w, rect.y + rect.h}, tint, {0.0f, 0.0f}},
                                 {{rect.x, rect.y + rect.h}, tint, {0.0f, 0.0f}}};
  batch_.Quad(nullptr, clip, corners);
}

const ImageRegion* Renderer::Region(ImageId image, Assets& assets) {
  // A counter that moved across Find shows that this very call decoded the image. Such loads count
  // as late only after the scene's first frame has been presented.
  const uint32_t before = atlas_.singleLoads();
  const ImageRegion* region = atlas_.Find(image, assets, box_.scale);
  // Decoded while the scene plays: its set-up did not name the image.
  if (atlas_.singleLoads() != before && role_ == Role::Window && scenePresented_)
    ++services().frameStats.lateImageLoads;
  if (region == nullptr) {
    const ImageInfo& info = assets.Info(image);
    // Placeholder images were reported by the assets already.
    if (!info.placeholder)
      LogOnce(info.name + "\n" + info.path, "renderer: cannot load the image \"" + info.name + "\" from \"" +
                                                info.path + "\", drawing a placeholder: " + atlas_.Failure(image));
  }
  return region;
}

// Built on first need and reused afterwards. When creation fails the caller gets null and draws
// nothing, and the next call tries again.
const ImageRegion* Renderer::Placeholder() {
  if (placeholderTexture_ != nullptr) return &placeholder_;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, PLACEHOLDER_CELLS, PLACEHOLDER_CELLS, 32, SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) return nullptr;
  for (int y = 0; y < PLACEHOLDER_CELLS; ++y) {
    for (int x = 0; x < PLACEHOLDER_CELLS; ++x) {
      const Color c = (x + y) % 2 == 0 ? PLACEHOLDER_A : PLACEHOLDER_B;
      const SDL_Rect cell{x, y, 1, 1};
      SDL_FillRect(s, &cell, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    }
  }
  placeholderTexture_ = SDL_CreateTextureFromSurface(sdl_, s);
  SDL_FreeSurface(s);
  if (placeholderTexture_ == nullptr) return nullptr;
  SDL_SetTextureBlendMode(placeholderTexture_, SDL_BLENDMODE_BLEND);
  // Nearest sampling keeps the few cells sharp when they are stretched over a large sprite.
  SDL_SetTextureScaleMode(placeholderTexture_, SDL_ScaleModeNearest);
  // Setting the texture is enough: the region's default coordinates cover all of it and fill the
  // whole box.
  placeholder_.texture = placeholderTexture_;
  return &placeholder_;
}

// The top edge supplies y because pixels count downwards. At scale 2 in a 1280 x 720 output, the
// view box from (-320, 0) to (320, 60) becomes 1280 x 120 pixels at (0, 240).
SDL_FRect Renderer::ViewToPixels(float left, float bottom, float right, float top) const {
  return SDL_FRect{box_.ToPixelX(left), box_.ToPixelY(top), (right - left) * box_.scale, (top - bottom) * box_.scale};
}

// Gives a whole size from 1 to MAX_FONT_PIXELS: 24 at scale 1.5 is 36, while 40 at scale 30 would
// be 1200 and is held to 1024. The cap is applied before rounding, so a huge size cannot overflow
// the int.
int Renderer::FontPixels(float viewSize) const {
  const float px = viewSize * box_.scale;
  if (!(px >= 1.0f)) return 1;  // NaN too
  return static_cast<int>(std::lround(std::min(px, static_cast<float>(MAX_FONT_PIXELS))));
}

}  // namespace eng::sdl
