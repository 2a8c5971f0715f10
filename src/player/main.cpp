// outwit: the desktop player of the game.
#include <SDL.h>

#include <iostream>

#include "player/CommandLine.h"
#include "player/LargeBlocks.h"
#include "player/Player.h"
#include "player/StopSignals.h"
#include "player/TtfLibrary.h"

namespace {

// Whether the run draws, and so needs the fonts: a window, or a screenshot.
bool Draws(const player::PlayerOptions& o) {
  if (!o.screenshot.empty()) return true;
  return !o.headless && !o.events && !o.monkey && o.replay.empty();
}

}  // namespace

int main(int argc, char** argv) {
  player::UseLargeBlocksForSdl();  // before anything asks SDL for memory
  std::vector<std::string> args(argv, argv + argc);
  auto parsed = player::ParseCommandLine(args, std::cout, std::cerr);
  if (parsed.exitStatus) return *parsed.exitStatus;
  // SDL_ttf and its libraries load on a worker while SDL opens the video.
  std::jthread fontsAhead;
  if (Draws(parsed.options)) fontsAhead = player::TtfLibrary::LoadAhead();
  player::InstallStopSignals();
  int status = player::RunPlayer(parsed.options, player::GameSetup::Outwit(), std::cout, std::cerr);
  SDL_Quit();
  return status;
}
