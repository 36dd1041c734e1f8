/*
 * Grants one claim per `isLoad` flag; the flag stays set until the service that owns it clears it.
 */
#include "services/service_claim.hpp"

#include "engine/world.hpp"

namespace svc {

bool ClaimService(bool& isLoad, eng::Component& self) {
  eng::GameObject& object = self.gameObject();
  if (isLoad) {
    if (eng::World* world = object.world()) world->Destroy(object);
    return false;
  }
  isLoad = true;
  object.persistent = true;
  return true;
}

}  // namespace svc
