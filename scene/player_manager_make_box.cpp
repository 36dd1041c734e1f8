// The player's one box per attempt: the space test, the making action and its breaking.
#include "engine/world.hpp"
#include "scene/effects/break_make_box_effect_manager.hpp"
#include "scene/effects/make_box_show_effect_manager.hpp"
#include "scene/ui_helpers.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/kinds/player_manager.hpp"
#include "world/util.hpp"

namespace {
using STATE = ManagerBase::STATE;

constexpr float MAKE_SPACE_OFFSET = 16.0f;  // units from the player's centre to the space
constexpr float MADE_BOX_EXTRA_GRAVITY = 0.1f;
// The count runs from 0 to 10, so the action takes eleven calls of MakeBoxAction.
constexpr int32_t MAKE_BOX_LAST_FRAME = 10;
constexpr int32_t MADE_BOX_IMAGE_FIRST = 0;
constexpr int32_t MADE_BOX_IMAGE_SECOND = 1;
constexpr int32_t MADE_BOX_IMAGE_END = 2;

// The index found also gives the new box its ID and index, so a slot freed by a lost box is used
// again. Returns -1 when every slot is taken.
int32_t FirstFreeBoxSlot(const GameManager& gm) {
  for (size_t i = 0; i < gm.boxManager.size(); ++i)
    if (gm.boxManager[i] == nullptr) return static_cast<int32_t>(i);
  return -1;
}
}  // namespace

// Only looks for room and sets the state; MakeBox creates the box later. It needs both the making
// limit and the total box limit to have room. On failure the state stays as it was and the refusal
// sound plays.
void PlayerManager::CheckMakeBox() {
  bool found = false;
  if (gm->makeBoxNum < gm->makeBoxMax && gm->boxNum < GameManager::BOX_MAX) {
    makeBoxAdjust = 0.0f;
    // A narrow player gets more tries, each pulling the space one unit back towards it.
    const int32_t tries = static_cast<int32_t>(MAKE_SPACE_OFFSET) - static_cast<int32_t>(turn ? HITSPACE_LEFT : HITSPACE_RIGHT);
    const float width = MAKEBOX_HITSPACE_LEFT + MAKEBOX_HITSPACE_RIGHT;
    const float top = posY() + MAKEBOX_HITSPACE_UP;
    const float bottom = posY() - MAKEBOX_HITSPACE_DOWN + 1.0f;
    // The bound is inclusive. If the hit space on the facing side were 12, tries would be 16 - 12
    // = 4, and k from 0 to 4 would test five places, from 16 units away down to 12, right against
    // the player's side.
    for (int32_t k = 0; k <= tries && !found; ++k) {
      const float kf = static_cast<float>(k);
      const float left = turn ? posX() - MAKE_SPACE_OFFSET - width + kf : posX() + MAKE_SPACE_OFFSET - kf;
      const float right = turn ? posX() - MAKE_SPACE_OFFSET - 1.0f + kf : posX() + MAKE_SPACE_OFFSET + width - 1.0f - kf;
      if (!Util::CheckHitRange_FixObjectPlayer(left, top, right, bottom, -1)) {
        found = true;
      } else {
        // Rises with each failed try, so on success it equals k. MakeBox reads it to place the box
        // in the very space that was tested.
        makeBoxAdjust += 1.0f;
      }
    }
  }
  if (found) {
    state = STATE::PLAYER_MAKE;
  } else {
    SoundManager::Play(SoundManager::sounds.noMakeBoxSE);
  }
}

// The box appears on the first call and the rest is the pose. Resetting the count at the end is
// what lets the next action make a box again.
void PlayerManager::MakeBoxAction() {
  if (makeBoxCount == 0) MakeBox();
  if (makeBoxCount == MAKE_BOX_LAST_FRAME) {
    StandOrFloat();
    makeBoxCount = 0;
  } else {
    makeBoxCount++;
  }
}

// With no free slot or no template, no box is made and neither counter rises, but the sound, the
// state and the resets below still happen.
void PlayerManager::MakeBox() {
  SoundManager::Play(SoundManager::sounds.makeBoxSE);
  const int32_t slot = FirstFreeBoxSlot(*gm);
  if (slot >= 0 && gm->boxTemplate != nullptr) {
    eng::GameObject& obj = gameObject().world()->Instantiate(*gm->boxTemplate);
    if (BoxManager* box = obj.GetComponent<BoxManager>()) {
      // Turns the tested space into a centre. Facing right, the space starts at 16 - makeBoxAdjust
      // from the player, and the box's left extent is added to that; facing left is the mirror
      // image.
      const float x = turn ? posX() - MAKE_SPACE_OFFSET - MAKEBOX_HITSPACE_RIGHT + makeBoxAdjust
                           : posX() + MAKE_SPACE_OFFSET + MAKEBOX_HITSPACE_LEFT - makeBoxAdjust;
      box->SetPosition(x, posY(), 0.0f);
      box->gm = gm;
      // Heavier and unseen until its fade-in ends.
      box->gravity = gm->gravity + MADE_BOX_EXTRA_GRAVITY;
      box->type = TYPE::BOX;
      box->subType = SUB_TYPE::BOX_MAKE;
      const int32_t image = gm->stageSecond ? MADE_BOX_IMAGE_SECOND : gm->stageEnd ? MADE_BOX_IMAGE_END : MADE_BOX_IMAGE_FIRST;
      box->ID = GameManager::BOX_ID_BASE + slot;
      box->index = slot;
      if (box->sprite != nullptr) {
        box->sprite->sprite = box->sprites[image];
        box->sprite->color = {gm->stageColor.r, gm->stageColor.g, gm->stageColor.b, 0};
      }
      // The box goes into both the slot array and the list, and only then onto the map, once its
      // position, type and ID are set.
      gm->boxManager[static_cast<size_t>(slot)] = box;
      gm->boxManagerList.push_back(box);
      Util::UpdateMapPassMB_Object(box, -1);
      // boxNum and makeBoxNum are the two counts that CheckMakeBox holds against their limits.
      gm->boxNum++;
      gm->makeBoxNum++;
      if (eng::GameObject* show = MakeEffect(gm->makeBoxShowEffectTemplate, x, posY(), 1.0f)) {
        if (auto* e = show->GetComponent<MakeBoxShowEffectManager>()) {
          e->gm = gm;
          e->makeBox = eng::Handle<BoxManager>(box);
        }
      }
    }
  }
  airJumpNum = 0;
  addPower = 0.0f;
  InitLaserPushSpeed();
  state = STATE::PLAYER_MAKE;
  // The last permitted box swaps the make button for its disabled picture.
  if (gm->makeBoxNum == gm->makeBoxMax) {
    scene::SetShown(gm->buttonMakeBox, false);
    scene::SetShown(gm->buttonMakeBoxDesabled, true);
  }
}

void PlayerManager::BreakBoxMake(ManagerBase* mb) {
  if (eng::GameObject* effect = MakeEffect(gm->breakMakeBoxEffectTemplate, mb->posX(), mb->posY(), 1.0f)) {
    if (auto* e = effect->GetComponent<BreakMakeBoxEffectManager>()) {
      // The set is swapped before the first image is taken from it. The second-half flag is tested
      // before the end-stage flag, as when the box was made.
      e->sprites = gm->stageSecond ? e->spritesGreen : gm->stageEnd ? e->spritesYellow : e->spritesBlue;
      if (e->sprite != nullptr) e->sprite->sprite = e->sprites[0];
    }
  }
  // Leaves without debris.
  Common::DestroyProcess(mb, -1, true);
}
