// The one way a registered object leaves the stage: grid, list, array, counter, then itself.
#include <algorithm>

#include "engine/world.hpp"
#include "world/common.hpp"
#include "world/debris_manager.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {
using TYPE = ManagerBase::TYPE;

// Direction and landing floors switch between Fix and BObj, so both are cleared.
Util::LayerSet LayersToClear(TYPE type) {
  switch (type) {
    case TYPE::DIR_LEFT_FLOOR: case TYPE::DIR_RIGHT_FLOOR: case TYPE::LANDING_FLOOR:
      return Util::LAYER_FIX | Util::LAYER_BOBJ;
    case TYPE::STAGE_ITEM: case TYPE::ATTENTION_V_MOVE: case TYPE::TREASURE_ITEM: case TYPE::PLAYER:
      return 0;
    default:
      return Util::LayerOfType(type);
  }
}

void ClearLayers(ManagerBase* mb, Util::LayerSet layers) {
  if (layers & Util::LAYER_FIX) Util::UpdateMapPassMBclear_Fix(mb);
  if (layers & Util::LAYER_OBJECT) Util::UpdateMapPassMBclear_Object(mb);
  if (layers & Util::LAYER_TRAP) Util::UpdateMapPassMBclear_Trap(mb);
  if (layers & Util::LAYER_BOBJ) Util::UpdateMapPassMBclear_BObj(mb);
  if (layers & Util::LAYER_BFLOOR) Util::UpdateMapPassMBclear_BFloor(mb);
}

template <class Array, class List>
void TakeOut(ManagerBase* mb, int32_t listIndex, Array& array, List& list, int32_t& num) {
  // A stale index (the list changed since the caller read it) is not trusted.
  int32_t at = listIndex;
  const bool stale = at < 0 || at >= static_cast<int32_t>(list.size()) ||
                     static_cast<ManagerBase*>(list[static_cast<size_t>(at)]) != mb;
  if (stale) {
    auto it = std::find_if(list.begin(), list.end(), [mb](auto* e) { return static_cast<ManagerBase*>(e) == mb; });
    at = it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
  }
  if (mb->index >= 0 && mb->index < static_cast<int32_t>(array.size()) &&
      static_cast<ManagerBase*>(array[static_cast<size_t>(mb->index)]) == mb)
    array[static_cast<size_t>(mb->index)] = nullptr;
  if (at < 0) return;  // not in the list: nothing to erase, nothing to count down
  list.erase(list.begin() + at);
  num--;
}
}  // namespace

void Common::DestroyProcess(ManagerBase* mb, int32_t listIndex, bool mapPassClear) {
  if (mb->destroyProcessDone_.done) return;
  mb->destroyProcessDone_.done = true;

  if (mapPassClear) ClearLayers(mb, LayersToClear(mb->type));

  if (mb->type == TYPE::GOAL) {
    if (static_cast<ManagerBase*>(gm->goalManager) == mb) gm->goalManager = nullptr;
  } else {
    gm->VisitKindOf(mb->type, mb->subType, [&](auto& array, auto& list, int32_t& num) {
      TakeOut(mb, listIndex, array, list, num);
    });
  }

  // Pieces made in advance and still parked: the object never broke, so they go with it.
  if (!mb->preloadDebrisList.empty()) {
    DebrisManager* first = mb->preloadDebrisList.front().get();
    if (first != nullptr && !first->enabled) {
      for (auto it = mb->preloadDebrisList.rbegin(); it != mb->preloadDebrisList.rend(); ++it)
        if (DebrisManager* piece = it->get()) piece->gameObject().world()->Destroy(piece->gameObject());
    }
  }
  if (eng::World* world = mb->gameObject().world()) world->Destroy(mb->gameObject());
}
