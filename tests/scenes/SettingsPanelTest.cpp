// The settings panel through its real buttons: the switches reach the running music and
// effects at once and survive a restart, the entrance runs on real time, the panel pauses
// and blocks the level under it, the privacy button opens the configured address, and on
// the desktop the fullscreen switch and Quit work and every row sits inside the card.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/BGSound.h"
#include "game/framework/Preferences.h"
#include "game/framework/SettingManager.h"
#include "game/framework/SoundManager.h"
#include "scenes/PrivacyPolicy.h"
#include "scenes/TestGame.h"
#include "scenes/sounds/GameSounds.h"

using testing_support::Harness;
using namespace test_game;

namespace {

constexpr float kEntrance = 1.7f;  // the close button's pop ends at 1.6 s

// The test game, with a level whose own music channel plays beside the kept music player.
void RegisterMusicLevel(Harness& h) {
  RegisterGame(h, 1);
  h.Register("MusicLevel", [](eng::Engine& e) {
    auto hud = scenes::BuildHud(e, {});
    auto& channel = hud.sounds->object().AddComponent<eng::AudioSource>();
    channel.SetClip(scenes::sounds::Clip(e, "music"));
    channel.SetLoop(true);
    hud.sounds->BG_Music = &channel;
  });
}

// Boots through the first scene (which makes the kept music player) into the music level.
void Boot(Harness& h) {
  RegisterMusicLevel(h);
  h.Load("Splash");
  h.Frame();
  h.Load("MusicLevel");
  h.Frames(2);
}

SettingManager& Panel(Harness& h) { return *h.Get("SettingPanel").GetComponent<SettingManager>(); }

void OpenSettled(Harness& h) {
  h.Tap("SettingsBtn");
  h.Advance(kEntrance);
}

bool ShowsOn(Harness& h, const char* button, const std::array<eng::SpriteRef, 2>& sprites) {
  auto* image = h.Get(button).GetComponent<eng::Image>();
  EXPECT_TRUE(image->sprite == sprites[0] || image->sprite == sprites[1]) << button << " shows a switch sprite";
  return image->sprite == sprites[0];
}

bool EffectsMuted() {
  bool all = true;
  for (auto& s : SoundManager::Instance->soundEffectSources) all = all && s->mute();
  return all;
}

TEST(SettingsPanel, SwitchesReachTheRunningAudioAndSurviveARestart) {
  ResetFlags();
  Harness h;
  auto speaker = std::make_shared<eng::RecordingAudioOutput>();
  h->system<eng::AudioSystem>().SetOutput(speaker);
  Boot(h);
  auto* bgm = BGSound::instance.get();
  ASSERT_NE(bgm, nullptr);
  auto& levelMusic = *SoundManager::Instance->BG_Music;
  ASSERT_TRUE(levelMusic.isPlaying());
  ASSERT_FALSE(bgm->source->mute());
  OpenSettled(h);
  auto& panel = Panel(h);
  EXPECT_TRUE(ShowsOn(h, "MusicBtn", panel.MusicSprites));
  EXPECT_TRUE(ShowsOn(h, "SoundBtn", panel.SoundSprites));

  speaker->Clear();
  h.Tap("MusicBtn");
  EXPECT_EQ(Preferences::MusicState(), 0);
  EXPECT_EQ(speaker->Count(eng::RecordingAudioOutput::Kind::Mute), 1u) << "the speaker hears the kept music muted";
  EXPECT_EQ(speaker->Count(eng::RecordingAudioOutput::Kind::Stop), 1u) << "and the level's music stopped";
  EXPECT_TRUE(bgm->source->mute()) << "the kept music is muted, not stopped";
  EXPECT_TRUE(bgm->source->isPlaying());
  EXPECT_FALSE(levelMusic.isPlaying()) << "the level's own music channel stops";
  EXPECT_FALSE(ShowsOn(h, "MusicBtn", panel.MusicSprites));

  h.Tap("SoundBtn");
  EXPECT_EQ(Preferences::SoundState(), 0);
  EXPECT_TRUE(EffectsMuted());
  EXPECT_FALSE(ShowsOn(h, "SoundBtn", panel.SoundSprites));
  EXPECT_EQ(h->settings().GetInt("Music", -1), 0);
  EXPECT_EQ(h->settings().GetInt("Sound", -1), 0);

  // A restart reads both back: the music starts muted, the effects start muted.
  h.Restart();
  Boot(h);
  ASSERT_NE(BGSound::instance.get(), nullptr);
  EXPECT_TRUE(BGSound::instance->source->mute());
  EXPECT_FALSE(SoundManager::Instance->BG_Music->isPlaying());
  OpenSettled(h);
  EXPECT_TRUE(EffectsMuted()) << "the panel's first opening applies the stored switches";
  EXPECT_FALSE(ShowsOn(h, "MusicBtn", Panel(h).MusicSprites));
  EXPECT_FALSE(ShowsOn(h, "SoundBtn", Panel(h).SoundSprites));

  // And on again, at once.
  h.Tap("MusicBtn");
  h.Tap("SoundBtn");
  EXPECT_FALSE(BGSound::instance->source->mute());
  EXPECT_TRUE(SoundManager::Instance->BG_Music->isPlaying());
  for (auto& s : SoundManager::Instance->soundEffectSources) EXPECT_FALSE(s->mute());
  EXPECT_TRUE(ShowsOn(h, "MusicBtn", Panel(h).MusicSprites));
  EXPECT_TRUE(ShowsOn(h, "SoundBtn", Panel(h).SoundSprites));
  EXPECT_EQ(Preferences::MusicState(), 1);
  EXPECT_EQ(Preferences::SoundState(), 1);
}

struct Pose {
  float x, tilt, buttonScale, crossScale;
};

Pose PoseOf(Harness& h) {
  auto& p = Panel(h);
  return {p.dialogue->transform().localPosition().x, p.dialogue->transform().localEulerAngles().z,
          p.music->transform().localScale().x, p.crossBtn->transform().localScale().x};
}

void ExpectStartPose(const Pose& p) {
  EXPECT_FLOAT_EQ(p.x, SettingManager::kDialogueStartX);
  EXPECT_NEAR(p.tilt, SettingManager::kDialogueStartTilt, 1e-3);
  EXPECT_EQ(p.buttonScale, 0);
  EXPECT_EQ(p.crossScale, 0);
}

void ExpectSettled(const Pose& p) {
  EXPECT_NEAR(p.x, 0, 1e-3);
  EXPECT_NEAR(std::fmod(p.tilt + 180, 360) - 180, 0, 1e-3);
  EXPECT_NEAR(p.buttonScale, SettingManager::kButtonScale, 1e-4);
  EXPECT_NEAR(p.crossScale, 1, 1e-4);
}

// A test level with the settings panel open and settled.
class OpenSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFlags();
    RegisterGame(h, 1);
    h.Load("TestLevel1");
    h.Frame();
    OpenSettled(h);
  }
  Harness h;
};

TEST(SettingsPanel, EntranceRunsOnRealTimeEveryOpeningAndCloseResetsIt) {
  ResetFlags();
  Harness h;
  RegisterGame(h, 1);
  h.Load("TestLevel1");
  h.Frame();
  ExpectStartPose(PoseOf(h));
  h->time().timeScale = 0;  // game time stopped: the entrance still plays
  h.Tap("SettingsBtn");
  EXPECT_TRUE(Preferences::isPause);
  h.Advance(0.3f);
  Pose mid = PoseOf(h);
  EXPECT_GT(mid.x, SettingManager::kDialogueStartX);
  EXPECT_LT(mid.x, 0);
  EXPECT_EQ(mid.buttonScale, 0) << "the switches pop after 0.5 s";
  h.Advance(kEntrance);
  ExpectSettled(PoseOf(h));

  h.Tap("SettingCloseBtn");
  EXPECT_FALSE(Preferences::isPause);
  EXPECT_FALSE(h.Get("SettingPanel").activeSelf());
  ExpectStartPose(PoseOf(h));

  // Closed in the middle of the entrance: the pose is the start pose and stays so.
  h.Tap("SettingsBtn");
  h.Advance(1.2f);  // the close button has just started to grow
  ASSERT_GT(PoseOf(h).crossScale, 0);
  Panel(h).ClosePanel();
  h.Advance(1.0f);
  ExpectStartPose(PoseOf(h));

  // The next opening plays the whole entrance again.
  h.Tap("SettingsBtn");
  h.Advance(0.3f);
  EXPECT_LT(PoseOf(h).x, 0);
  h.Advance(kEntrance);
  ExpectSettled(PoseOf(h));
  h->time().timeScale = 1;
}

class EarlyTap : public ::testing::TestWithParam<float> {};

// The close button grows in from nothing 1.1 s after the panel opens; until then it must not
// take the taps meant for the switches beside it.
TEST_P(EarlyTap, OnTheSoundSwitchTogglesItAndTheOpenPanelStays) {
  ResetFlags();
  Harness h;
  Boot(h);
  ASSERT_EQ(Preferences::SoundState(), 1);
  h.Tap("SettingsBtn");
  h.Advance(GetParam());
  h.Tap("SoundBtn");
  EXPECT_EQ(Preferences::SoundState(), 0) << "the switch changes";
  EXPECT_TRUE(h.Get("SettingPanel").activeSelf()) << "the panel stays open";
  EXPECT_TRUE(Preferences::isPause);
}

INSTANTIATE_TEST_SUITE_P(SecondsAfterOpening, EarlyTap, ::testing::Values(0.9f, 1.3f),
                         [](const auto& p) { return "At" + std::to_string(static_cast<int>(p.param * 10)) + "Tenths"; });

// Counts the presses that reach a world object.
struct PressCounter : eng::Component {
  int presses = 0;
  void OnPointerPress() override { ++presses; }
};

TEST_F(OpenSettings, BlocksTheWorldUnderIt) {
  auto& thing = h->CreateObject("Thing");
  thing.transform().SetPosition({0, -2.8f, 0});  // below the dialog: only the shade covers it
  thing.AddComponent<eng::CircleCollider2D>(0.3f);
  auto& counter = thing.AddComponent<PressCounter>();
  h.Frame();
  h.Tap(thing);
  EXPECT_EQ(counter.presses, 0) << "the open panel takes the press";
  h.Tap("SettingCloseBtn");
  h.Tap(thing);
  EXPECT_EQ(counter.presses, 1) << "closed, the level takes presses again";
}

TEST_F(OpenSettings, BlocksTheHudUnderIt) {
  // The shop button sits under the shade: a tap there reaches nothing under the panel.
  h.Tap("ShopBtn");
  EXPECT_FALSE(h.Get("ShopPanel").activeSelf());
  EXPECT_TRUE(Preferences::isPause);
  h.Tap("SettingCloseBtn");
  EXPECT_FALSE(Preferences::isPause);
  h.Tap("ShopBtn");
  EXPECT_TRUE(h.Get("ShopPanel").activeSelf()) << "closed, the HUD takes presses again";
}

TEST_F(OpenSettings, PrivacyButtonOpensTheConfiguredAddress) {
  h.Tap("PrivacyBtn");
  ASSERT_EQ(h->platform().openedUrls.size(), 1u);
  EXPECT_EQ(h->platform().openedUrls[0], scenes::kPrivacyPolicyUrl);

  // A browser that cannot be started is a log line; the panel stays usable.
  h->platform().urlOpener = [](const std::string&, std::string& error) {
    error = "no browser";
    return false;
  };
  h.Tap("PrivacyBtn");
  EXPECT_TRUE(h.log().Contains(std::string("Could not open ") + scenes::kPrivacyPolicyUrl + " in the browser: no browser"));
  h.Tap("SettingCloseBtn");
  EXPECT_FALSE(Preferences::isPause);
}

TEST_F(OpenSettings, FullscreenSwitchIsStoredShownAndFollowsTheKeyboard) {
  auto& panel = Panel(h);
  EXPECT_FALSE(ShowsOn(h, "FullscreenBtn", panel.FullscreenSprites)) << "a window by default";
  h.Tap("FullscreenBtn");
  EXPECT_EQ(h->settings().GetInt(Preferences::FullscreenKey, -1), 1);
  EXPECT_TRUE(ShowsOn(h, "FullscreenBtn", panel.FullscreenSprites));
  // The keyboard's toggle writes the store between frames; the open panel follows.
  Preferences::SetFullscreenState(0);
  h.Frame();
  EXPECT_FALSE(ShowsOn(h, "FullscreenBtn", panel.FullscreenSprites));
  h.Tap("FullscreenBtn");
  h.Restart();
  RegisterGame(h, 1);
  h.Load("TestLevel1");
  h.Frame();
  OpenSettled(h);
  EXPECT_TRUE(ShowsOn(h, "FullscreenBtn", Panel(h).FullscreenSprites)) << "kept across a restart";
}

TEST_F(OpenSettings, QuitEndsTheGame) {
  EXPECT_FALSE(h->platform().quitRequested);
  h.Tap("QuitBtn");
  EXPECT_TRUE(h->platform().quitRequested);
  EXPECT_EQ(h->platform().quitStatus, 0) << "a plain quit, not a refusal";
}

std::string Note(Harness& h) {
  auto& note = h.Get("BackupNote");
  return note.activeInHierarchy() ? note.GetComponent<eng::Text>()->text : "";
}

TEST(SettingsPanel, BackUpThenRestoreBringsTheProgressBackAfterAConfirmingSecondPress) {
  ResetFlags();
  Harness h;
  RegisterGame(h, 3);
  Preferences::SetCoinsAvailable(140);
  Preferences::SetCurrentLevelNumber(2);
  Preferences::SetCurrentLevelNumberInfinite(2);
  h.Load(LevelName(2));
  h.Frame();
  OpenSettled(h);
  h.Tap("BackupBtn");
  const std::string code = h->platform().backupCode;
  ASSERT_FALSE(code.empty());
  EXPECT_NE(Note(h).find(code), std::string::npos) << "the code is shown: " << Note(h);

  // Later, on level 3 with fewer coins, the player restores.
  h.Tap("SettingCloseBtn");
  Preferences::SetCoinsAvailable(20);
  Preferences::SetCurrentLevelNumber(3);
  Preferences::SetCurrentLevelNumberInfinite(3);
  h.Load(LevelName(3));
  h.Frame();
  OpenSettled(h);
  h.Tap("RestoreBtn");
  EXPECT_NE(Note(h).find("Press Restore again"), std::string::npos) << Note(h);
  EXPECT_EQ(Preferences::CoinsAvailable(), 20) << "one press changes nothing";
  h.Tap("RestoreBtn");
  h.Frames(2);
  EXPECT_EQ(Preferences::CoinsAvailable(), 140);
  EXPECT_EQ(Preferences::CurrentLevelNumber(), 2);
  EXPECT_EQ(h->activeSceneName(), LevelName(2)) << "the restored level is loaded";
  EXPECT_FALSE(Preferences::isPause);
}

TEST_F(OpenSettings, ARestoreThatIsNotConfirmedOrNotSoundChangesNothing) {
  Preferences::SetCoinsAvailable(60);
  h.Tap("RestoreBtn");
  EXPECT_NE(Note(h).find("No backup code"), std::string::npos) << Note(h);
  h->platform().backupCode = "OW-04S0-2080-1THS-F";  // its last character mistyped
  h.Tap("RestoreBtn");
  EXPECT_NE(Note(h).find("typing mistake"), std::string::npos) << Note(h);
  h->platform().backupCode = "OW-04S0-2080-1THS-E";  // a fresh player's code
  h.Tap("RestoreBtn");
  h.Advance(static_cast<float>(SettingManager::kRestoreConfirmSeconds) + 1);
  h.Tap("RestoreBtn");
  EXPECT_EQ(Preferences::CoinsAvailable(), 60) << "a second press too late only asks again";
  EXPECT_NE(Note(h).find("Press Restore again"), std::string::npos) << Note(h);
  h.Tap("SettingCloseBtn");
  OpenSettled(h);
  h.Tap("RestoreBtn");
  EXPECT_EQ(Preferences::CoinsAvailable(), 60) << "closing the panel forgets the first press";
}

// Every row and switch of the settled card lies inside it, none over another, each at full
// size: a row added to the list cannot fall off the card or hide another.
struct PanelKind {
  const char* name;
  bool desktop;
  std::vector<std::string> shown, absent;
};

class PanelRows : public ::testing::TestWithParam<PanelKind> {};

TEST_P(PanelRows, SitInsideTheCardWithoutOverlap) {
  ResetFlags();
  Harness h;
  h->platform().desktop = GetParam().desktop;
  RegisterGame(h, 1);
  h.Load("TestLevel1");
  h.Frame();
  OpenSettled(h);
  auto corners = [&](const std::string& name) {
    eng::Vec3 c[4];
    h.Get(name).GetComponent<eng::RectTransform>()->GetWorldCorners(c);
    return eng::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  };
  const eng::Rect card = corners("Dialogue");
  std::vector<std::pair<std::string, eng::Rect>> seen;
  for (const auto& name : GetParam().shown) {
    ASSERT_NE(h.Find(name), nullptr) << name;
    const eng::Rect r = corners(name);
    EXPECT_GE(r.x, card.x) << name;
    EXPECT_GE(r.y, card.y) << name;
    EXPECT_LE(r.x + r.width, card.x + card.width) << name;
    EXPECT_LE(r.y + r.height, card.y + card.height) << name;
    for (const auto& [other, o] : seen)
      EXPECT_TRUE(r.x >= o.x + o.width || o.x >= r.x + r.width || r.y >= o.y + o.height || o.y >= r.y + r.height)
          << name << " overlaps " << other;
    seen.emplace_back(name, r);
  }
  for (const auto& name : GetParam().absent) EXPECT_EQ(h.Find(name), nullptr) << name;
}

INSTANTIATE_TEST_SUITE_P(
    SettingsPanel, PanelRows,
    ::testing::Values(PanelKind{"desktop",
                                true,
                                {"SoundBtn", "MusicBtn", "FullscreenBtn", "PrivacyBtn", "QuitBtn", "BackupBtn", "RestoreBtn"},
                                {}},
                      PanelKind{"browser",
                                false,
                                {"SoundBtn", "MusicBtn", "PrivacyBtn", "BackupBtn", "RestoreBtn"},
                                {"FullscreenBtn", "QuitBtn"}}),
    [](const ::testing::TestParamInfo<PanelKind>& p) { return std::string(p.param.name); });

}  // namespace
