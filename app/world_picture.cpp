/*
 * Deactivates each object that holds a Canvas before asking the backend for the screenshot, whose
 * result it returns.
 */
#include "app/world_picture.hpp"

#include "engine/ui.hpp"

namespace app {

bool WriteWorldPicture(eng::Engine& engine, const std::string& path) {
  for (const auto& o : engine.world().objects())
    if (o->GetComponent<eng::Canvas>() != nullptr) o->SetActive(false);
  return engine.backend().Screenshot(engine, path);
}

}  // namespace app
