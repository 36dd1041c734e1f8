#pragma once
// Record of punching boxes and their arms; the kind's own behaviour comes with its own unit.
#include <cstdint>
#include <vector>

#include "engine/assets.hpp"
#include "engine/json.hpp"
#include "world/manager_base.hpp"

class PunchingBoxManager final : public eng::ComponentOf<PunchingBoxManager, ManagerBase> {
 public:
  // Beyond the own sets:
  eng::SpriteSet spritesPunch;  // the arm, one image more per unit it is out
  eng::SpriteSet spritesPunchSub;  // the loose spring left when the box breaks
  eng::SpriteSet spritesDebrisRoot;  // the box while its arm is out or once the arm broke
  eng::SpriteSet spritesDebrisPunch;  // the arm and the loose spring

  // A punch is under way; `count` is its frame counter.
  bool punchAction = false;
  // Frames since a hit coloured the box; at 5 it takes the stage colour again.
  int32_t fixColorCount = 0;
  // The other half of a root and its arm; none for a lone part.
  eng::Handle<PunchingBoxManager> punchingBoxManager;
  // Durability each new arm starts with; digging an arm leaves its rest here.
  float punchingBoxManagerDurabilityNow = 100.0f;
  // The arm was broken: the box makes no more arms.
  bool breakPunchingBoxManager = false;
  bool destroyFlag = false;
  // The arm image shown next.
  int32_t spriteNum = 0;

  // The punch's timeline: counter values of the bursts and the units each moves; the way
  // back counts from the end of the hold.
  std::vector<int32_t> actionGoTiming{0, 2, 4, 6, 8};
  int32_t actionGoTimingNum = 0;
  std::vector<int32_t> actionGoSpeed{3, 10, 16, 2, 1};
  int32_t actionGoSpeedNum = 0;
  int32_t waitTime = 30;  // frames
  std::vector<int32_t> actionBackTiming{0, 2, 4, 6, 8};
  int32_t actionBackTimingNum = 0;
  std::vector<int32_t> actionBackSpeed{1, 2, 16, 10, 3};
  int32_t actionBackSpeedNum = 0;

  // Counter value at which the hold ends and the arm turns back (39 with the defaults).
  int32_t HoldEnd() const { return waitTime + (actionGoTiming.empty() ? 0 : actionGoTiming.back()) + 1; }
  // Counter value of the punch's last frame (47 with the defaults).
  int32_t PunchEnd() const { return (actionBackTiming.empty() ? 0 : actionBackTiming.back()) + HoldEnd(); }

  // Units an arm reaches beyond its box: its extent on the side it punches towards.
  static float ArmLengthOf(const ManagerBase& arm) {
    if (arm.dir == -1.0f) return arm.HITSPACE_LEFT;
    if (arm.dir == 1.0f) return arm.HITSPACE_RIGHT;
    if (arm.dir == 0.0f) return arm.HITSPACE_DOWN;
    return arm.HITSPACE_UP;
  }

  void DumpState(eng::JsonWriter& json) const {
    const PunchingBoxManager* partner = punchingBoxManager.get();
    ManagerBase::DumpID(json, "partnerID", partner);
    const bool arm = type == TYPE::PUNCHING_BOX_PUNCH;
    json.Field("phase", arm ? "arm" : Phase());
    json.Field("armLength", arm ? ArmLengthOf(*this) : partner != nullptr ? ArmLengthOf(*partner) : 0.0f);
    json.Field("punchAction", punchAction);
    json.Field("fixColorCount", fixColorCount);
    json.Field("spriteNum", spriteNum);
    json.Field("breakPunchingBoxManager", breakPunchingBoxManager);
    json.Field("punchingBoxManagerDurabilityNow", punchingBoxManagerDurabilityNow);
  }

 private:
  const char* Phase() const {
    if (!punchAction) return "idle";
    if (static_cast<size_t>(actionGoTimingNum) < actionGoTiming.size()) return "extending";
    if (actionBackTimingNum == 0) return "holding";
    return "retracting";
  }
};
