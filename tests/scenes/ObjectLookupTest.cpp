// The autoplayer's remembered look-ups give the same answer as a fresh search after every
// kind of change to the hierarchy.
#include <gtest/gtest.h>

#include "scenes/Autopilot.h"
#include "support/Harness.h"

namespace {

TEST(ObjectLookup, AgreesWithAFreshSearchAfterEachChange) {
  testing_support::Harness h;
  eng::Object *panel = nullptr, *button = nullptr, *spare = nullptr;
  // The builder captures by reference, so loading S again in the last change stores fresh pointers
  // in panel, button and spare.
  h.Register("S", [&](eng::Engine& e) {
    panel = &e.CreateObject("Panel");
    button = &e.CreateObject("Next", panel);
    spare = &e.CreateObject("Spare");
    panel->SetActive(false);
  });
  h.Load("S");
  auto& e = h.engine();
  scenes::ObjectLookup lookup(e);
  // The changes build on each other and share one lookup, so each step starts with answers
  // remembered from the one before. After "renamed", for instance, button, the newly created
  // object and spare are all called Next, and button alone is hidden.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"nothing", [] {}},
      {"shown", [&] { panel->SetActive(true); }},
      {"hidden", [&] { panel->SetActive(false); }},
      {"a second, active one", [&] { e.CreateObject("Next"); }},
      {"renamed", [&] { spare->SetName("Next"); }},
      {"moved under the hidden panel", [&] { spare->transform().SetParent(&panel->transform()); }},
      {"destroyed", [&] {
         e.Destroy(*button);
         h.Frame();
       }},
      {"scene replaced", [&] { h.Load("S"); }},
  };
  for (auto& [what, change] : changes) {
    change();
    for (const char* name : {"Next", "Panel", "Panel/Next", "Nowhere"}) {
      EXPECT_EQ(lookup.Find(name), scenes::FindObjectForInput(e, name)) << what << ": " << name;
      // Asking twice in a row catches an answer that the look-up itself disturbs.
      EXPECT_EQ(lookup.Find(name), lookup.Find(name)) << what << ": " << name;
    }
  }
}

}  // namespace
