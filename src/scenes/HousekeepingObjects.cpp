/*
 * Creates the scene-change logger, the low-memory responder and the rate prompt with its review
 * object.
 */
#include "scenes/HousekeepingObjects.h"

#include "game/housekeeping/CheckSceneChange.h"
#include "game/housekeeping/LowMemoryHandler.h"
#include "game/housekeeping/R_Manager.h"
#include "game/housekeeping/RateUsPanel.h"

namespace scenes {

void BuildHousekeeping(eng::Engine& engine) {
  engine.CreateObject("SceneChangeLogger").AddComponent<CheckSceneChange>();

  auto& memory = engine.CreateObject("LowMemoryHandler");
  memory.AddComponent<LowMemoryHandler>();
  engine.KeepAcrossLoads(memory);

  auto& rate = engine.CreateObject("RateUsPanel");
  auto& panel = rate.AddComponent<RateUsPanel>();
  // A child of the prompt, so it goes away together with it. It starts inactive, and the panel
  // holds the pointer needed to reach it.
  auto& review = engine.CreateObject("ReviewManager", &rate);
  review.AddComponent<R_Manager>();
  review.SetActive(false);
  panel.reviewManager = &review;
}

}  // namespace scenes
