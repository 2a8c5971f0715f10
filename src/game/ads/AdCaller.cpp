#include "game/ads/AdCaller.h"

eng::Handle<AdCaller> AdCaller::_inst;

void AdCaller::calInterAd() {}
