/*
 * Keeps track of where the stage's objects stand and answers what lies at a point, in a rectangle
 * or beside an object. Updates write numbers into the grids, and queries read them back as a yes
 * or no, an ID, a list of IDs or a list of object pointers. A grid answer is therefore only as
 * fresh as the last update, so an object that moved has to be recorded before the next query. The
 * float collision tests form a second path, which picks objects by kind flags instead of grid
 * layers. Both paths share the registry pointer gm, which starts null and has to be set first.
 */
#pragma once
// Queries and updates of the six occupancy grids, the float collision tests and the list
// sorts. Every family is one core taking a layer set; the public names are thin wrappers
// that differ only in the layers they touch. Conversions leave their bounds in the static
// scratch fields, so nothing here is reentrant: frame-loop thread only.
#include <cstdint>
#include <vector>

#include "world/manager_base.hpp"

// Declared only, so this header can hold a pointer to it but not use its members; a source file
// that goes through Util::gm needs the full definition as well.
class GameManager;

// A holder for static functions and static state. Public wrapper names end in the layers they
// pass, written in bit order, so the suffix FixObjectBFloor stands for LAYER_FIX | LAYER_OBJECT |
// LAYER_BFLOOR. A new combination needs only one more wrapper line, because the private cores take
// any set.
class Util {
 public:
  using LayerSet = uint8_t;
  using IDList = std::vector<int32_t>;
  using ObjectList = std::vector<ManagerBase*>;

  // Layers, in the order every multi-layer operation visits them.
  static constexpr LayerSet LAYER_FIX = 1 << 0;
  // The layers are single bits, so sets are joined with the or operator: LAYER_FIX | LAYER_OBJECT
  // is 1 | 2 = 3. The bit position also fixes the visiting order, so renumbering a layer changes
  // the order in which multi-layer queries meet their hits.
  static constexpr LayerSet LAYER_OBJECT = 1 << 1;
  static constexpr LayerSet LAYER_TRAP = 1 << 2;
  // Easy to confuse with LAYER_OBJECT in wrapper names: _Object passes 2 and _BObj passes 8, two
  // separate grids. LAYER_OBJECT | LAYER_BOBJ, as in the ObjectBObj wrappers, is 10.
  static constexpr LayerSet LAYER_BOBJ = 1 << 3;
  static constexpr LayerSet LAYER_BFLOOR = 1 << 4;
  // The highest bit in use, 32. With all six layers set the value is 63, which is what the
  // FixObjectTrapBObjBFloorPlayer wrappers pass.
  static constexpr LayerSet LAYER_PLAYER = 1 << 5;
  // A count, not a set: it has to equal the number of LAYER_ bits above, and passed as a LayerSet
  // its value 6 would mean LAYER_OBJECT | LAYER_TRAP. LayerSet has eight bits, so two more layers
  // fit before the type must grow.
  static constexpr int LAYER_NUM = 6;

  // Deleted because there is no per-object state; a Util value would suggest separate scratch
  // fields, while in fact every caller shares one set.
  Util() = delete;

  // Null until it is assigned, and not owned through this plain pointer, so whoever sets it must
  // keep the registry alive while Util is used and point it elsewhere when the registry goes.
  // Being an inline static, it is one variable for the whole program, with no separate definition
  // in a source file.
  static inline GameManager* gm = nullptr;
  // Upper-left and lower-right bounds of the converted rectangle, as whole numbers. Each
  // conversion overwrites those of the one before, so a loop that runs over these fields must not
  // make another range query in its body; copy the bounds to locals first if it has to.
  static inline int32_t ulx = 0;
  static inline int32_t uly = 0;
  static inline int32_t drx = 0;
  static inline int32_t dry = 0;
  // The point counterpart of the rectangle bounds, kept in its own pair so that the two
  // conversions have separate places for their results.
  static inline int32_t px = 0;
  static inline int32_t py = 0;

  // The layer an object of this type lives on, or 0 for none.
  static LayerSet LayerOfType(ManagerBase::TYPE type);

  // ---- type-dispatched updates and unit moves ----
  static void UpdateMapPass(ManagerBase* mb, float oldX, float oldY);
  // Takes no layer, unlike the private overload of the same name with a fourth parameter. The
  // number of arguments alone chooses between them, so dropping the layer from a call still
  // compiles but runs the type-dispatched version instead.
  static bool UpdateMapPassMBdirMove(ManagerBase* mb, float dir, bool isCheck);
  // Returns nothing, so the caller gets no sign of whether anything was in the way; CheckAndMoveMB
  // is the form with an answer.
  static void MoveMB(ManagerBase* mb, float dir);
  // The bool is the only outcome the signature reports, so a caller should not assume a move
  // without reading it. The extra ownID, which MoveMB does without, has the type and name of the
  // one the grid queries take.
  static bool CheckAndMoveMB(ManagerBase* mb, float dir, int32_t ownID);
  // Takes the same float dir as the directional queries and gives one axis only; a step along a
  // direction needs this and DirY called with the same dir.
  static float DirX(float dir);
  static float DirY(float dir);

  // ---- updates: one core each, a wrapper per layer ----
  static void UpdateMapPassRange_Fix(float ulxf, float ulyf, float drxf, float dryf, int32_t updateNum) { UpdateMapPassRange(ulxf, ulyf, drxf, dryf, updateNum, LAYER_FIX); }
  // The update wrappers each name a single layer, so recording an object on two grids takes two
  // calls. The number goes to the core unchanged. The four floats are upper-left x and y, then
  // lower-right x and y, and since all have one type the compiler won't notice a swapped pair.
  static void UpdateMapPassRange_Object(float ulxf, float ulyf, float drxf, float dryf, int32_t updateNum) { UpdateMapPassRange(ulxf, ulyf, drxf, dryf, updateNum, LAYER_OBJECT); }
  static void UpdateMapPassRange_Trap(float ulxf, float ulyf, float drxf, float dryf, int32_t updateNum) { UpdateMapPassRange(ulxf, ulyf, drxf, dryf, updateNum, LAYER_TRAP); }
  static void UpdateMapPassRange_BObj(float ulxf, float ulyf, float drxf, float dryf, int32_t updateNum) { UpdateMapPassRange(ulxf, ulyf, drxf, dryf, updateNum, LAYER_BOBJ); }
  static void UpdateMapPassRange_BFloor(float ulxf, float ulyf, float drxf, float dryf, int32_t updateNum) { UpdateMapPassRange(ulxf, ulyf, drxf, dryf, updateNum, LAYER_BFLOOR); }
  static void UpdateMapPassRange_Player(float ulxf, float ulyf, float drxf, float dryf, int32_t updateNum) { UpdateMapPassRange(ulxf, ulyf, drxf, dryf, updateNum, LAYER_PLAYER); }
  // The object form of the range update: the caller gives no rectangle, so the area comes from the
  // object itself. The number is still the caller's choice and is not tied to the object by the
  // signature.
  static void UpdateMapPassMB_Fix(ManagerBase* mb, int32_t updateNum) { UpdateMapPassMB(mb, updateNum, LAYER_FIX); }
  static void UpdateMapPassMB_Object(ManagerBase* mb, int32_t updateNum) { UpdateMapPassMB(mb, updateNum, LAYER_OBJECT); }
  static void UpdateMapPassMB_Trap(ManagerBase* mb, int32_t updateNum) { UpdateMapPassMB(mb, updateNum, LAYER_TRAP); }
  static void UpdateMapPassMB_BObj(ManagerBase* mb, int32_t updateNum) { UpdateMapPassMB(mb, updateNum, LAYER_BOBJ); }
  static void UpdateMapPassMB_BFloor(ManagerBase* mb, int32_t updateNum) { UpdateMapPassMB(mb, updateNum, LAYER_BFLOOR); }
  static void UpdateMapPassMB_Player(ManagerBase* mb, int32_t updateNum) { UpdateMapPassMB(mb, updateNum, LAYER_PLAYER); }
  // Clearing has no core of its own: it is the object update with the number 0, so
  // UpdateMapPassMBclear_Fix(mb) and UpdateMapPassMB_Fix(mb, 0) are the same call. Zero is thus
  // the mark of an empty cell and must not be given to an object as its ID.
  static void UpdateMapPassMBclear_Fix(ManagerBase* mb) { UpdateMapPassMB(mb, 0, LAYER_FIX); }
  static void UpdateMapPassMBclear_Object(ManagerBase* mb) { UpdateMapPassMB(mb, 0, LAYER_OBJECT); }
  static void UpdateMapPassMBclear_Trap(ManagerBase* mb) { UpdateMapPassMB(mb, 0, LAYER_TRAP); }
  static void UpdateMapPassMBclear_BObj(ManagerBase* mb) { UpdateMapPassMB(mb, 0, LAYER_BOBJ); }
  static void UpdateMapPassMBclear_BFloor(ManagerBase* mb) { UpdateMapPassMB(mb, 0, LAYER_BFLOOR); }
  static void UpdateMapPassMBclear_Player(ManagerBase* mb) { UpdateMapPassMB(mb, 0, LAYER_PLAYER); }
  // Takes a direction but no number, since it only clears. It needs the same layer as the update
  // that wrote the cells, because a wrapper touches no grid but the one it names.
  static void UpdateMapPassMBdirInnerClear_Fix(ManagerBase* mb, float dir) { UpdateMapPassMBdirInnerClear(mb, dir, LAYER_FIX); }
  static void UpdateMapPassMBdirInnerClear_Object(ManagerBase* mb, float dir) { UpdateMapPassMBdirInnerClear(mb, dir, LAYER_OBJECT); }
  static void UpdateMapPassMBdirInnerClear_Trap(ManagerBase* mb, float dir) { UpdateMapPassMBdirInnerClear(mb, dir, LAYER_TRAP); }
  static void UpdateMapPassMBdirInnerClear_BObj(ManagerBase* mb, float dir) { UpdateMapPassMBdirInnerClear(mb, dir, LAYER_BOBJ); }
  static void UpdateMapPassMBdirInnerClear_BFloor(ManagerBase* mb, float dir) { UpdateMapPassMBdirInnerClear(mb, dir, LAYER_BFLOOR); }
  static void UpdateMapPassMBdirInnerClear_Player(ManagerBase* mb, float dir) { UpdateMapPassMBdirInnerClear(mb, dir, LAYER_PLAYER); }
  // Unlike the range and whole-object updates it takes no updateNum, so the caller cannot choose
  // what is written, only the object, the direction and the grid.
  static void UpdateMapPassMBdir_Fix(ManagerBase* mb, float dir) { UpdateMapPassMBdir(mb, dir, LAYER_FIX); }
  static void UpdateMapPassMBdir_Object(ManagerBase* mb, float dir) { UpdateMapPassMBdir(mb, dir, LAYER_OBJECT); }
  static void UpdateMapPassMBdir_Trap(ManagerBase* mb, float dir) { UpdateMapPassMBdir(mb, dir, LAYER_TRAP); }
  static void UpdateMapPassMBdir_BObj(ManagerBase* mb, float dir) { UpdateMapPassMBdir(mb, dir, LAYER_BOBJ); }
  static void UpdateMapPassMBdir_BFloor(ManagerBase* mb, float dir) { UpdateMapPassMBdir(mb, dir, LAYER_BFLOOR); }
  static void UpdateMapPassMBdir_Player(ManagerBase* mb, float dir) { UpdateMapPassMBdir(mb, dir, LAYER_PLAYER); }
  // Passes isCheck on and returns the core's bool unchanged. The fourth argument, the layer, is
  // what selects the private overload here; without it the call would go to the public
  // type-dispatched function.
  static bool UpdateMapPassMBdirMove_Fix(ManagerBase* mb, float dir, bool isCheck) { return UpdateMapPassMBdirMove(mb, dir, isCheck, LAYER_FIX); }
  static bool UpdateMapPassMBdirMove_Object(ManagerBase* mb, float dir, bool isCheck) { return UpdateMapPassMBdirMove(mb, dir, isCheck, LAYER_OBJECT); }
  static bool UpdateMapPassMBdirMove_Trap(ManagerBase* mb, float dir, bool isCheck) { return UpdateMapPassMBdirMove(mb, dir, isCheck, LAYER_TRAP); }
  static bool UpdateMapPassMBdirMove_BObj(ManagerBase* mb, float dir, bool isCheck) { return UpdateMapPassMBdirMove(mb, dir, isCheck, LAYER_BOBJ); }
  static bool UpdateMapPassMBdirMove_BFloor(ManagerBase* mb, float dir, bool isCheck) { return UpdateMapPassMBdirMove(mb, dir, isCheck, LAYER_BFLOOR); }
  static bool UpdateMapPassMBdirMove_Player(ManagerBase* mb, float dir, bool isCheck) { return UpdateMapPassMBdirMove(mb, dir, isCheck, LAYER_PLAYER); }
  // ---- CheckHitRange ----
  static bool CheckHitRange_Fix(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, LAYER_FIX, ownID); }
  // The layer and ownID sit next to each other in the core's parameters and both are integers, so
  // exchanging them compiles. An ownID of 300 landing in the layer slot would be cut to 300 - 256
  // = 44, that is 32 + 8 + 4, and would query the player, BObj and trap grids.
  static bool CheckHitRange_Object(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, LAYER_OBJECT, ownID); }
  static bool CheckHitRange_Trap(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, LAYER_TRAP, ownID); }
  static bool CheckHitRange_BObj(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, LAYER_BOBJ, ownID); }
  static bool CheckHitRange_BFloor(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, LAYER_BFLOOR, ownID); }
  static bool CheckHitRange_Player(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, LAYER_PLAYER, ownID); }
  // One call with a joined set rather than two calls joined with ||: the rectangle is handed over
  // once and the core deals with both grids.
  static bool CheckHitRange_FixObject(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT, ownID); }
  static bool CheckHitRange_ObjectPlayer(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, LAYER_OBJECT | LAYER_PLAYER, ownID); }
  static bool CheckHitRange_FixObjectBFloor(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT | LAYER_BFLOOR, ownID); }
  // The set is 1 + 2 + 16 + 32 = 51. Traps (4) and BObj (8) are left out, so a true result never
  // comes from those two grids.
  static bool CheckHitRange_FixObjectBFloorPlayer(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT | LAYER_BFLOOR | LAYER_PLAYER, ownID); }
  static bool CheckHitRange_FixObjectPlayer(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT | LAYER_PLAYER, ownID); }
  // ---- CheckHitPoint ----
  static bool CheckHitPoint_Fix(float xf, float yf, int32_t ownID) { return CheckHitPoint(xf, yf, LAYER_FIX, ownID); }
  // The point form needs two coordinates instead of four and otherwise follows the range wrappers,
  // with the same layer bits and the same ownID argument.
  static bool CheckHitPoint_Object(float xf, float yf, int32_t ownID) { return CheckHitPoint(xf, yf, LAYER_OBJECT, ownID); }
  static bool CheckHitPoint_Trap(float xf, float yf, int32_t ownID) { return CheckHitPoint(xf, yf, LAYER_TRAP, ownID); }
  static bool CheckHitPoint_BObj(float xf, float yf, int32_t ownID) { return CheckHitPoint(xf, yf, LAYER_BOBJ, ownID); }
  static bool CheckHitPoint_BFloor(float xf, float yf, int32_t ownID) { return CheckHitPoint(xf, yf, LAYER_BFLOOR, ownID); }
  static bool CheckHitPoint_Player(float xf, float yf, int32_t ownID) { return CheckHitPoint(xf, yf, LAYER_PLAYER, ownID); }
  static bool CheckHitPoint_ObjectPlayer(float xf, float yf, int32_t ownID) { return CheckHitPoint(xf, yf, LAYER_OBJECT | LAYER_PLAYER, ownID); }
  // The same set as CheckHitRange_FixObjectBFloorPlayer, 51, so a point query and a range query
  // with this suffix look at the same grids.
  static bool CheckHitPoint_FixObjectBFloorPlayer(float xf, float yf, int32_t ownID) { return CheckHitPoint(xf, yf, LAYER_FIX | LAYER_OBJECT | LAYER_BFLOOR | LAYER_PLAYER, ownID); }
  static bool CheckHitPoint_FixObject(float xf, float yf, int32_t ownID) { return CheckHitPoint(xf, yf, LAYER_FIX | LAYER_OBJECT, ownID); }
  static bool CheckHitPoint_FixObjectPlayer(float xf, float yf, int32_t ownID) { return CheckHitPoint(xf, yf, LAYER_FIX | LAYER_OBJECT | LAYER_PLAYER, ownID); }
  // ---- CheckHitMB ----
  static bool CheckHitMB_Fix(ManagerBase* mb, int32_t ownID) { return CheckHitMB(mb, LAYER_FIX, ownID); }
  // The rectangle comes from the object, but ownID is still a separate argument: passing mb does
  // not by itself tell the query which ID is the caller's own.
  static bool CheckHitMB_Object(ManagerBase* mb, int32_t ownID) { return CheckHitMB(mb, LAYER_OBJECT, ownID); }
  static bool CheckHitMB_Trap(ManagerBase* mb, int32_t ownID) { return CheckHitMB(mb, LAYER_TRAP, ownID); }
  static bool CheckHitMB_BObj(ManagerBase* mb, int32_t ownID) { return CheckHitMB(mb, LAYER_BOBJ, ownID); }
  static bool CheckHitMB_BFloor(ManagerBase* mb, int32_t ownID) { return CheckHitMB(mb, LAYER_BFLOOR, ownID); }
  static bool CheckHitMB_Player(ManagerBase* mb, int32_t ownID) { return CheckHitMB(mb, LAYER_PLAYER, ownID); }
  static bool CheckHitMB_FixObject(ManagerBase* mb, int32_t ownID) { return CheckHitMB(mb, LAYER_FIX | LAYER_OBJECT, ownID); }
  static bool CheckHitMB_ObjectPlayer(ManagerBase* mb, int32_t ownID) { return CheckHitMB(mb, LAYER_OBJECT | LAYER_PLAYER, ownID); }
  static bool CheckHitMB_FixObjectPlayer(ManagerBase* mb, int32_t ownID) { return CheckHitMB(mb, LAYER_FIX | LAYER_OBJECT | LAYER_PLAYER, ownID); }
  // ---- CheckHitRangeFourCorners ----
  static bool CheckHitRangeFourCorners_Fix(float pulx, float puly, float pdrx, float pdry, int32_t ownID) { return CheckHitFourCorners(pulx, puly, pdrx, pdry, LAYER_FIX, ownID); }
  // Here the wrapper and core names differ: the core is CheckHitFourCorners, without Range. The
  // name speaks of the corners only, so choose CheckHitRange_FixObject when the inside of the
  // rectangle matters too.
  static bool CheckHitRangeFourCorners_FixObject(float pulx, float puly, float pdrx, float pdry, int32_t ownID) { return CheckHitFourCorners(pulx, puly, pdrx, pdry, LAYER_FIX | LAYER_OBJECT, ownID); }
  static bool CheckHitRangeFourCorners_Player(float pulx, float puly, float pdrx, float pdry, int32_t ownID) { return CheckHitFourCorners(pulx, puly, pdrx, pdry, LAYER_PLAYER, ownID); }
  // ---- CheckHitMBFourCorners ----
  static bool CheckHitMBFourCorners_Fix(ManagerBase* mb, int32_t ownID) { return CheckHitMBFourCorners(mb, LAYER_FIX, ownID); }
  // The object form of the four-corner test, offered for the same three layer sets as the range
  // form: fix, fix with object, and player.
  static bool CheckHitMBFourCorners_FixObject(ManagerBase* mb, int32_t ownID) { return CheckHitMBFourCorners(mb, LAYER_FIX | LAYER_OBJECT, ownID); }
  static bool CheckHitMBFourCorners_Player(ManagerBase* mb, int32_t ownID) { return CheckHitMBFourCorners(mb, LAYER_PLAYER, ownID); }
  // ---- CheckHitMBdirInner ----
  static bool CheckHitMBdirInner_Fix(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdirInner(mb, dir, LAYER_FIX, ownID); }
  // Inner and plain directional queries have identical parameters, so picking the wrong family
  // compiles without a sound. The inner one belongs with the object's own edge cells on the side
  // of dir, the plain CheckHitMBdir with the cells beyond that side.
  static bool CheckHitMBdirInner_Object(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdirInner(mb, dir, LAYER_OBJECT, ownID); }
  static bool CheckHitMBdirInner_Trap(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdirInner(mb, dir, LAYER_TRAP, ownID); }
  static bool CheckHitMBdirInner_BObj(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdirInner(mb, dir, LAYER_BOBJ, ownID); }
  static bool CheckHitMBdirInner_BFloor(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdirInner(mb, dir, LAYER_BFLOOR, ownID); }
  static bool CheckHitMBdirInner_Player(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdirInner(mb, dir, LAYER_PLAYER, ownID); }
  static bool CheckHitMBdirInner_FixObject(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdirInner(mb, dir, LAYER_FIX | LAYER_OBJECT, ownID); }
  // The set is 1 + 2 + 16 = 19; the player is not in it, so use the variant ending in Player when
  // the player should count as a hit.
  static bool CheckHitMBdirInner_FixObjectBFloor(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdirInner(mb, dir, LAYER_FIX | LAYER_OBJECT | LAYER_BFLOOR, ownID); }
  static bool CheckHitMBdirInner_ObjectPlayer(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdirInner(mb, dir, LAYER_OBJECT | LAYER_PLAYER, ownID); }
  static bool CheckHitMBdirInner_FixObjectPlayer(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdirInner(mb, dir, LAYER_FIX | LAYER_OBJECT | LAYER_PLAYER, ownID); }
  static bool CheckHitMBdirInner_FixObjectBFloorPlayer(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdirInner(mb, dir, LAYER_FIX | LAYER_OBJECT | LAYER_BFLOOR | LAYER_PLAYER, ownID); }
  // ---- CheckHitMBdir ----
  static bool CheckHitMBdir_Fix(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdir(mb, dir, LAYER_FIX, ownID); }
  // The query to make before a step in dir. It gives only a yes or no; GetHitMBdirIDList and
  // GetHitMBdirObjectList take the same arguments and tell who is there.
  static bool CheckHitMBdir_Object(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdir(mb, dir, LAYER_OBJECT, ownID); }
  static bool CheckHitMBdir_Trap(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdir(mb, dir, LAYER_TRAP, ownID); }
  static bool CheckHitMBdir_BObj(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdir(mb, dir, LAYER_BOBJ, ownID); }
  static bool CheckHitMBdir_BFloor(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdir(mb, dir, LAYER_BFLOOR, ownID); }
  static bool CheckHitMBdir_Player(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdir(mb, dir, LAYER_PLAYER, ownID); }
  static bool CheckHitMBdir_FixObject(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdir(mb, dir, LAYER_FIX | LAYER_OBJECT, ownID); }
  static bool CheckHitMBdir_FixObjectBFloor(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdir(mb, dir, LAYER_FIX | LAYER_OBJECT | LAYER_BFLOOR, ownID); }
  // Leaves out the fix layer (the set is 2 + 32 = 34), so a false result does not mean that the
  // way is free of fixed things.
  static bool CheckHitMBdir_ObjectPlayer(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdir(mb, dir, LAYER_OBJECT | LAYER_PLAYER, ownID); }
  static bool CheckHitMBdir_FixObjectPlayer(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdir(mb, dir, LAYER_FIX | LAYER_OBJECT | LAYER_PLAYER, ownID); }
  static bool CheckHitMBdir_FixObjectBFloorPlayer(ManagerBase* mb, float dir, int32_t ownID) { return CheckHitMBdir(mb, dir, LAYER_FIX | LAYER_OBJECT | LAYER_BFLOOR | LAYER_PLAYER, ownID); }
  // ---- GetHitPointID ----
  static int32_t GetHitPointID_Fix(float xf, float yf) { return GetHitPointID(xf, yf, LAYER_FIX); }
  // Has no ownID, unlike the other queries, so the caller has to compare the returned number with
  // its own ID. Only single-layer wrappers exist, since one number could not say which of several
  // grids it came from.
  static int32_t GetHitPointID_Object(float xf, float yf) { return GetHitPointID(xf, yf, LAYER_OBJECT); }
  static int32_t GetHitPointID_Trap(float xf, float yf) { return GetHitPointID(xf, yf, LAYER_TRAP); }
  static int32_t GetHitPointID_BObj(float xf, float yf) { return GetHitPointID(xf, yf, LAYER_BOBJ); }
  static int32_t GetHitPointID_BFloor(float xf, float yf) { return GetHitPointID(xf, yf, LAYER_BFLOOR); }
  static int32_t GetHitPointID_Player(float xf, float yf) { return GetHitPointID(xf, yf, LAYER_PLAYER); }
  // ---- GetHitRangeIDList ----
  static IDList GetHitRangeIDList_Fix(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, LAYER_FIX, ownID); }
  // The list is returned by value, so the caller owns it and may keep or change it while later
  // queries overwrite the scratch fields.
  static IDList GetHitRangeIDList_Object(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, LAYER_OBJECT, ownID); }
  static IDList GetHitRangeIDList_Trap(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, LAYER_TRAP, ownID); }
  static IDList GetHitRangeIDList_BObj(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, LAYER_BOBJ, ownID); }
  static IDList GetHitRangeIDList_BFloor(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, LAYER_BFLOOR, ownID); }
  // The IDs come back in one flat list with no note of the layer they were found on. When that
  // matters, ask each layer separately.
  static IDList GetHitRangeIDList_FixObject(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT, ownID); }
  static IDList GetHitRangeIDList_ObjectPlayer(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, LAYER_OBJECT | LAYER_PLAYER, ownID); }
  static IDList GetHitRangeIDList_FixObjectPlayer(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT | LAYER_PLAYER, ownID); }
  static IDList GetHitRangeIDList_FixObjectBFloor(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT | LAYER_BFLOOR, ownID); }
  static IDList GetHitRangeIDList_FixObjectBFloorPlayer(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT | LAYER_BFLOOR | LAYER_PLAYER, ownID); }
  // The set is 2 + 8 = 10. It passes over the fix grid; the next wrapper adds that bit and makes
  // 11.
  static IDList GetHitRangeIDList_ObjectBObj(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, LAYER_OBJECT | LAYER_BOBJ, ownID); }
  static IDList GetHitRangeIDList_FixObjectBObj(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT | LAYER_BOBJ, ownID); }
  // The set is 1 + 2 + 4 + 16 = 23, everything but BObj and the player. The two wrappers after it
  // add those one at a time, giving 31 and then 63.
  static IDList GetHitRangeIDList_FixObjectTrapBFloor(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT | LAYER_TRAP | LAYER_BFLOOR, ownID); }
  static IDList GetHitRangeIDList_FixObjectTrapBObjBFloor(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT | LAYER_TRAP | LAYER_BOBJ | LAYER_BFLOOR, ownID); }
  static IDList GetHitRangeIDList_FixObjectTrapBObjBFloorPlayer(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT | LAYER_TRAP | LAYER_BOBJ | LAYER_BFLOOR | LAYER_PLAYER, ownID); }
  // ---- GetHitMBIDList ----
  static IDList GetHitMBIDList_Fix(ManagerBase* mb, int32_t ownID) { return GetHitMBIDList(mb, LAYER_FIX, ownID); }
  // Fewer layer sets are offered here than for ranges: fix, object, and the two together.
  static IDList GetHitMBIDList_Object(ManagerBase* mb, int32_t ownID) { return GetHitMBIDList(mb, LAYER_OBJECT, ownID); }
  static IDList GetHitMBIDList_FixObject(ManagerBase* mb, int32_t ownID) { return GetHitMBIDList(mb, LAYER_FIX | LAYER_OBJECT, ownID); }
  // ---- GetHitMBdirIDList ----
  static IDList GetHitMBdirIDList_Fix(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirIDList(mb, dir, LAYER_FIX, ownID); }
  // The listing counterpart of CheckHitMBdir_Object, with the same arguments. There is no listing
  // for the inner edge.
  static IDList GetHitMBdirIDList_Object(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirIDList(mb, dir, LAYER_OBJECT, ownID); }
  static IDList GetHitMBdirIDList_Trap(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirIDList(mb, dir, LAYER_TRAP, ownID); }
  static IDList GetHitMBdirIDList_BObj(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirIDList(mb, dir, LAYER_BOBJ, ownID); }
  static IDList GetHitMBdirIDList_BFloor(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirIDList(mb, dir, LAYER_BFLOOR, ownID); }
  static IDList GetHitMBdirIDList_FixObject(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirIDList(mb, dir, LAYER_FIX | LAYER_OBJECT, ownID); }
  static IDList GetHitMBdirIDList_ObjectPlayer(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirIDList(mb, dir, LAYER_OBJECT | LAYER_PLAYER, ownID); }
  static IDList GetHitMBdirIDList_FixObjectPlayer(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirIDList(mb, dir, LAYER_FIX | LAYER_OBJECT | LAYER_PLAYER, ownID); }
  static IDList GetHitMBdirIDList_FixObjectBFloor(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirIDList(mb, dir, LAYER_FIX | LAYER_OBJECT | LAYER_BFLOOR, ownID); }
  static IDList GetHitMBdirIDList_FixObjectBFloorPlayer(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirIDList(mb, dir, LAYER_FIX | LAYER_OBJECT | LAYER_BFLOOR | LAYER_PLAYER, ownID); }
  // ---- GetHitPointObject ----
  static ManagerBase* GetHitPointObject_Fix(float xf, float yf, int32_t ownID) { return GetHitPointObject(xf, yf, LAYER_FIX, ownID); }
  // Returns one pointer, whereas the list forms can report several. The result is a plain pointer
  // and gives the caller no ownership.
  static ManagerBase* GetHitPointObject_Object(float xf, float yf, int32_t ownID) { return GetHitPointObject(xf, yf, LAYER_OBJECT, ownID); }
  // Two layers are asked but only one object can be returned, so where both grids hold something
  // at the point the answer cannot show the other; ask the layers one by one to get both.
  static ManagerBase* GetHitPointObject_FixObject(float xf, float yf, int32_t ownID) { return GetHitPointObject(xf, yf, LAYER_FIX | LAYER_OBJECT, ownID); }
  // ---- GetHitRangeObjectList ----
  static ObjectList GetHitRangeObjectList_Object(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeObjectList(ulxf, ulyf, drxf, dryf, LAYER_OBJECT, ownID); }
  // Object lists hold raw pointers. Destroying the list destroys no object, and a list kept after
  // one of its objects is deleted still holds the old address, so use it before anything in it is
  // removed.
  static ObjectList GetHitRangeObjectList_BObj(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeObjectList(ulxf, ulyf, drxf, dryf, LAYER_BOBJ, ownID); }
  static ObjectList GetHitRangeObjectList_FixObject(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeObjectList(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT, ownID); }
  static ObjectList GetHitRangeObjectList_ObjectBObj(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeObjectList(ulxf, ulyf, drxf, dryf, LAYER_OBJECT | LAYER_BOBJ, ownID); }
  static ObjectList GetHitRangeObjectList_FixObjectPlayer(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeObjectList(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT | LAYER_PLAYER, ownID); }
  static ObjectList GetHitRangeObjectList_FixObjectBObj(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeObjectList(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT | LAYER_BOBJ, ownID); }
  static ObjectList GetHitRangeObjectList_FixObjectTrapBFloor(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeObjectList(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT | LAYER_TRAP | LAYER_BFLOOR, ownID); }
  static ObjectList GetHitRangeObjectList_FixObjectTrapBObjBFloor(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeObjectList(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT | LAYER_TRAP | LAYER_BOBJ | LAYER_BFLOOR, ownID); }
  // All six layers, so the result can mix the player with blocks, traps and floors; the caller has
  // to look at each object's type before treating it as one kind.
  static ObjectList GetHitRangeObjectList_FixObjectTrapBObjBFloorPlayer(float ulxf, float ulyf, float drxf, float dryf, int32_t ownID) { return GetHitRangeObjectList(ulxf, ulyf, drxf, dryf, LAYER_FIX | LAYER_OBJECT | LAYER_TRAP | LAYER_BOBJ | LAYER_BFLOOR | LAYER_PLAYER, ownID); }
  // ---- GetHitMBObjectList ----
  static ObjectList GetHitMBObjectList_Fix(ManagerBase* mb, int32_t ownID) { return GetHitMBObjectList(mb, LAYER_FIX, ownID); }
  // Gives object pointers for the same arguments with which GetHitMBIDList_Object gives IDs; take
  // the ID form when only comparisons are needed.
  static ObjectList GetHitMBObjectList_Object(ManagerBase* mb, int32_t ownID) { return GetHitMBObjectList(mb, LAYER_OBJECT, ownID); }
  static ObjectList GetHitMBObjectList_FixObject(ManagerBase* mb, int32_t ownID) { return GetHitMBObjectList(mb, LAYER_FIX | LAYER_OBJECT, ownID); }
  // ---- GetHitMBdirObjectList ----
  static ObjectList GetHitMBdirObjectList_Fix(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirObjectList(mb, dir, LAYER_FIX, ownID); }
  // To pass the result to SortListDir, store it in a variable first: that function takes a
  // non-const reference, and a returned temporary does not bind to one.
  static ObjectList GetHitMBdirObjectList_Object(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirObjectList(mb, dir, LAYER_OBJECT, ownID); }
  static ObjectList GetHitMBdirObjectList_BFloor(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirObjectList(mb, dir, LAYER_BFLOOR, ownID); }
  static ObjectList GetHitMBdirObjectList_FixObject(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirObjectList(mb, dir, LAYER_FIX | LAYER_OBJECT, ownID); }
  static ObjectList GetHitMBdirObjectList_ObjectPlayer(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirObjectList(mb, dir, LAYER_OBJECT | LAYER_PLAYER, ownID); }
  static ObjectList GetHitMBdirObjectList_FixObjectBFloor(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirObjectList(mb, dir, LAYER_FIX | LAYER_OBJECT | LAYER_BFLOOR, ownID); }
  static ObjectList GetHitMBdirObjectList_FixObjectPlayer(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirObjectList(mb, dir, LAYER_FIX | LAYER_OBJECT | LAYER_PLAYER, ownID); }
  // The set is 51 again, so this lists what CheckHitMBdir_FixObjectBFloorPlayer tests for with the
  // same arguments.
  static ObjectList GetHitMBdirObjectList_FixObjectBFloorPlayer(ManagerBase* mb, float dir, int32_t ownID) { return GetHitMBdirObjectList(mb, dir, LAYER_FIX | LAYER_OBJECT | LAYER_BFLOOR | LAYER_PLAYER, ownID); }
  // ---- float collision tests ----
  static bool CheckHitCol_RangeToMB(float pulx, float puly, float pdrx, float pdry, ManagerBase* mb);
  // Tests exactly the two objects given, so it needs neither a kind set nor an own pointer; the
  // wrappers below go through whole kinds instead.
  static bool CheckHitCol_MBtoMB(ManagerBase* mb1, ManagerBase* mb2);
  static bool CheckHitCol_RangeToBlock(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, COL_BLOCK); }
  // Here the caller is named by a pointer, own, and not by the int32_t ownID of the grid queries.
  // These wrappers pass COL_ flags, whose bits have nothing to do with the LAYER_ bits.
  static bool CheckHitCol_RangeToBox(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, COL_BOX); }
  static bool CheckHitCol_RangeToTrap(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, COL_TRAP); }
  static bool CheckHitCol_RangeToFloatFloor(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, COL_FLOAT_FLOOR); }
  static bool CheckHitCol_RangeToGoal(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, COL_GOAL); }
  static bool CheckHitCol_RangeToPlayer(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, COL_PLAYER); }
  static bool CheckHitCol_RangeToBlockBox(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, COL_BLOCK | COL_BOX); }
  // The set is 1 + 2 + 33554432 = 33554435, which shows why the kinds need a 32-bit type: the
  // player flag is bit 25.
  static bool CheckHitCol_RangeToBlockBoxPlayer(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, COL_BLOCK | COL_BOX | COL_PLAYER); }
  static bool CheckHitCol_RangeToStageItem(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, COL_STAGE_ITEM); }
  // The object forms select the three-argument CheckHitCol overload, the range forms the
  // six-argument one. Two ManagerBase pointers stand side by side, the tested object first and own
  // second, and swapping them compiles.
  static bool CheckHitCol_MBtoBlock(ManagerBase* mb, ManagerBase* own) { return CheckHitCol(mb, own, COL_BLOCK); }
  static bool CheckHitCol_MBtoBox(ManagerBase* mb, ManagerBase* own) { return CheckHitCol(mb, own, COL_BOX); }
  static bool CheckHitCol_MBtoTrap(ManagerBase* mb, ManagerBase* own) { return CheckHitCol(mb, own, COL_TRAP); }
  static bool CheckHitCol_MBtoFloatFloor(ManagerBase* mb, ManagerBase* own) { return CheckHitCol(mb, own, COL_FLOAT_FLOOR); }
  static bool CheckHitCol_MBtoGoal(ManagerBase* mb, ManagerBase* own) { return CheckHitCol(mb, own, COL_GOAL); }
  static bool CheckHitCol_MBtoPlayer(ManagerBase* mb, ManagerBase* own) { return CheckHitCol(mb, own, COL_PLAYER); }

  // ---- list sorts: the member farthest along the direction first ----
  static ObjectList& SortListDir(ObjectList& pushList, float pushDir);

 private:
  // Kind flags of the collision walk, in walk order: the 24 kind lists, then goal and player.
  using KindSet = uint32_t;
  // The kinds are bits of an unsigned 32-bit set and are joined like layers: COL_BLOCK | COL_BOX
  // is 3. The value 1 is also LAYER_FIX, so a layer passed here by mistake would be accepted as a
  // kind.
  static constexpr KindSet COL_BLOCK = 1u << 0;
  static constexpr KindSet COL_BOX = 1u << 1;
  static constexpr KindSet COL_TRAP = 1u << 2;
  static constexpr KindSet COL_FLOAT_FLOOR = 1u << 3;
  // Bit 12 is the thirteenth list of the walk; the jump from bit 3 leaves room for the lists
  // between, which have no named flag here. Inserting a list ahead of this one means moving this
  // flag and the ones for goal and player up by one.
  static constexpr KindSet COL_STAGE_ITEM = 1u << 12;
  // The 24 kind lists take bits 0 to 23, so goal gets 24 and player 25, and bits 26 to 31 remain
  // free.
  static constexpr KindSet COL_GOAL = 1u << 24;
  static constexpr KindSet COL_PLAYER = 1u << 25;

  // On a normal stage the grid reaches 320 units beyond each side and 270 above.
  static constexpr int32_t NORMAL_OFFSET_X = 320;
  // The two axes differ, so the x and y offsets are not interchangeable: the grid's left edge is
  // at x = -320, while its reach above the stage is 270.
  static constexpr int32_t NORMAL_OFFSET_Y = 270;
  // One float coordinate to one whole number, with a separate function for each axis because the
  // offsets differ. It takes a position, not a width: an offset added to a width would be wrong.
  static int32_t CellX(float x);
  static int32_t CellY(float y);
  // Has no output parameters: the bounds land in ulx, uly, drx and dry, and the bool is all that
  // comes back directly. Use the fields right after the call, before another range is converted.
  static bool AdjustParameterRange(float ulxf, float ulyf, float drxf, float dryf);
  // Does for a point what AdjustParameterRange does for a rectangle, leaving its result in px and
  // py.
  static bool AdjustParameterPoint(float pxf, float pyf);
  // Fills the caller's four floats and takes the object as const, so it can't move it. The result
  // is in the form the range functions take, which lets an object query be built from a range
  // query.
  static void SetParameterMB(const ManagerBase* mb, float& ulxf, float& ulyf, float& drxf, float& dryf);
  static void SetDirParameter(const ManagerBase* mb, float dir, float& ulxf, float& ulyf, float& drxf, float& dryf);
  // Same signature as SetDirParameter but for the inner side; the two feed different query
  // families, and a mix-up compiles while shifting the tested strip across the object's edge.
  static void SetDirParameterInner(const ManagerBase* mb, float dir, float& ulxf, float& ulyf, float& drxf, float& dryf);
  // One function for both sides of the edge, told apart by outer, so the geometry for each
  // direction need not be written twice. The flag stands before the output references and is easy
  // to misread at a call.
  static void SetSideParameter(const ManagerBase* mb, float dir, bool outer, float& ulxf, float& ulyf, float& drxf,
                               float& dryf);
  // A separate rectangle for the float collision tests, with the same signature as SetParameterMB.
  // Keep the two apart: one serves the grids, the other the collision walk.
  static void SetParameterMBforCol(const ManagerBase* mb, float& ulxf, float& ulyf, float& drxf, float& dryf);

  // The private update cores take a layer set even though the wrappers above pass one layer each,
  // so a joined set would write the same number to several grids in one call.
  static void UpdateMapPassRange(float ulxf, float ulyf, float drxf, float dryf, int32_t updateNum, LayerSet layers);
  static void UpdateMapPassMB(ManagerBase* mb, int32_t updateNum, LayerSet layers);
  static void UpdateMapPassMBdirInnerClear(ManagerBase* mb, float dir, LayerSet layers);
  static void UpdateMapPassMBdir(ManagerBase* mb, float dir, LayerSet layers);
  static bool UpdateMapPassMBdirMove(ManagerBase* mb, float dir, bool isCheck, LayerSet layers);

  // Works on whole-number coordinates, so convert first. A float passed here is accepted by the
  // language and merely loses its fraction, 100.7 becoming 100, without any grid conversion.
  static bool CheckHit(int32_t x, int32_t y, LayerSet layers, int32_t ownID);
  static bool CheckHitRange(float ulxf, float ulyf, float drxf, float dryf, LayerSet layers, int32_t ownID);
  static bool CheckHitPoint(float xf, float yf, LayerSet layers, int32_t ownID);
  static bool CheckHitMB(ManagerBase* mb, LayerSet layers, int32_t ownID);
  // Takes plain floats, and CheckHitMBFourCorners takes an object in their place; the layer set
  // and ownID come last in both, in that order.
  static bool CheckHitFourCorners(float pulx, float puly, float pdrx, float pdry, LayerSet layers, int32_t ownID);
  static bool CheckHitMBFourCorners(ManagerBase* mb, LayerSet layers, int32_t ownID);
  static bool CheckHitMBdirInner(ManagerBase* mb, float dir, LayerSet layers, int32_t ownID);
  static bool CheckHitMBdir(ManagerBase* mb, float dir, LayerSet layers, int32_t ownID);

  // The parameter is layer, not layers: pass a single bit. The return value is one number with no
  // room for a second grid's answer.
  static int32_t GetHitPointID(float xf, float yf, LayerSet layer);
  static IDList GetHitRangeIDList(float ulxf, float ulyf, float drxf, float dryf, LayerSet layers, int32_t ownID);
  static IDList GetHitMBIDList(ManagerBase* mb, LayerSet layers, int32_t ownID);
  static IDList GetHitMBdirIDList(ManagerBase* mb, float dir, LayerSet layers, int32_t ownID);
  // The step from IDs to pointers, which lets the object queries reuse the ID queries instead of
  // searching the grids again. The input list is const and stays as it was.
  static ObjectList GetObjectListForIDlist(const IDList& IDlist);
  // Turns a single ID into its object. IDs are what the grids store, so this lookup is what links
  // a cell back to a ManagerBase.
  static ManagerBase* ObjectForID(int32_t id);
  static ManagerBase* GetHitPointObject(float xf, float yf, LayerSet layers, int32_t ownID);
  static ObjectList GetHitRangeObjectList(float ulxf, float ulyf, float drxf, float dryf, LayerSet layers, int32_t ownID);
  static ObjectList GetHitMBObjectList(ManagerBase* mb, LayerSet layers, int32_t ownID);
  static ObjectList GetHitMBdirObjectList(ManagerBase* mb, float dir, LayerSet layers, int32_t ownID);

  static bool CheckHitCol(float pulx, float puly, float pdrx, float pdry, ManagerBase* own, KindSet kinds);
  // Overload for an object in place of a rectangle. The kinds come last in both overloads, so a
  // wrapper differs only in what it puts in front.
  static bool CheckHitCol(ManagerBase* mb, ManagerBase* own, KindSet kinds);

  // The sort for a direction toward larger x: members at x = 40, 200 and 120 come out as 200, 120,
  // 40, so the leader of a row is handled before those behind it. For the opposite direction the
  // small-to-big sort gives 40, 120, 200.
  static ObjectList& SortListXbigToSmall(ObjectList& list);
  static ObjectList& SortListXsmallToBig(ObjectList& list);
  // The same pair for y. Like SortListDir, these take the list by non-const reference and return a
  // reference, so assigning the result to a plain ObjectList makes a copy of the vector.
  static ObjectList& SortListYbigToSmall(ObjectList& list);
  static ObjectList& SortListYsmallToBig(ObjectList& list);
};
