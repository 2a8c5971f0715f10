#pragma once
// Scene pieces of the typed-answer levels: the letter kit (answer slots, an on-screen
// keyboard, two pieces that merge into the solution) and the number kit (display, keypad,
// submit and clear). The keys are named "Key_<character>" so a solve script can press them.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SolveScript.h"

namespace scenes::typed_answer {

// The question and hint are the level's own, in the level list (levels/LevelList.txt).
struct WordRiddle {
  std::string leftPiece;   // emoji of the two pieces that merge into the answer
  std::string rightPiece;
  std::string solution;    // emoji shown once the word is accepted
  std::string answer;      // upper-case letters A-Z
};
void BuildWordLevel(eng::Engine& engine, const WordRiddle& riddle);
// Presses the keys of `answer` one by one.
SolveScript TypeWord(const std::string& answer);
// A word riddle's whole level: the builder, and the solve script that types the answer.
SceneEntry WordLevel(const WordRiddle& riddle);

struct CodeRiddle {
  std::string code;  // up to four digits
};
// The picture card of a code riddle is the level's own; it goes under the returned object.
eng::Object& BuildCodeLevel(eng::Engine& engine, const CodeRiddle& riddle);
// Presses the digit keys of `code`, then submit.
SolveScript TypeCode(const std::string& code);
// A code riddle's whole level; `picture` draws the level's own picture card under the object
// it is given.
SceneEntry CodeLevel(const CodeRiddle& riddle, std::function<void(eng::Object&)> picture);

}  // namespace scenes::typed_answer
