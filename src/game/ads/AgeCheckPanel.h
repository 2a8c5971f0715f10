#pragma once
// The first-run gate beside the splash: age confirmation and the privacy policy. It refuses
// devices with too little memory, reports the device's memory, and holds the splash back
// until the player has accepted once on this device ("AgePanelPuzzle").
#include <string>
#include <vector>

#include "engine/core/Component.h"

class Splash;

class AgeCheckPanel : public eng::Component {
 public:
  static constexpr int kLeastMemoryMB = 1031;
  static constexpr const char* kAcceptedKey = "AgePanelPuzzle";

  std::vector<eng::Handle<eng::Object>> gb;  // switched on once the gate is passed
  eng::Handle<Splash> splash;                // disabled in the scene until then
  std::string privacyPolicyUrl;              // a setting of the scene

  void accept();
  void pp();
  void ExitGame();

  // The memory as the report gives it: gigabytes to the nearest half, one decimal, "Gb".
  static std::string MemoryReport(int memoryMB);
  // What a refused device is told.
  static std::string RefusalText(int memoryMB);

 protected:
  void OnCreate() override;

 private:
  void PassGate();
};
