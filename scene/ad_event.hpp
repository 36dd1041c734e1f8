#pragma once
// Binds an advert event to its request so that it runs only while the request is alive and
// still bound to a scene. The request is held for the call: a handler may release it.
#include <memory>

namespace scene {

template <class Request, class... Args>
auto BindAdEvent(const std::shared_ptr<Request>& request, void (Request::*handler)()) {
  std::weak_ptr<Request> weak = request;
  return [weak, handler](Args...) {
    std::shared_ptr<Request> self = weak.lock();
    if (self == nullptr || self->gm == nullptr) return;
    ((*self).*handler)();
  };
}

}  // namespace scene
