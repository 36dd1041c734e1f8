#pragma once
// Record of transform boxes and their arms; the kind's own behaviour comes with its own unit.
// Box and arms share this class: an arm is told by its type (TRANSFORM_BOX_MOVE) and its root.
#include <cstdint>
#include <vector>

#include "engine/assets.hpp"
#include "engine/json.hpp"
#include "engine/object.hpp"
#include "world/manager_base.hpp"

class TransformBoxManager final : public eng::ComponentOf<TransformBoxManager, ManagerBase> {
 public:
  // Units an arm reaches out of its box's face when fully out.
  static constexpr int32_t ARM_LENGTH = 32;

  // 1: box with the vertical arms out, 3: with the horizontal ones; 4 to 7: the arm pointing
  // up, down, left, right. `sprites` holds the cycle: 0 to 4 start, 5 to 8 and 9 to 12 turns.
  eng::SpriteSet spritesTransform;
  eng::SpriteSet spritesDebrisRootOnly;
  eng::SpriteSet spritesDebrisRootAndSubTwo;
  eng::SpriteSet spritesDebrisSub;

  bool transformBoxAction = false;
  int32_t spriteNum = 0;
  // The phases' timelines: counter values of their images or bursts, units per burst.
  std::vector<int32_t> actionStartTiming{0, 2, 4, 6, 8};
  int32_t actionStartEndTiming = 20;
  int32_t actionStartTimingNum = 0;
  std::vector<int32_t> actionRotaTiming{0, 2, 4, 6};
  int32_t actionRotaEndTiming = 20;
  int32_t actionRotaTimingNum = 0;
  std::vector<int32_t> actionGoTiming{0, 2, 4, 6, 8};
  int32_t actionGoEndTiming = 0;
  int32_t actionGoTimingNum = 0;
  std::vector<int32_t> actionGoSpeed{3, 10, 16, 2, 1};
  int32_t actionGoSpeedNum = 0;
  std::vector<int32_t> actionBackTiming{0, 2, 4, 6, 8};
  int32_t actionBackEndTiming = 20;
  int32_t actionBackTimingNum = 0;
  std::vector<int32_t> actionBackSpeed{1, 2, 16, 10, 3};
  int32_t actionBackSpeedNum = 0;

  // An arm's box; a box has none.
  eng::Handle<TransformBoxManager> transformBoxManagerRoot;
  eng::Handle<TransformBoxManager> transformBoxManagerMoveUp;
  eng::Handle<TransformBoxManager> transformBoxManagerMoveDown;
  eng::Handle<TransformBoxManager> transformBoxManagerMoveLeft;
  eng::Handle<TransformBoxManager> transformBoxManagerMoveRight;
  // Punches are ignored until the next go phase begins.
  bool notChange = false;

  // An arm's go phase: units gained, and the catch-up burst it waits for.
  int32_t actionGoMoveValue = 0;
  int32_t actionGoRemainNextTiming = 0;  // frames
  int32_t actionGoRemainNextTimingCount = 0;
  int32_t actionGoRemainSpeed = 0;  // units
  bool actionGoRemainNextFlag = false;

  int32_t transformBoxStartCount = 0;
  int32_t transformBoxRotaCount = 0;
  int32_t transformBoxMoveGoCount = 0;
  int32_t transformBoxMoveBackCount = 0;

  bool IsArm() const { return type == TYPE::TRANSFORM_BOX_MOVE; }

  // How far an arm reaches out of its box's face: its extent on the box side plus half a chip.
  float ArmLength() const {
    if (dir == 2.0f) return HITSPACE_DOWN + 16.0f;
    if (dir == 0.0f) return HITSPACE_UP + 16.0f;
    if (dir == -1.0f) return HITSPACE_RIGHT + 16.0f;
    return HITSPACE_LEFT + 16.0f;
  }

  void DumpState(eng::JsonWriter& json) const {
    if (IsArm()) {
      ManagerBase::DumpID(json, "rootID", transformBoxManagerRoot.get());
      json.Field("armLength", ArmLength());
      json.Field("actionGoMoveValue", actionGoMoveValue);
      json.Field("actionGoRemainNextFlag", actionGoRemainNextFlag);
      json.Field("shown", sprite != nullptr && sprite->sprite != eng::NO_IMAGE);
      return;
    }
    json.Field("transformBoxAction", transformBoxAction);
    json.Field("notChange", notChange);
    json.Field("spriteNum", spriteNum);
    json.Field("phaseCount", PhaseCount());
    auto arm = [&json](const char* key, const eng::Handle<TransformBoxManager>& h) {
      json.Key(key);
      if (const TransformBoxManager* a = h.get()) {
        json.Value(a->ArmLength());
      } else {
        json.Null();
      }
    };
    arm("armUp", transformBoxManagerMoveUp);
    arm("armDown", transformBoxManagerMoveDown);
    arm("armLeft", transformBoxManagerMoveLeft);
    arm("armRight", transformBoxManagerMoveRight);
  }

 private:
  int32_t PhaseCount() const {
    switch (state) {
      case STATE::TRANSFORM_BOX_START: return transformBoxStartCount;
      case STATE::TRANSFORM_BOX_ROTA_TO_V: case STATE::TRANSFORM_BOX_ROTA_TO_H: return transformBoxRotaCount;
      case STATE::TRANSFORM_BOX_MOVE_V_GO: case STATE::TRANSFORM_BOX_MOVE_H_GO: return transformBoxMoveGoCount;
      case STATE::TRANSFORM_BOX_MOVE_V_BACK: case STATE::TRANSFORM_BOX_MOVE_H_BACK: return transformBoxMoveBackCount;
      default: return 0;
    }
  }
};
