// Build tool: synthesizes every sound the game registers once and writes the length of each
// as a C++ table, so that the game can make its clips without synthesizing them (a headless
// run never does, and a windowed one does it on a worker thread).
#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Engine.h"
#include "scenes/SceneCatalog.h"

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: outwit-sound-lengths OUTPUT.cpp\n";
    return 2;
  }
  eng::Engine engine;
  scenes::RegisterAllScenes(engine);
  auto& library = engine.system<eng::SoundLibrary>();
  std::string body;
  for (const std::string& name : library.Names()) {
    auto clip = library.Get(name);
    if (!clip) {
      std::cerr << "outwit-sound-lengths: the recipe of '" << name << "' made no sound\n";
      return 1;
    }
    body += "      {" + Quoted(name) + ", " + std::to_string(clip->sampleCount()) + "},\n";
  }
  std::ofstream out(argv[1]);
  out << "// Made by outwit-sound-lengths when the game is built: do not edit.\n"
         "#include \"player/SoundLengths.h\"\n\n"
         "namespace player {\n\n"
         "const eng::SoundLengthTable& GameSoundLengths() {\n"
         "  static const eng::SoundLengthTable table = {\n"
      << body
      << "  };\n"
         "  return table;\n"
         "}\n\n"
         "}  // namespace player\n";
  out.close();
  if (!out) {
    std::cerr << "outwit-sound-lengths: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
