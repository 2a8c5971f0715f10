/*
 * Settles contacts between pieces by their tag strings and ends the level when the board is
 * decided. An enabled RockPaperTag passes each contact to SendTags, which looks up the survivor;
 * DestroyTag then hides the loser, shows its broken picture and has CheckWin judge what is left.
 * The array tags holds the current pair, sender at 0 and hit piece at 1, and DestroyTag reads its
 * pieces from there by index.
 */
#include "game/levels/Level4_DestroyRockPaper.h"

#include <string_view>

#include "engine/core/Log.h"

Level4_RockPaperSounds::Level4_RockPaperSounds() {
  DeclareSound("metal", metal, "PlayMetal");
  DeclareSound("rock", rock, "PlayRock");
  DeclareSound("paper", paper, "PlayPaper");
  DeclareSound("scissors", scissors, "PlayScissor");
}

void Level4_RockPaperSounds::OnStart() { SoundManager::OnStart(); }
void Level4_RockPaperSounds::PlayMetal() { PlaySoundData(metal); }
void Level4_RockPaperSounds::PlayRock() { PlaySoundData(rock); }
void Level4_RockPaperSounds::PlayPaper() { PlaySoundData(paper); }
void Level4_RockPaperSounds::PlayScissor() { PlaySoundData(scissors); }

void RockPaperTag::OnShow() {
  TriggerTag::OnShow();
  // Dropping any earlier connection first keeps a contact from being reported twice.
  subscription.Disconnect();
  eng::Handle<Level4_DestroyRockPaper> target = level;
  subscription = OnTagsTriggerEnter.Connect([target](TriggerTag& sender, TriggerTag& hit) {
    if (auto* l = target.get()) l->SendTags(sender, hit);
  });
}

void RockPaperTag::OnHide() {
  subscription.Disconnect();
  TriggerTag::OnHide();
}

Level4_DestroyRockPaper::Level4_DestroyRockPaper() {
  Expose("StopAllDrags", [this] { StopAllDrags(); });
  Expose("CheckWin", [this] { CheckWin(); });
}

namespace {

// The beat table, sender first: which of the two entries of `tags` survives (0 sender, 1 hit).
int Survivor(std::string_view sender, std::string_view hit) {
  // Equal tags, and the hammer with paper or scissor, have no row and give -1. No row lets the
  // hammer lose, so it is never the broken piece.
  if (sender == "rock" && hit == "paper") return 1;
  if (sender == "rock" && hit == "scissor") return 0;
  if (sender == "rock" && hit == "hammer") return 1;
  if (sender == "paper" && hit == "rock") return 0;
  if (sender == "paper" && hit == "scissor") return 1;
  if (sender == "scissor" && hit == "rock") return 1;
  if (sender == "scissor" && hit == "paper") return 0;
  if (sender == "hammer" && hit == "rock") return 0;
  return -1;
}

// The first broken picture not shown yet, or none.
eng::Object* FirstHidden(const std::vector<eng::Handle<eng::Object>>& parts) {
  for (auto& p : parts)
    if (p && !p->activeSelf()) return p.get();
  return nullptr;
}

}  // namespace

bool Level4_DestroyRockPaper::Breaks(std::string_view sender, std::string_view hit) {
  return Survivor(sender, hit) >= 0;
}

void Level4_DestroyRockPaper::SendTags(TriggerTag& senderTag, TriggerTag& hitTag) {
  tags[0] = &senderTag;
  tags[1] = &hitTag;
  int stay = Survivor(senderTag.tag, hitTag.tag);
  if (stay < 0) {
    eng::Debug::Log("no send tag found");
    // The sender was marked on contact; left marked it could never hit again.
    senderTag.ResetCollided();
    return;
  }
  // For a rock sent onto paper stay is 1, so index 0, the rock, is destroyed.
  DestroyTag(stay, 1 - stay);
}

void Level4_DestroyRockPaper::DestroyTag(int stayIndex, int destroyIndex) {
  if (stayIndex < 0 || stayIndex > 1 || destroyIndex < 0 || destroyIndex > 1) return;
  auto* stay = tags[static_cast<size_t>(stayIndex)].get();
  auto* broken = tags[static_cast<size_t>(destroyIndex)].get();
  if (!stay || !broken) return;
  // The survivor's contact mark is cleared so that it can hit the next piece.
  stay->ResetCollided();
  if (auto* s = sound.get()) {
    if (stay->tag == "rock") s->PlayRock();
    else if (stay->tag == "scissor") s->PlayScissor();
    else if (stay->tag == "paper") s->PlayPaper();
    else if (stay->tag == "hammer") s->PlayMetal();
  }
  broken->object().SetActive(false);
  eng::Object* picture = nullptr;
  if (broken->tag == "rock") {
    // rockIndex exists only on RockPaperTag; a plain TriggerTag falls back to picture 0, and any
    // nonzero index means picture 1.
    auto* rock = dynamic_cast<RockPaperTag*>(broken);
    size_t i = rock && rock->rockIndex != 0 ? 1 : 0;
    if (i < rockParts.size()) picture = rockParts[i].get();
  } else if (broken->tag == "scissor") {
    picture = FirstHidden(scissorParts);
  } else if (broken->tag == "paper") {
    picture = FirstHidden(paperParts);
  }
  if (picture) {
    // Positioned before it is activated, so it first appears where the piece broke.
    picture->transform().SetPosition(broken->transform().position());
    picture->SetActive(true);
  }
  CheckWin();
}

void Level4_DestroyRockPaper::CheckWin() {
  std::vector<RockPaperTag*> shown;
  for (auto& t : allTags)
    if (t && t->object().activeInHierarchy()) shown.push_back(t.get());
  // Hidden pieces are not counted, which is why DestroyTag deactivates the loser before calling
  // here.
  if (shown.size() == 1 && shown[0]->tag == "hammer") {
    CallCorrect(0.75f);
    StopAllDrags();
    CallLevelComplete();
    return;
  }
  // While a rock remains the board stays open. Without one, nothing can break a scissor, and only
  // a scissor can break paper, so the hammer can no longer end up alone and the level is lost.
  for (auto* t : shown)
    if (t->tag == "rock") return;
  CallWrong(0.5f);
  StopAllDrags();
  CallRestart(1.5f);
}

void Level4_DestroyRockPaper::StopAllDrags() {
  for (auto& t : allTags) {
    if (!t) continue;
    if (auto* drag = t->object().GetComponent<DragComponent>()) drag->is_dragable = false;
  }
}
