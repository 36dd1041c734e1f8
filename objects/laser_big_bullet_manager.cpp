#include "objects/laser_big_bullet_manager.hpp"

// No battery fires yet.
void LaserBigBulletCalc(LaserBigBulletManager& /*bullet*/, int32_t /*listIndex*/) {}
