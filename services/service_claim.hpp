#pragma once
#include "engine/object.hpp"

namespace svc {

// Several scene layouts hold the same service object; the first one to come to life keeps the
// service for the whole run and any later one removes its own object. True when `self` claimed.
bool ClaimService(bool& isLoad, eng::Component& self);

}  // namespace svc
