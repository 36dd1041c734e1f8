#include "engine/scene_images.hpp"

#include <algorithm>

#include "engine/sprite.hpp"
#include "engine/ui.hpp"
#include "engine/world.hpp"

namespace eng {

std::vector<ImageId> TakeSceneImages(const World& world, Assets& assets) {
  std::vector<ImageId> images = assets.TakeSceneImages();
  for (const auto& o : world.objects()) {
    if (const SpriteRenderer* sr = o->GetComponent<SpriteRenderer>()) images.push_back(sr->sprite);
    if (const SpriteMask* m = o->GetComponent<SpriteMask>()) images.push_back(m->sprite);
    if (const UIImage* img = o->GetComponent<UIImage>()) images.push_back(img->sprite);
  }
  std::sort(images.begin(), images.end());
  images.erase(std::unique(images.begin(), images.end()), images.end());
  std::erase(images, NO_IMAGE);
  return images;
}

}  // namespace eng
