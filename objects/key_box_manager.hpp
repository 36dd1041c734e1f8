#pragma once
// Key boxes: boxes that open once the key of their colour is taken.
#include <cstdint>

#include "world/kinds/key_box_manager.hpp"

void KeyBoxCalc(KeyBoxManager& keyBox, int32_t listIndex);
