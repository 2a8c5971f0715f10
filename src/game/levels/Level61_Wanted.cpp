/*
 * Runs a puzzle that can be solved in two ways and declares its sounds. Pressing a clue hides its
 * button and shows the clue; when a clue's animation ends, Clue1Off or Clue2Off removes the men it
 * rules out and calls End if both buttons are hidden. Otherwise the player picks a man through
 * SelectHusband, which wins on index 0 and restarts on another. wrongPicked is the shared state
 * that keeps End from winning after a loss.
 */
#include "game/levels/Level61_Wanted.h"

#include "engine/ui/Graphic.h"

Level61_WantedSounds::Level61_WantedSounds() {
  DeclareSound("boySmile", boySmile, "PlayBoySmile");
  DeclareSound("draw", draw, "PlayDraw");
  DeclareSound("girlSmile", girlSmile, "PlayGirlSmile");
  DeclareSound("huh", huh, "PlayHuh");
  DeclareSound("maleSigh", maleSigh, "PlayMaleSigh");
  DeclareSound("tapR", tapR, "PlayTapR");
}

void Level61_WantedSounds::OnStart() { SoundManager::OnStart(); }
void Level61_WantedSounds::PlayBoySmile() { PlaySoundData(boySmile); }
void Level61_WantedSounds::PlayDraw() { PlaySoundData(draw); }
void Level61_WantedSounds::PlayGirlSmile() { PlaySoundData(girlSmile); }
void Level61_WantedSounds::PlayHuh() { PlaySoundData(huh); }
void Level61_WantedSounds::PlayMaleSigh() { PlaySoundData(maleSigh); }
void Level61_WantedSounds::PlayTapR() { PlaySoundData(tapR); }

namespace {
bool Shown(const eng::Handle<eng::Object>& o) { return o && o->activeInHierarchy(); }
// A missing button counts as hidden, so a clue without one cannot hold back End.
bool Hidden(const eng::Handle<eng::Button>& b) { return !b || !b->object().activeSelf(); }
void HideAll(const std::vector<eng::Handle<eng::Object>>& objects) {
  for (auto& o : objects)
    if (o) o->SetActive(false);
}
}  // namespace

Level61_Wanted::Level61_Wanted() {
  Expose("PressClue1", [this] { PressClue1(); });
  Expose("PressClue2", [this] { PressClue2(); });
  Expose("Clue1Off", [this] { Clue1Off(); });
  Expose("Clue2Off", [this] { Clue2Off(); });
  ExposeInt("SelectHusband", [this](int i) { SelectHusband(i); });
  Expose("End", [this] { End(); });
}

void Level61_Wanted::PressClue1() {
  // The hidden button doubles as the record that this clue was used: Clue1Off and Clue2Off both
  // test it.
  if (clue1Btn) clue1Btn->object().SetActive(false);
  if (clue1) clue1->SetActive(true);
}

void Level61_Wanted::PressClue2() {
  if (clue2Btn) clue2Btn->object().SetActive(false);
  if (clue2) clue2->SetActive(true);
}

void Level61_Wanted::Clue1Off() {
  HideAll(clue1OffObjects);
  if (Hidden(clue1Btn) && Hidden(clue2Btn)) End();
}

void Level61_Wanted::Clue2Off() {
  HideAll(clue2OffObjects);
  if (Hidden(clue1Btn) && Hidden(clue2Btn)) End();
}

void Level61_Wanted::End() {
  if (wrongPicked) return;
  // Solved: a tap on another man now must not reload the scene under the end screen.
  for (auto& b : selectButtons)
    if (b) b->interactable = false;
  if (auto* s = sound.get()) {
    s->PlayBoySmile();
    s->PlayGirlSmile();
  }
  CallCorrect(0.75f);
  CallLevelComplete();
}

void Level61_Wanted::SelectHusband(int index) {
  // Both clues must be on screen before a pick counts; an earlier tap changes nothing and leaves
  // the buttons usable.
  if (!Shown(clue1) || !Shown(clue2)) return;
  if (index < 0 || index >= static_cast<int>(selectButtons.size())) return;
  for (auto& b : selectButtons)
    if (b) b->interactable = false;
  auto* picked = selectButtons[static_cast<size_t>(index)].get();
  auto* face = picked ? picked->object().GetComponent<eng::Image>() : nullptr;
  auto* s = sound.get();
  if (index == 0) {
    if (s) {
      s->PlayBoySmile();
      s->PlayGirlSmile();
    }
    if (face) face->color = {0, 1, 0, 1};
    CallCorrect(0.75f);
    CallLevelComplete();
  } else {
    wrongPicked = true;
    if (s) {
      s->PlayHuh();
      s->PlayMaleSigh();
    }
    if (face) face->color = {1, 0, 0, 1};
    CallWrong(0.5f);
    CallRestart(1.5f);
  }
}
