#include "objects/laser_little_bullet_manager.hpp"

// No battery fires yet.
void laserLittleBulletCalc(LaserLittleBulletManager& /*bullet*/, int32_t /*listIndex*/) {}
