// outwit: the desktop player of the game.
#include <SDL.h>

#include <iostream>

#include "player/CommandLine.h"
#include "player/LargeBlocks.h"
#include "player/Player.h"
#include "player/StopSignals.h"

int main(int argc, char** argv) {
  player::UseLargeBlocksForSdl();  // before anything asks SDL for memory
  std::vector<std::string> args(argv, argv + argc);
  auto parsed = player::ParseCommandLine(args, std::cout, std::cerr);
  if (parsed.exitStatus) return *parsed.exitStatus;
  player::InstallStopSignals();
  int status = player::RunPlayer(parsed.options, player::GameSetup::Outwit(), std::cout, std::cerr);
  SDL_Quit();
  return status;
}
