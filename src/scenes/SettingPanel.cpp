#include "scenes/SettingPanel.h"

#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameArt.h"
#include "scenes/Hud.h"
#include "scenes/PrivacyPolicy.h"

namespace scenes {

namespace {

constexpr float kSwitchSize = 190;  // before the entrance's pop to SettingManager::kButtonScale
constexpr float kSwitchPitch = 270;
constexpr eng::Color kOffGrey{0.70f, 0.71f, 0.74f, 1};

// The card's layout, from its top edge down (reference pixels, before the pop's scale).
constexpr float kCardWidth = 860;
constexpr float kTitleFromTop = 130;
constexpr float kSwitchesFromTop = 360;  // the switch discs' middle
constexpr float kRowsFromTop = 680;      // the first row's middle
constexpr eng::Vec2 kRowSize{560, 112};
constexpr float kRowPitch = 150;
constexpr float kBottomMargin = 90;
// Half rows (Back up and Restore) side by side, apart enough for both at the pop's full scale.
constexpr eng::Vec2 kHalfRowSize{300, 112};
constexpr float kHalfRowOffset = 185;
// The line under the rows that says how a backup or a restore went (empty until then).
constexpr float kNoteHeight = 150;

// A button row of the panel, top to bottom under the switches. A new row is one line of
// kRows; the card grows to hold it. Two half rows in a row of the list share one line.
struct PanelRow {
  const char* name;
  const char* label;
  const char* icon;
  eng::Color fill;
  void (*press)(SettingManager&);
  bool desktopOnly;  // leaving the game and window modes belong to the desktop program
  bool half = false;
};

const PanelRow kRows[] = {
    {"PrivacyBtn", "Privacy Policy", "🔒", art::kBlue, [](SettingManager& s) { s.PrivacyPolicy(); }, false},
    {"PrivacyChoicesBtn", "Privacy choices", "🛡️", art::kOrange, [](SettingManager& s) { s.PrivacyChoices(); }, false},
    {"BackupBtn", "Back up", "", art::kGreen, [](SettingManager& s) { s.BackUpProgress(); }, false, true},
    {"RestoreBtn", "Restore", "", art::kPurple, [](SettingManager& s) { s.RestoreProgress(); }, false, true},
    {"QuitBtn", "Quit", "🚪", art::kInkSoft, [](SettingManager& s) { s.QuitGame(); }, true},
};

// A round switch: the disc is the image SettingManager swaps (green on, grey off), the
// emoji and the caption sit on it. Off also gets a red rim, so the state never hangs
// on colour alone.
eng::Button& Switch(eng::Object& card, const std::string& name, const std::string& glyph, const std::string& caption,
                    eng::Vec2 pos) {
  auto& b = art::IconButton(card, name, glyph, kSwitchSize, pos, eng::Color::White());
  art::Label(b.object(), "Caption",
             {.text = caption, .fontSize = 44, .size = {250, 60}, .pos = {0, -kSwitchSize * 0.5f - 44}, .bold = true});
  return b;
}

std::array<eng::SpriteRef, 2> SwitchSprites(const std::string& name) {
  return {eng::Sprite::MakeCircle(kSwitchSize, art::kGreen, eng::Color::White(), 8, name + " on"),
          eng::Sprite::MakeCircle(kSwitchSize, kOffGrey, art::kRed, 10, name + " off")};
}

}  // namespace

SettingManager& BuildSettingPanel(eng::Object& canvas, LevelDatabaseRef levels) {
  const bool desktop = canvas.engine().platform().desktop;
  std::vector<const PanelRow*> rows;
  for (auto& row : kRows)
    if (desktop || !row.desktopOnly) rows.push_back(&row);

  auto& panel = art::FullNode(canvas, "SettingPanel");
  art::Shade(panel, "Shade");  // takes every press, so nothing under the panel reacts
  auto& settings = panel.AddComponent<SettingManager>();

  // Each row's line: a half row shares the line of the half row before it.
  std::vector<int> lineOf;
  int lines = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool sharesLine = rows[i]->half && i > 0 && rows[i - 1]->half && lineOf[i - 1] != (i > 1 ? lineOf[i - 2] : -1);
    lineOf.push_back(sharesLine ? lines - 1 : lines++);
  }
  const float height =
      kRowsFromTop + kRowPitch * static_cast<float>(lines - 1) + kRowSize.y * 0.5f + kNoteHeight + kBottomMargin;
  const float top = height * 0.5f;
  auto& card = art::Panel(panel, "Dialogue",
                          {.size = {kCardWidth, height},
                           .pos = {SettingManager::kDialogueStartX, 40},
                           .fill = art::kCard,
                           .radius = 60,
                           .outline = art::kCardEdge,
                           .outlineWidth = 6});
  card.transform().SetLocalEulerAngles({0, 0, SettingManager::kDialogueStartTilt});
  art::EmojiImage(card, "Icon", "⚙️", 130, {-190, top - kTitleFromTop});
  art::Label(card, "Title",
             {.text = "Settings", .fontSize = 88, .size = {460, 120}, .pos = {60, top - kTitleFromTop}, .bold = true});

  // The switches side by side, centred.
  const float switchCount = desktop ? 3 : 2;
  auto switchAt = [&](int i) {
    return eng::Vec2{(static_cast<float>(i) - (switchCount - 1) * 0.5f) * kSwitchPitch, top - kSwitchesFromTop};
  };
  auto& sound = Switch(card, "SoundBtn", "🔊", "Sound", switchAt(0));
  auto& music = Switch(card, "MusicBtn", "🎵", "Music", switchAt(1));
  settings.sound = &sound.object();
  settings.music = &music.object();
  settings.SoundSprites = SwitchSprites("sound switch");
  settings.MusicSprites = SwitchSprites("music switch");

  eng::Handle<SettingManager> self(&settings);
  auto bind = [self](eng::Button& b, void (*op)(SettingManager&)) {
    b.onClick.AddListener([self, op] {
      if (auto* s = self.get()) op(*s);
    });
  };
  bind(sound, [](SettingManager& s) { s.SoundPress(); });
  bind(music, [](SettingManager& s) { s.MusicPress(); });
  if (desktop) {
    auto& full = Switch(card, "FullscreenBtn", "🖥️", "Fullscreen", switchAt(2));
    settings.fullscreen = &full.object();
    settings.FullscreenSprites = SwitchSprites("fullscreen switch");
    settings.moreButtons.emplace_back(&full.object());
    bind(full, [](SettingManager& s) { s.FullscreenPress(); });
  }

  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = *rows[i];
    const float y = top - kRowsFromTop - kRowPitch * static_cast<float>(lineOf[i]);
    const bool left = row.half && (i + 1 < rows.size() && lineOf[i + 1] == lineOf[i]);
    const bool right = row.half && i > 0 && lineOf[i - 1] == lineOf[i];
    const float x = left ? -kHalfRowOffset : right ? kHalfRowOffset : 0;
    auto& b = art::MakeButton(card, row.name, row.half ? kHalfRowSize : kRowSize, {x, y}, row.fill, row.label, row.icon,
                              art::kCenter, 48);
    if (std::string_view(row.name) == "PrivacyBtn")
      settings.privacy = &b.object();
    else
      settings.moreButtons.emplace_back(&b.object());
    bind(b, row.press);
  }
  auto& note = art::Label(card, "BackupNote",
                          {.text = "",
                           .fontSize = 38,
                           .size = {kCardWidth - 100, kNoteHeight},
                           .pos = {0, top - height + kBottomMargin + kNoteHeight * 0.5f},
                           .color = art::kInkSoft});
  note.object().SetActive(false);
  settings.backupNote = &note;
  // Where the host keeps the saves, when it has something to say (the web build: whether
  // the browser granted storage that lasts).
  if (const std::string& storage = canvas.engine().platform().storageNote; !storage.empty())
    art::Label(card, "StorageNote",
               {.text = storage,
                .fontSize = 32,
                .size = {kCardWidth - 100, kBottomMargin - 10},
                .pos = {0, top - height + kBottomMargin * 0.5f},
                .color = art::kInkSoft});
  settings.levelDatabase = levels ? levels : GameLevelDatabase();

  auto& cross = art::IconButton(card, "SettingCloseBtn", "✖️", 120, {30, 30}, art::kCard, art::kTopRight);
  bind(cross, [](SettingManager& s) { s.ClosePanel(); });

  settings.dialogue = &card;
  settings.crossBtn = &cross.object();
  settings.privacyPolicyUrl = kPrivacyPolicyUrl;
  settings.UpdateStatus();  // the first opening starts with the right discs too
  for (auto* o : {&sound.object(), &music.object(), settings.privacy.get(), &cross.object()})
    if (o) o->transform().SetLocalScale({0, 0, 0});
  for (auto& more : settings.moreButtons) more->transform().SetLocalScale({0, 0, 0});
  panel.SetActive(false);
  return settings;
}

}  // namespace scenes
