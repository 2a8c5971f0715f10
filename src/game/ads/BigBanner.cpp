#include "game/ads/BigBanner.h"

#include "engine/core/Engine.h"

eng::Handle<BigBanner> BigBanner::instance;

void BigBanner::OnCreate() {
  instance = this;
  engine().KeepAcrossLoads(object());
}

void BigBanner::RequestBanner() { ++requests; }
