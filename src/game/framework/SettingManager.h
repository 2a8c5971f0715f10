#pragma once
// The settings panel of the level HUD: the music and sound switches, the privacy-policy
// button and the close button; on the desktop also the fullscreen switch and Quit. The HUD
// opens it and sets the pause flag; ClosePanel clears the flag. The dialog enters with a staged animation on real time, so it plays even while
// game time is slowed or stopped (a shown ad, a lost focus).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/framework/BackupCode.h"
#include "game/framework/LevelDatabase.h"

namespace eng {
class Text;
}

class SettingManager : public eng::Component {
 public:
  eng::Handle<eng::Object> dialogue;  // the dialog box that slides in
  eng::Handle<eng::Object> crossBtn;
  eng::Handle<eng::Object> music;  // carries the image that shows the switch's state
  eng::Handle<eng::Object> sound;
  eng::Handle<eng::Object> privacy;
  std::array<eng::SpriteRef, 2> SoundSprites{};  // 0: on, 1: off
  std::array<eng::SpriteRef, 2> MusicSprites{};  // 0: on, 1: off
  // Desktop only (empty elsewhere): the window-mode switch and its images.
  eng::Handle<eng::Object> fullscreen;
  std::array<eng::SpriteRef, 2> FullscreenSprites{};  // 0: fullscreen, 1: window
  // The panel's further buttons (fullscreen, Quit, and whatever rows the panel grows), in
  // the order they pop in after the privacy button; they start and close at scale 0 too.
  std::vector<eng::Handle<eng::Object>> moreButtons;
  // Where the privacy-policy button leads; a setting of the build handed in by the scene.
  std::string privacyPolicyUrl;

  // The start pose the dialog enters from.
  static constexpr float kDialogueStartX = -1241.75f;
  static constexpr float kDialogueStartTilt = 17.15f;
  static constexpr float kButtonScale = 1.176471f;

  void ClosePanel();
  void UpdateStatus();
  void MusicPress();
  void SoundPress();
  void PrivacyPolicy();
  // "Privacy choices": the consent form again, to change (or withdraw) the answer.
  void PrivacyChoices();
  void ApplyChanges();
  // Flips the stored window mode; the desktop window follows the store.
  void FullscreenPress();
  // Ends the game; the saves are on disk already (every change is, by the end of its frame).
  void QuitGame();
  // "Back up": the stored progress as a code, handed to the platform (a file and the
  // clipboard on the desktop) and shown on the panel.
  void BackUpProgress();
  // "Restore": the first press reads the kept code and says what it would replace; a second
  // press within kRestoreConfirmSeconds puts it in and loads the restored level.
  void RestoreProgress();

  // The list the restored level is loaded from, and the line that tells the player how a
  // backup or a restore went.
  LevelDatabaseRef levelDatabase;
  eng::Handle<eng::Text> backupNote;
  static constexpr double kRestoreConfirmSeconds = 10;

  // The entrance's pops after the privacy button's, this far apart.
  static constexpr float kMorePopStep = 0.1f;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  void PlayEntrance();
  void KillEntrance();
  bool shownFullscreen_ = false;
  void SayBackup(const std::string& text);
  // The code read by a first Restore press, waiting for the second, and when it was read.
  std::optional<backup_code::ProgressRecord> pendingRestore_;
  double pendingRestoreAt_ = 0;
};
