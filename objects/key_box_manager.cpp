#include "objects/key_box_manager.hpp"

// Unlocking comes with the keys.
void KeyBoxCalc(KeyBoxManager& /*keyBox*/, int32_t /*listIndex*/) {}
