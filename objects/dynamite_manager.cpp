#include "objects/dynamite_manager.hpp"

// Nothing lights the dynamite yet.
void DynamiteCalc(DynamiteManager& /*dynamite*/) {}

void InduceExplosion(ManagerBase* /*dynamite*/) {}
