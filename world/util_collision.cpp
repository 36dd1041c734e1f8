// Float collision tests against objects' boxes, and the push-order sorts.
#include "world/game_manager.hpp"
#include "world/util.hpp"

// Compares object boxes directly in float world units, without reading the cell grids, and orders
// object lists by one edge of their boxes. A box is passed as left, top, right, bottom with y
// growing upward, and keeps its full edges here. Every overlap test ends in CheckHitCol_RangeToMB.
// The sorts reorder the caller's list in place and return that same list.
void Util::SetParameterMBforCol(const ManagerBase* mb, float& ulxf, float& ulyf, float& drxf, float& dryf) {
  const float x = mb->posX();
  const float y = mb->posY();
  ulxf = x - mb->HITSPACE_LEFT;
  ulyf = y + mb->HITSPACE_UP;
  drxf = x + mb->HITSPACE_RIGHT;
  dryf = y - mb->HITSPACE_DOWN;
}

bool Util::CheckHitCol_RangeToMB(float pulx, float puly, float pdrx, float pdry, ManagerBase* mb) {
  float bulx, buly, bdrx, bdry;
  SetParameterMBforCol(mb, bulx, buly, bdrx, bdry);
  // Strict: boxes that only touch do not overlap.
  return pulx < bdrx && bulx < pdrx && bdry < puly && pdry < buly;
}

bool Util::CheckHitCol_MBtoMB(ManagerBase* mb1, ManagerBase* mb2) {
  float a, b, c, d;
  SetParameterMBforCol(mb1, a, b, c, d);
  return CheckHitCol_RangeToMB(a, b, c, d, mb2);
}

// Bit n of kinds flags the nth list that ForEachKindList visits, so the flags and that visiting
// order must change together. own is left out by pointer.
bool Util::CheckHitCol(float pulx, float puly, float pdrx, float pdry, ManagerBase* own, KindSet kinds) {
  bool hit = false;
  int kind = 0;
  gm->ForEachKindList([&](const auto& list) {
    // kind must advance for unflagged lists and after a hit too, or later lists would be tested
    // against the wrong bit.
    const bool flagged = (kinds & (1u << kind++)) != 0;
    // Returning leaves only the lambda, so the remaining lists still come by and are skipped here.
    if (hit || !flagged) return;
    for (ManagerBase* mb : list) {
      if (mb == own) continue;
      if (CheckHitCol_RangeToMB(pulx, puly, pdrx, pdry, mb)) {
        hit = true;
        return;
      }
    }
  });
  if (hit) return true;
  auto single = [&](KindSet flag, ManagerBase* mb) {
    return (kinds & flag) && mb != nullptr && mb != own && CheckHitCol_RangeToMB(pulx, puly, pdrx, pdry, mb);
  };
  return single(COL_GOAL, gm->goalManager) || single(COL_PLAYER, gm->playerManager);
}

bool Util::CheckHitCol(ManagerBase* mb, ManagerBase* own, KindSet kinds) {
  float a, b, c, d;
  SetParameterMBforCol(mb, a, b, c, d);
  return CheckHitCol(a, b, c, d, own, kinds);
}

namespace {
// The exchange sort the push order is defined by: element i is compared with every later
// element and swapped when strictly out of order. Not stable, and not to be replaced by a
// library sort: equal keys end where this procedure leaves them.
template <class Key, class OutOfOrder>
Util::ObjectList& ExchangeSort(Util::ObjectList& list, Key key, OutOfOrder outOfOrder) {
  const size_t n = list.size();
  // With Descending and keys A=1, B=1, C=2, only A and C are swapped, giving C, B, A: the equal A
  // and B end up reversed.
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (outOfOrder(key(list[i]), key(list[j]))) std::swap(list[i], list[j]);
  return list;
}
bool Descending(float a, float b) { return a < b; }
bool Ascending(float a, float b) { return a > b; }
}  // namespace

Util::ObjectList& Util::SortListXbigToSmall(ObjectList& list) {
  return ExchangeSort(list, [](const ManagerBase* m) { return m->posX() + m->HITSPACE_RIGHT; }, Descending);
}

Util::ObjectList& Util::SortListXsmallToBig(ObjectList& list) {
  return ExchangeSort(list, [](const ManagerBase* m) { return m->posX() - m->HITSPACE_LEFT; }, Ascending);
}

Util::ObjectList& Util::SortListYbigToSmall(ObjectList& list) {
  return ExchangeSort(list, [](const ManagerBase* m) { return m->posY() + m->HITSPACE_UP; }, Descending);
}

Util::ObjectList& Util::SortListYsmallToBig(ObjectList& list) {
  return ExchangeSort(list, [](const ManagerBase* m) { return m->posY() - m->HITSPACE_DOWN; }, Ascending);
}

// Puts the object farthest along the push direction first. A value that is none of the four
// directions leaves the order as it was.
Util::ObjectList& Util::SortListDir(ObjectList& pushList, float pushDir) {
  if (pushDir == 1.0f) return SortListXbigToSmall(pushList);
  if (pushDir == -1.0f) return SortListXsmallToBig(pushList);
  if (pushDir == 2.0f) return SortListYbigToSmall(pushList);
  if (pushDir == 0.0f) return SortListYsmallToBig(pushList);
  return pushList;
}
