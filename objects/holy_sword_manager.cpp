/*
 * Lets the sword fall and blink, one frame at a time. HolySwordCalc does nothing while the game is
 * paused or getFlag is set; otherwise it moves the sword first and then picks its image. Supported
 * decides both how far a fall goes and, after the move, whether the sword counts as on the ground.
 */
#include "objects/holy_sword_manager.hpp"

#include <cmath>
#include <string>

#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {
using SUB_TYPE = ManagerBase::SUB_TYPE;

constexpr int32_t BLINK_FRAMES = 30;  // frames an image
constexpr int32_t BLINK_IMAGES = 2;
constexpr float DOWN = 0.0f;

// A made box below never carries the sword.
bool CheckMBdirDownMakeBox(HolySwordManager& sword) {
  for (ManagerBase* mb : Util::GetHitMBdirObjectList_Object(&sword, DOWN, sword.ID))
    if (mb->subType == SUB_TYPE::BOX_MAKE) return true;
  return false;
}

// A made box passes the floor test but is then ruled out, which is how the sword sinks through it.
bool Supported(HolySwordManager& sword) {
  return Util::CheckHitMBdir_FixObjectBFloor(&sword, DOWN, sword.ID) && !CheckMBdirDownMakeBox(sword);
}

bool CheckAndMoveMB(HolySwordManager& sword) {
  if (Supported(sword)) return false;
  Util::MoveMB(&sword, DOWN);
  return true;
}

// Always downwards: the sword is never thrown up.
void MovePosition(HolySwordManager& sword) {
  if (sword.moveY == 0.0f) return;
  // Only the size of the speed counts, rounded up: a moveY of -2.3 gives 3 steps. Support is
  // tested before each step, so a fast fall can't pass through a floor.
  const int32_t steps = static_cast<int32_t>(std::ceil(std::fabs(sword.moveY)));
  for (int32_t i = 0; i < steps; ++i)
    if (!CheckAndMoveMB(sword)) break;
}

void CheckHitGround(HolySwordManager& sword) {
  if (!Supported(sword)) {
    sword.onGround = false;
    sword.notOnGoundConut++;
    return;
  }
  // Landing waits until addPower is no longer positive, and clears it so that the next fall starts
  // from rest.
  if (sword.addPower <= 0.0f && !sword.onGround) {
    sword.notOnGoundConut = 0;
    sword.onGround = true;
    sword.addPower = 0.0f;
  }
}

void MoveCalc(HolySwordManager& sword) {
  Common::AddPowerCalc(&sword);
  // Taken before the move, because UpdateMapPass needs the place the sword has left.
  const float oldX = sword.posX();
  const float oldY = sword.posY();
  MovePosition(sword);
  CheckHitGround(sword);
  if (sword.posX() != oldX || sword.posY() != oldY) Util::UpdateMapPass(&sword, oldX, oldY);
  Common::OutFrameCalc(&sword, -1);
}

eng::SpriteSet Set(const std::string& owner, const std::string& field) {
  return eng::services().assets.Sprites(owner + "." + field);
}
}  // namespace

void HolySwordCalc(HolySwordManager& sword) {
  if (GameManager::pause || sword.getFlag) return;
  MoveCalc(sword);
  // Frame 0 shows image 0, frame 30 image 1, frame 60 image 0 again.
  if (sword.count % BLINK_FRAMES == 0) {
    if (sword.sprite != nullptr) sword.sprite->sprite = sword.sprites[sword.spriteNum % BLINK_IMAGES];
    sword.spriteNum++;
  }
  sword.count++;
}

void DefineHolySwordTemplates(eng::Templates& templates) {
  if (templates.Find("holySwordTemplate") != nullptr) return;
  templates.Define("holySwordTemplate", [](eng::GameObject& o) {
    eng::SpriteRenderer& sprite = o.AddComponent<eng::SpriteRenderer>();
    sprite.SetLayer("Object");
    HolySwordManager& sword = o.AddComponent<HolySwordManager>();
    sword.sprites = Set("holySword", "sprites");
    sprite.sprite = sword.sprites[0];
    o.AddComponent<HolySwordStep>();
  });
}
