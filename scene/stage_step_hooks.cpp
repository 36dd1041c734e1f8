/*
 * Hands out one shared table, built on the first call, so other units can fill rows during static
 * initialisation.
 */
#include "scene/stage_step_hooks.hpp"

namespace scene {

StageStepHooks& stageStepHooks() {
  static StageStepHooks hooks;
  return hooks;
}

}  // namespace scene
