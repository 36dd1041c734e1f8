#pragma once
// The stage builder: turns the current stage's layout into its objects, each entered in the
// registry and on its grid layer, then drops both layouts. The registry must be fresh and its
// templates assigned; Util.gm must point at it.
class GameManager;

namespace construction {

// GameManager.DrawMap. Reads stageMapEnd on the final stage, else slice stageNo of stageMap.
// A stage number with no slice, or layouts already dropped, builds nothing.
void DrawMap(GameManager& gm);

// GameManager.ChangeStageColorObj: tints the twenty kind lists, a normal goal and the player
// with the stage colours (direction and landing floors with their own).
void ChangeStageColorObj(GameManager& gm);

}  // namespace construction
