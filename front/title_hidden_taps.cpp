// Two tap sequences the player is not told of: one opens every stage, the other switches the
// debug overlay on and steps it through its panels.
#include <string>

#include "engine/services.hpp"
#include "front/element_state.hpp"
#include "front/title_manager.hpp"
#include "services/analytics_log_manager.hpp"
#include "services/debug_manager.hpp"
#include "services/sound_manager.hpp"

void TitleManager::SecretCommand() {
  // With either value the taps are not even counted.
  if (clearStageNo == STAGE_END || clearStageNo == STAGE_CLEAR) return;
  // TapTitle calls this, so each opening of the menu from the title counts as one tap.
  ++countSecretCommand;
  DebugManager::Log(std::to_string(countSecretCommand));
  // With 10 in the config, calls one to nine end here and the tenth goes on.
  if (countSecretCommand != config.secretCommandTaps) return;

  AnalyticsLogManager::LogSelectContent("secret_command", "SecretCommand", 1);
  eng::Prefs& prefs = eng::services().prefs;
  // Stored before CheckStageButton brings the stage buttons up to date.
  prefs.SetInt(prefkeys::CLEAR_STAGE_NO, STAGE_CLEAR);
  prefs.Save();
  SoundManager::Play(SoundManager::sounds.soundTest);
  CheckStageButton();
  countSecretCommand = 0;
}

void TitleManager::PushDebugMode() {
  // The count lives in DebugManager and is also set back to 0 by the No and OK buttons of the data
  // reset, so a run must not be broken by those.
  if (++DebugManager::countDebugMode != DebugManager::countDebugModeNecessary) return;
  AnalyticsLogManager::LogSelectContent("debug_mode", "DebugMode", 1);

  // One completed run of taps makes one step: overlay on, info added, info swapped for log,
  // everything off, then the debug panel again.
  const bool infoShown = front::IsShown(DebugManager::panelInfo);
  const bool logShown = front::IsShown(DebugManager::panelLog);
  const bool debugShown = front::IsShown(DebugManager::panelDebug);
  if (!DebugManager::showDebug) {
    DebugManager::debugMode = true;
    DebugManager::showDebug = true;
    // Shown for the first time: the overlay claims itself and stays for the rest of the run.
    front::SetShown(canvasDebugManager, true);
    // From here on a run needs the second tap count in place of the first.
    DebugManager::countDebugModeNecessary = config.debugModeTapsAgain;
    DebugManager::Log("DebugMode 開始");
  } else if (!DebugManager::debugMode) {
    DebugManager::debugMode = true;
    front::SetShown(DebugManager::canvasDebugManager, true);
    front::SetShown(DebugManager::panelDebug, true);
    front::SetShown(DebugManager::panelInfo, false);
    front::SetShown(DebugManager::panelLog, false);
  } else if (!infoShown && !logShown) {
    front::SetShown(DebugManager::panelInfo, true);
  } else if (debugShown && infoShown) {
    // The log is refreshed through ShowLog before its panel appears.
    DebugManager::ShowLog();
    front::SetShown(DebugManager::panelInfo, false);
    front::SetShown(DebugManager::panelLog, true);
  } else if (debugShown && logShown) {
    front::SetShown(DebugManager::panelDebug, false);
    front::SetShown(DebugManager::panelInfo, false);
    front::SetShown(DebugManager::panelLog, false);
    front::SetShown(DebugManager::canvasDebugManager, false);
    // showDebug stays true, so the next run takes the branch that reopens the debug panel, not the
    // first-time one.
    DebugManager::debugMode = false;
  }
  // Cleared after whichever branch ran, so the next step needs a full run again.
  DebugManager::countDebugMode = 0;
}
