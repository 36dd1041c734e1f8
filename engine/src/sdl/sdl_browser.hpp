#pragma once
#include "engine/browser.hpp"

namespace eng::sdl {

// Hands checked web links to the system's URL handler; no shell is involved.
class SdlBrowser final : public Browser {
 protected:
  bool OpenChecked(const std::string& url) override;
};

}  // namespace eng::sdl
