#pragma once
// The object enumerations by their names, for the state dump.
#include "world/manager_base.hpp"

namespace scene {

const char* NameOf(ManagerBase::TYPE value);
const char* NameOf(ManagerBase::SUB_TYPE value);
const char* NameOf(ManagerBase::STATE value);
const char* NameOf(ManagerBase::MOVE_STATE value);
const char* NameOf(ManagerBase::POSITION_TYPE value);

}  // namespace scene
