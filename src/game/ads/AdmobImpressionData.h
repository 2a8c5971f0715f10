#pragma once
// One paid impression of the ad network, as handed to the paid-event reporters.
#include <string>

struct AdmobImpressionData {
  std::string adUnitId;
  std::string adFormat;
};
