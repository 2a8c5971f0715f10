/*
 * Runs the settings panel, from its staged entrance through its switches to backup and restore. A
 * switch press changes the stored value first, and the sprites are then redrawn from the store.
 * ClosePanel puts the pieces back into the pose that the next OnShow animates from. A restore
 * takes two presses, with the record that was read held in pendingRestore_ between them.
 */
#include "game/framework/SettingManager.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/ads/UmpManager.h"
#include "game/framework/BGSound.h"
#include "game/framework/Preferences.h"
#include "game/framework/ProgressBackup.h"
#include "game/framework/SoundManager.h"

namespace {

// A missing button or one without an image is skipped, so a scene may leave a switch out.
void ShowSprite(const eng::Handle<eng::Object>& button, const std::array<eng::SpriteRef, 2>& sprites, bool on) {
  if (!button) return;
  if (auto* image = button->GetComponent<eng::Image>()) image->sprite = sprites[on ? 0 : 1];
}

// The stored switches only ever hold 0 or 1.
int Flipped(int state) { return state == 0 ? 1 : 0; }

}  // namespace

void SettingManager::OnCreate() { ApplyChanges(); }

void SettingManager::OnShow() {
  PlayEntrance();
  UpdateStatus();
}

// The tweens name only their end values, so the dialog must already stand aside and tilted and the
// buttons at scale 0; otherwise nothing visibly moves.
void SettingManager::PlayEntrance() {
  // Every step on real time, with the delays of the staged entrance.
  if (dialogue) {
    eng::Tweens::LocalMoveX(dialogue->transform(), 0, 0.4f).SetUpdate(true);
    eng::Tweens::Rotate(dialogue->transform(), {0, 0, 0}, 0.25f).SetDelay(0.2f).SetUpdate(true);
  }
  const float popDelays[] = {0.5f, 0.65f, 0.8f};
  // Matched to popDelays by index: sound starts at 0.5 s, music at 0.65 s, privacy at 0.8 s.
  const eng::Handle<eng::Object>* popped[] = {&sound, &music, &privacy};
  auto pop = [](eng::Object& o, float delay) {
    eng::Tweens::Scale(o.transform(), kButtonScale, 0.2f).SetEase(eng::Ease::OutBack).SetDelay(delay).SetUpdate(true);
  };
  for (int i = 0; i < 3; ++i)
    if (auto* o = popped[i]->get()) pop(*o, popDelays[i]);
  float delay = popDelays[2];
  // The delay grows only for a button that exists, so an empty handle leaves no gap: the first
  // live one starts at 0.9 s, the next at 1.0 s.
  for (auto& more : moreButtons)
    if (auto* o = more.get()) pop(*o, delay += kMorePopStep);
  if (crossBtn) eng::Tweens::Scale(crossBtn->transform(), 1.0f, 0.5f).SetDelay(1.1f).SetUpdate(true);
}

// Has to cover every object PlayEntrance animates; one added there belongs here and in
// ClosePanel's reset too.
void SettingManager::KillEntrance() {
  for (auto* o : {dialogue.get(), sound.get(), music.get(), privacy.get(), crossBtn.get()})
    if (o) eng::Tweens::Kill(*o);
  for (auto& more : moreButtons)
    if (auto* o = more.get()) eng::Tweens::Kill(*o);
}

void SettingManager::ClosePanel() {
  Preferences::isPause = false;
  // Back to the start pose at once. An entrance still running (the panel closed within its
  // first second) is stopped first, or it would carry on while hidden and leave the next
  // opening nothing to animate.
  KillEntrance();
  if (dialogue) {
    auto& t = dialogue->transform();
    auto p = t.localPosition();
    t.SetLocalPosition({kDialogueStartX, p.y, p.z});
    t.SetLocalEulerAngles({0, 0, kDialogueStartTilt});
  }
  for (auto* o : {sound.get(), music.get(), privacy.get(), crossBtn.get()})
    if (o) o->transform().SetLocalScale({0, 0, 0});
  for (auto& more : moreButtons)
    if (auto* o = more.get()) o->transform().SetLocalScale({0, 0, 0});
  // A restore waits for its second press only while the panel stays open.
  pendingRestore_.reset();
  if (auto* note = backupNote.get()) note->object().SetActive(false);
  object().SetActive(false);
}

void SettingManager::UpdateStatus() {
  ShowSprite(music, MusicSprites, Preferences::MusicState() != 0);
  ShowSprite(sound, SoundSprites, Preferences::SoundState() != 0);
  // Remembers which mode is drawn, so OnUpdate redraws only when the store differs from it.
  shownFullscreen_ = Preferences::FullscreenState() != 0;
  ShowSprite(fullscreen, FullscreenSprites, shownFullscreen_);
}

// The window mode also changes from the keyboard while the panel is open.
void SettingManager::OnUpdate() {
  if (fullscreen && shownFullscreen_ != (Preferences::FullscreenState() != 0)) UpdateStatus();
}

void SettingManager::FullscreenPress() {
  Preferences::SetFullscreenState(Flipped(Preferences::FullscreenState()));
  UpdateStatus();
}

void SettingManager::QuitGame() { engine().platform().Quit(); }

void SettingManager::PrivacyChoices() {
  auto* consent = engine().FindFirst<UmpManager>(true);
  // The note appears both when no UmpManager is found and when it reports that it showed nothing.
  if (!consent || !consent->ShowPrivacyChoices()) SayBackup("No privacy choices to make here.");
}

void SettingManager::SayBackup(const std::string& text) {
  if (auto* note = backupNote.get()) {
    note->text = text;
    note->object().SetActive(true);
  }
}

void SettingManager::BackUpProgress() {
  // The backup's message replaces the restore question on the panel, so a later Restore press has
  // to ask again.
  pendingRestore_.reset();
  SayBackup(progress_backup::BackUp(engine()).message);
}

void SettingManager::RestoreProgress() {
  const int count = levelDatabase ? static_cast<int>(levelDatabase->levelSceneNames.size()) : 0;
  const double now = engine().time().realtime;
  // The limit is inclusive and on real time: with a code read at 100 s, a press at 110 s confirms,
  // while one at 111 s reads the code again and asks anew.
  if (pendingRestore_ && now - pendingRestoreAt_ <= kRestoreConfirmSeconds) {
    // A copy, because the reset here and the one in ClosePanel would destroy the record while it
    // is still needed for choosing the level.
    const backup_code::ProgressRecord record = *pendingRestore_;
    pendingRestore_.reset();
    progress_backup::Apply(engine(), record);
    // Clears the static pause flag before the scene changes, as the flag does not go away with the
    // scene.
    ClosePanel();
    // Level numbers count from 1, so level 3 loads index 2. With a number outside the list, or no
    // list, the progress is still applied but no scene is loaded.
    if (record.currentLevel >= 1 && record.currentLevel <= count)
      engine().LoadScene(levelDatabase->levelSceneNames[static_cast<size_t>(record.currentLevel - 1)]);
    return;
  }
  pendingRestore_.reset();
  auto found = progress_backup::Find(engine(), count);
  if (!found.record) {
    SayBackup(found.message);
    return;
  }
  pendingRestore_ = found.record;
  pendingRestoreAt_ = now;
  // Nothing has been written yet. Both level figures are the number the player sees, not the list
  // position used for loading.
  SayBackup("Replace your level " + std::to_string(Preferences::CurrentLevelNumberInfinite()) + " and " +
            std::to_string(Preferences::CoinsAvailable()) + " coins with the backup's level " +
            std::to_string(found.record->currentLevelInfinite) + " and " + std::to_string(found.record->coins) +
            " coins? Press Restore again to do it.");
}

void SettingManager::MusicPress() {
  Preferences::SetMusicState(Flipped(Preferences::MusicState()));
  ApplyChanges();
  UpdateStatus();
}

void SettingManager::SoundPress() {
  Preferences::SetSoundState(Flipped(Preferences::SoundState()));
  ApplyChanges();
  UpdateStatus();
}

void SettingManager::PrivacyPolicy() { engine().platform().OpenURL(privacyPolicyUrl); }

// Either sound object may be absent from a scene; the other is still updated.
void SettingManager::ApplyChanges() {
  if (auto* sounds = SoundManager::Instance.get()) sounds->ApplyChanges();
  if (auto* bgm = BGSound::instance.get()) bgm->ApplyPreferences();
}
