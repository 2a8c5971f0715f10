#pragma once
// Rock, paper, scissors and a hammer: the loser of each pair breaks.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/DragComponent.h"
#include "game/kit/triggers/TriggerTag.h"

class Level4_RockPaperSounds : public SoundManager {
 public:
  Level4_RockPaperSounds();

  SoundData metal;
  SoundData rock;
  SoundData paper;
  SoundData scissors;

  void PlayMetal();
  void PlayRock();
  void PlayPaper();
  void PlayScissor();

 protected:
  void OnStart() override;
};

class Level4_DestroyRockPaper;

// A piece of the board: its tag string is "rock", "paper", "scissor" or "hammer". While
// enabled it reports its contacts to the level.
class RockPaperTag : public TriggerTag {
 public:
  eng::Handle<Level4_DestroyRockPaper> level;
  int rockIndex = 0;  // which broken-rock picture a rock leaves

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  eng::Connection subscription;
};

class Level4_DestroyRockPaper : public CommonLevel {
 public:
  Level4_DestroyRockPaper();

  eng::Handle<Level4_RockPaperSounds> sound;
  std::vector<eng::Handle<eng::Object>> paperParts;
  std::vector<eng::Handle<eng::Object>> scissorParts;
  std::vector<eng::Handle<eng::Object>> rockParts;
  std::vector<eng::Handle<RockPaperTag>> allTags;
  std::array<eng::Handle<TriggerTag>, 2> tags;

  void SendTags(TriggerTag& senderTag, TriggerTag& hitTag);
  // Whether a piece of the first kind dropped on one of the second breaks one of them.
  static bool Breaks(std::string_view sender, std::string_view hit);
  void DestroyTag(int stayIndex, int destroyIndex);
  void StopAllDrags();
  void CheckWin();
};
