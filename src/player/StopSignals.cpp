#include "player/StopSignals.h"

#include <SDL.h>

#include <csignal>
#include <initializer_list>

namespace player {

namespace {
// Written only by the handler; the one piece of state a signal may touch.
volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int signal) { g_stopSignal = signal; }
}  // namespace

void InstallStopSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (int s : {SIGINT, SIGTERM}) sigaction(s, &action, nullptr);
}

int PendingStopSignal() { return g_stopSignal; }

void ClearStopSignal() { g_stopSignal = 0; }

}  // namespace player
