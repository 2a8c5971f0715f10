#include "game/framework/HintManager.h"

void HintManager::ResetHintBtn() {}
