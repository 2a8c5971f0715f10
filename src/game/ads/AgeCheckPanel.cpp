/*
 * Checks memory first, then the stored acceptance, and either quits, opens the gate at once or
 * leaves the panel waiting for a button. Both the returning player and a fresh acceptance go
 * through PassGate, which switches on the held-back objects and the splash.
 */
#include "game/ads/AgeCheckPanel.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "game/ads/PrivacyGate.h"
#include "game/framework/Splash.h"
#include "game/telemetry/TelemetryPlaceholders.h"
#include "services/CatchAll.h"

namespace tp = telemetry_placeholder;

std::string AgeCheckPanel::MemoryReport(int memoryMB) {
  // Halves of a gigabyte, ties to the even half (the default rounding mode).
  double halves = std::nearbyint(memoryMB / 1024.0 * 2.0);
  // For example, 3000 MB is 5.86 halves, rounded to 6, giving "3.0Gb"; 1280 MB is exactly 2.5
  // halves, a tie that goes to 2 and gives "1.0Gb".
  return fmt::format("{:.1f}Gb", halves / 2.0);
}

std::string AgeCheckPanel::RefusalText(int memoryMB) {
  return fmt::format("Outwit needs a device with at least {} MB of memory; this one has {} MB.", kLeastMemoryMB,
                     memoryMB);
}

void AgeCheckPanel::OnCreate() {
  const int memory = engine().platform().systemMemoryMB;
  if (tp::AppMetricsReporterExists()) svc::CatchAll([&] { tp::AppMetricsReport("Device RAM", MemoryReport(memory)); });
  // 1030 MB is refused and 1031 MB passes. The early return keeps a refused device from reaching
  // PassGate, even with a stored acceptance.
  if (memory < kLeastMemoryMB) {
    auto& children = object().children();
    if (children.size() > 2) children[2]->SetActive(false);
    engine().platform().Quit(1, RefusalText(memory));
    return;
  }
  engine().platform().keepScreenOn = true;
  if (engine().settings().GetInt(kAcceptedKey, 0) == 1) {
    PassGate();
    if (auto* parent = object().parent()) parent->SetActive(false);
  } else if (tp::AppMetricsReporterExists()) {
    svc::CatchAll([] { tp::AppMetricsReport("AgePanel"); });
  }
  engine().log().SetEnabled(false);
}

void AgeCheckPanel::PassGate() {
  for (auto& o : gb)
    if (auto* object = o.get()) object->SetActive(true);
  if (auto* s = splash.get()) s->SetEnabled(true);
}

void AgeCheckPanel::accept() {
  if (tp::AppMetricsReporterExists()) svc::CatchAll([] { tp::AppMetricsReport("AgePanel", "Accepted"); });
  PassGate();
  // The stored 1 is what OnCreate looks for, so the next run skips the panel.
  engine().settings().SetInt(kAcceptedKey, 1);
  object().SetActive(false);
}

void AgeCheckPanel::pp() { engine().platform().OpenURL(privacyPolicyUrl); }

// Leaving at the gate: nothing the game held for the services is sent, nor kept.
void AgeCheckPanel::ExitGame() {
  PrivacyGate::Of(engine()).Leave();
  engine().platform().Quit();
}
