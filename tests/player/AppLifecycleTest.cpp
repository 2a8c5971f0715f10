// The system's app life events: low memory and the background release memory and raise the
// platform's low-memory signal; the background pauses game time until the foreground.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "player/AppLifecycle.h"
#include "support/Harness.h"

namespace {

SDL_Event Of(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

struct LifeCase {
  const char* what;
  std::vector<Uint32> events;
  int lowMemorySignals;
  int cacheReleases;
  bool paused;
};

TEST(AppLifecycle, SystemEventsReachTheGame) {
  const LifeCase cases[] = {
      {"low memory", {SDL_APP_LOWMEMORY}, 1, 1, false},
      {"low memory twice", {SDL_APP_LOWMEMORY, SDL_APP_LOWMEMORY}, 2, 2, false},
      {"about to go to the background pauses at once", {SDL_APP_WILLENTERBACKGROUND}, 0, 0, true},
      {"in the background: paused, memory released",
       {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND}, 1, 1, true},
      {"back in the foreground",
       {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND, SDL_APP_WILLENTERFOREGROUND,
        SDL_APP_DIDENTERFOREGROUND},
       1, 1, false},
      {"terminating only flushes", {SDL_APP_TERMINATING}, 0, 0, false},
  };
  for (const LifeCase& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::Harness h;
    h->time().timeScale = 0.5f;  // the game's own scale comes back after a pause
    int signals = 0, releases = 0;
    auto connection = h->platform().lowMemory.Connect([&] { ++signals; });
    player::FocusPause focus;
    for (Uint32 type : c.events)
      EXPECT_TRUE(player::HandleAppEvent(Of(type), h.engine(), focus, [&] { ++releases; }));
    EXPECT_EQ(signals, c.lowMemorySignals);
    EXPECT_EQ(releases, c.cacheReleases);
    EXPECT_EQ(focus.paused(), c.paused);
    EXPECT_EQ(h->pauses().paused(), c.paused);
    EXPECT_EQ(h->time().timeScale, 0.5f) << "a pause never touches the game's own scale";
  }
}

TEST(AppLifecycle, GoingToTheBackgroundWritesTheStores) {
  testing_support::Harness h;
  h->settings().SetInt("coins", 42);
  player::FocusPause focus;
  // No frame ends between the change and the event: the event itself must write it.
  ASSERT_TRUE(player::HandleAppEvent(Of(SDL_APP_DIDENTERBACKGROUND), h.engine(), focus, {}));
  EXPECT_FALSE(h->settings().dirty());
  EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "settings.json"));
}

TEST(AppLifecycle, OtherEventsAreLeftAlone) {
  testing_support::Harness h;
  player::FocusPause focus;
  EXPECT_FALSE(player::HandleAppEvent(Of(SDL_KEYDOWN), h.engine(), focus, {}));
  EXPECT_FALSE(focus.paused());
}

}  // namespace
