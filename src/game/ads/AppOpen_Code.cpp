#include "game/ads/AppOpen_Code.h"

#include "game/ads/AdmobIntilization.h"

void AppOpen_Code::LoadOpenApp() { ++loadRequests; }

void AppOpen_Code::ShowAppOpenAdIfAvailable() {
  auto* admob = AdmobIntilization::_instance.get();
  if (admob && admob->isPausedDuetoAd) admob->isPausedDuetoAd = false;
}
