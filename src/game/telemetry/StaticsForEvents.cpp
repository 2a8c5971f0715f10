#include "game/telemetry/StaticsForEvents.h"

void StaticsForEvents::EventLevelStart() {}
void StaticsForEvents::EventLevelComplete() {}
