#pragma once
// The bonus stage's hazard source: while dynamite remains, a rising big laser battery every 96
// frames from the square at the bottom right, unless that square is taken or 100 batteries are
// out already.
#include <cstdint>

#include "engine/object.hpp"
#include "engine/world.hpp"

class GameManager;

class AllStageClearManager final : public eng::ComponentOf<AllStageClearManager> {
 public:
  static constexpr int32_t SPAWN_EVERY = 96;  // frames

  GameManager* gm = nullptr;
  int32_t count = 0;

  void Update() override;

 private:
  void MakeBattery();
};

void MakeBonusBatterySpawner(eng::World& world, GameManager& gm);
