#pragma once
// A tiny stage for the player: the world fixture's registry with the player's templates, a
// player with the stage builder's values, and a frame that runs the player's step, the move
// pass and the effects, as the stage's ordered step and frame loop do.
#include <string>
#include <vector>

#include "scene/player_setup.hpp"
#include "world/world_fixture.hpp"

namespace playertest {

using worldtest::STATE;
using worldtest::SUB_TYPE;
using worldtest::TYPE;

class PlayerFixture : public worldtest::WorldFixture {
 protected:
  PlayerFixture() {
    for (const char* name : {"punchSE", "punchThreeSE", "makeBoxSE", "noMakeBoxSE", "missSE", "clearSE", "punchHitSE",
                             "jackHammerSE", "jackHammerDigSE", "hitIronSE", "breakVaseSE", "breakMakeBoxSE",
                             "jackHammerDigMakeBoxSE", "landingBoxSE"})
      services.assets.AddClip(eng::ClipInfo{name, "", 0.1f});
    world.Create("SoundManager").AddComponent<SoundManager>();
    scene::DefinePlayerTemplates(world.templates());
    // The player's effects; the world fixture keeps its own templates for the rest.
    gm->ForEachTemplateField([&](const char* name, eng::GameObject*& field) {
      if (eng::GameObject* t = world.templates().Find(name)) field = t;
    });
    gm->boxTemplate = world.templates().Find("box");
    gm->makeBoxMax = 1;
    gm->stageFirst = true;
  }

  // A player as the stage builder leaves it, standing on whatever is below.
  PlayerManager& MakePlayer(float x, float y, bool faceLeft = false) {
    PlayerManager& p = Player(x, y);
    Util::UpdateMapPassMBclear_Player(&p);
    p.moveSpeed = 2.0f;
    p.jumpPower = 5.5f;
    p.pushPower = 15.0f;
    p.pushSpeed = 1.0f;
    p.canPunch = true;
    p.HITSPACE_UP = 11.0f;
    p.HITSPACE_DOWN = 16.0f;
    p.HITSPACE_LEFT = 7.0f;
    p.HITSPACE_RIGHT = 7.0f;
    p.weight = 5.0f;
    if (faceLeft) {
      p.turn = true;
      p.dir = -1.0f;
    }
    Util::UpdateMapPassMB_Player(&p, -1);
    return p;
  }

  // A floor of blocks whose top face is at `topY`, from x0 to x1 (block centres).
  void Floor(float x0, float x1, float topY) {
    for (float x = x0; x <= x1; x += 32.0f) Block(x, topY - 16.0f);
  }

  void Hold(bool GameManager::*flag, bool held) { gm->*flag = held; }

  // One frame: input counters, the player, the move pass, then the frame loop's steps.
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      gm->CountButton();
      if (gm->playerManager != nullptr) gm->playerManager->PlayerCalc();
      gm->ObjectMoveCalc();
      world.Step();
    }
  }
  // Presses a button for one frame.
  void Tap(bool GameManager::*flag) {
    gm->*flag = true;
    Frame();
    gm->*flag = false;
  }

  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    if (auto* audio = dynamic_cast<eng::RecordingAudio*>(services.audio.get()))
      for (const eng::AudioEvent& e : audio->events())
        if (e.what == "effect") names.push_back(services.assets.ClipInfoOf(e.clip).name);
    return names;
  }
  int PlayedCount(const std::string& clip) const {
    int n = 0;
    for (const std::string& s : Played()) n += s == clip ? 1 : 0;
    return n;
  }
};

}  // namespace playertest
