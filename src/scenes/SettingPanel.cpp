#include "scenes/SettingPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "scenes/GameArt.h"
#include "scenes/PrivacyPolicy.h"

namespace scenes {

namespace {

constexpr float kSwitchSize = 190;  // before the entrance's pop to SettingManager::kButtonScale
constexpr eng::Color kOffGrey{0.70f, 0.71f, 0.74f, 1};

// A round switch: the disc is the image SettingManager swaps (green on, grey off), the
// emoji and the caption sit on it. Off also gets a red rim, so the state never hangs
// on colour alone.
eng::Button& Switch(eng::Object& card, const std::string& name, const std::string& glyph, const std::string& caption,
                    eng::Vec2 pos) {
  auto& b = art::IconButton(card, name, glyph, kSwitchSize, pos, eng::Color::White());
  art::Label(b.object(), "Caption",
             {.text = caption, .fontSize = 44, .size = {240, 60}, .pos = {0, -kSwitchSize * 0.5f - 44}, .bold = true});
  return b;
}

std::array<eng::SpriteRef, 2> SwitchSprites(const std::string& name) {
  return {eng::Sprite::MakeCircle(kSwitchSize, art::kGreen, eng::Color::White(), 8, name + " on"),
          eng::Sprite::MakeCircle(kSwitchSize, kOffGrey, art::kRed, 10, name + " off")};
}

}  // namespace

SettingManager& BuildSettingPanel(eng::Object& canvas) {
  auto& panel = art::FullNode(canvas, "SettingPanel");
  art::Shade(panel, "Shade");  // takes every press, so nothing under the panel reacts
  auto& settings = panel.AddComponent<SettingManager>();

  auto& card = art::Panel(panel, "Dialogue",
                          {.size = {860, 900},
                           .pos = {SettingManager::kDialogueStartX, 40},
                           .fill = art::kCard,
                           .radius = 60,
                           .outline = art::kCardEdge,
                           .outlineWidth = 6});
  card.transform().SetLocalEulerAngles({0, 0, SettingManager::kDialogueStartTilt});
  art::EmojiImage(card, "Icon", "⚙️", 130, {-190, 330});
  art::Label(card, "Title", {.text = "Settings", .fontSize = 88, .size = {460, 120}, .pos = {60, 330}, .bold = true});

  auto& sound = Switch(card, "SoundBtn", "🔊", "Sound", {-190, 70});
  auto& music = Switch(card, "MusicBtn", "🎵", "Music", {190, 70});
  auto& privacy = art::MakeButton(card, "PrivacyBtn", {520, 120}, {0, -250}, art::kBlue, "Privacy Policy", "🔒",
                                  art::kCenter, 48);
  auto& cross = art::IconButton(card, "SettingCloseBtn", "✖️", 120, {30, 30}, art::kCard, art::kTopRight);

  settings.dialogue = &card;
  settings.sound = &sound.object();
  settings.music = &music.object();
  settings.privacy = &privacy.object();
  settings.crossBtn = &cross.object();
  settings.SoundSprites = SwitchSprites("sound switch");
  settings.MusicSprites = SwitchSprites("music switch");
  settings.privacyPolicyUrl = kPrivacyPolicyUrl;
  settings.UpdateStatus();  // the first opening starts with the right discs too
  for (auto* o : {&sound.object(), &music.object(), &privacy.object(), &cross.object()})
    o->transform().SetLocalScale({0, 0, 0});

  eng::Handle<SettingManager> self(&settings);
  auto bind = [self](eng::Button& b, void (SettingManager::*op)()) {
    b.onClick.AddListener([self, op] {
      if (auto* s = self.get()) (s->*op)();
    });
  };
  bind(sound, &SettingManager::SoundPress);
  bind(music, &SettingManager::MusicPress);
  bind(privacy, &SettingManager::PrivacyPolicy);
  bind(cross, &SettingManager::ClosePanel);
  panel.SetActive(false);
  return settings;
}

}  // namespace scenes
