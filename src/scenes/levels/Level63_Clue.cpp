/*
 * Sets up a riddle about a bearded man who shaves all day, with a note to read and two picture
 * cards to answer with. Control runs in a chain: the read button hides itself and shows the note,
 * the note grows, and the end of that growth calls ClueSeen on the script. The answer cards start
 * inactive, and a release on one sends its number to PressValue. Build also hands the script the
 * renderers in the scene and spare sprites to go with them.
 */
#include "game/levels/Level63_Clue.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/kit/drag/BasicDrag.h"
#include "game/kit/tween/TweenScale.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr float kOptionY = -2.4f;
// Used for the drawn card and for its collider, so the touch area matches the picture. At x of
// 1.38 either side, the cards leave a gap of 0.41 between them.
constexpr eng::Vec2 kOptionSize{2.35f, 1.6f};

// Takes the size in world units, as EmojiSprite does, so a spare sprite can be given the same size
// as the picture it goes with.
eng::SpriteRef Px(const std::string& glyph, float worldSize) {
  return eng::Sprite::MakeEmoji(glyph, art::Pixels(worldSize), glyph);
}

// An answer card in the world: its background is the renderer that flashes when chosen.
// Taps arrive as the release of a locked drag.
eng::Object& Option(eng::Engine& engine, const std::string& name, float x, const std::string& letter,
                    const std::string& picture, eng::SpriteRenderer*& background) {
  auto& option = engine.CreateObject(name);
  option.transform().SetPosition({x, kOptionY, 0});
  // The caller's pointer is set here; the renderer itself belongs to a child of the option.
  background = &art::ShapeSprite(engine, name + "Card",
                                 eng::Sprite::MakeRoundedRect({art::Pixels(kOptionSize.x), art::Pixels(kOptionSize.y)},
                                                              36, eng::Color::White(), art::kInk, 8),
                                 {}, 10, &option);
  art::EmojiSprite(engine, name + "Letter", letter, {-0.6f, 0.1f, 0}, 0.9f, 11, &option);
  art::EmojiSprite(engine, name + "Picture", picture, {0.45f, 0.1f, 0}, 1.05f, 11, &option);
  option.AddComponent<eng::BoxCollider2D>(kOptionSize);
  auto& tap = option.AddComponent<BasicDrag>();
  // Locked so that the card stays put under the finger; mouseUpEvent is still what reports the
  // tap.
  tap.is_dragable = false;
  tap.is_allowed_to_return = false;
  // Hides the letter, picture and background too, since they are children of the option.
  option.SetActive(false);
  return option;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level63_ClueSounds>(engine);
  auto& sounds = hud.Sounds();
  sounds.girlHuh = hud.Once("huh_girl");
  sounds.girlLaugh = hud.Once("laugh_girl");
  sounds.huh = hud.Once("huh");
  sounds.tapR = hud.Once("tap");
  sounds.pop = hud.Once("pop");
  auto& ui = *hud.levelUi;

  auto& script = hud.Script<Level63_Clue>();
  eng::Handle<Level63_Clue> level = &script;
  eng::Handle<Level63_ClueSounds> sound = &sounds;

  // Tom, the girl who tells his story, an empty chair and, once solved, his barber's pole.
  art::EmojiSprite(engine, "Tom", "🧔", {0, 1.3f, 0}, 1.8f, 5);
  script.girlImg = &art::EmojiSprite(engine, "Girl", "🙍‍♀️", {-1.95f, 1.05f, 0}, 1.25f, 5);
  // The empty chair of his barber shop.
  script.manShaveImg = &art::EmojiSprite(engine, "Chair", "🪑", {1.9f, 1.0f, 0}, 1.2f, 5);
  // Built without a sprite, so the spot stays empty until the renderer is given one; the pole's
  // picture is kept ready in manbeard.
  script.manbeardImg = &art::ShapeSprite(engine, "BarberPole", nullptr, {1.05f, 2.0f, 0}, 6);
  // Same size as the girl's first picture, 1.25, and the shaved man below matches the chair's 1.2,
  // so a swap does not change the scale.
  script.girl = Px("🙋‍♀️", 1.25f);
  script.manShave = Px("👨", 1.2f);
  script.manbeard = Px("💈", 0.8f);

  // Filled in by the Option calls, so they must come before the script's A and B are set.
  eng::SpriteRenderer* cardA = nullptr;
  eng::SpriteRenderer* cardB = nullptr;
  auto& optionA = Option(engine, "OptionA", -1.38f, "🅰️", "💈", cardA);
  auto& optionB = Option(engine, "OptionB", 1.38f, "🅱️", "😌", cardB);
  script.optionA = &optionA;
  script.optionB = &optionB;
  script.A = cardA;
  script.B = cardB;
  // Children of card B, so they appear and vanish with it; order 12 puts them above its picture at
  // 11.
  script.closeEye_1 = &art::EmojiSprite(engine, "Zzz1", "💤", {0.95f, 0.5f, 0}, 0.4f, 12, &optionB);
  script.closeEye_2 = &art::EmojiSprite(engine, "Zzz2", "💤", {1.0f, -0.45f, 0}, 0.3f, 12, &optionB);
  for (int i = 0; i < 2; ++i) {
    auto* drag = (i == 0 ? optionA : optionB).GetComponent<BasicDrag>();
    // Card A reports 0 and card B 1. The number is captured by value because the loop variable is
    // gone by the time of a tap.
    drag->mouseUpEvent.AddListener([level, sound, i] {
      if (sound) sound->PlayTapR();
      if (level) level->PressValue(i);
    });
  }

  // The note: a button that opens into the story; once open, the answers come up. It opens
  // below Tom's beard, clear of the answer cards.
  auto& note = art::Panel(ui, "Note",
                          {.size = {960, 300},
                           .pos = {0, -90},
                           .fill = {1.0f, 0.96f, 0.82f, 1},
                           .radius = 30,
                           .outline = {0.75f, 0.6f, 0.3f, 1},
                           .outlineWidth = 6,
                           .takesTouches = false});
  art::Label(note, "NoteStory",
             {.text = "Tom shaves 20 times a day, but he never cuts off his own beard.",
              .fontSize = 50,
              .size = {900, 130},
              .pos = {0, 62},
              .bold = true});
  art::Label(note, "NoteA",
             {.text = "A: he is a barber", .fontSize = 48, .size = {900, 70}, .pos = {0, -38}, .color = art::kInkSoft});
  art::Label(note, "NoteB",
             {.text = "B: he shaves with his eyes closed",
              .fontSize = 48,
              .size = {900, 70},
              .pos = {0, -100},
              .color = art::kInkSoft});
  note.transform().SetLocalScale({0, 0, 1});
  auto& open = note.AddComponent<TweenScale>();
  open.scaleTo = {1, 1, 1};
  open.scaleTime = 0.35f;
  open.easeType = eng::Ease::OutBack;
  // The script learns that the note is open through this tween's end event, which is what leads on
  // to the answers.
  open.completeCallbackAllowed = true;
  open.completeEvent.AddListener(script, &Level63_Clue::ClueSeen);
  // Hidden until the read button is tapped, so the growth is not spent before the player can see
  // it.
  note.SetActive(false);
  auto& read = art::MakeButton(ui, "ReadNoteBtn", {620, 170}, {0, -60}, art::kPurple, "Read the note", "📜");
  eng::Handle<eng::Object> noteCard = &note;
  eng::Handle<eng::Object> readBtn = &read.object();
  read.onClick.AddListener([noteCard, readBtn, sound] {
    if (sound) sound->PlayPop();
    // The button lies within the note's area, so it goes away before the note takes its place.
    if (readBtn) readBtn->SetActive(false);
    if (noteCard) noteCard->SetActive(true);
  });
}

}  // namespace

// The route waits for OptionA because the card is inactive until the note has been opened; A is
// the barber answer, sent as 0.
SceneEntry Level63_ClueEntry() {
  return {
      .build = Build,
      .solve = {SolveStep::TapOn("ReadNoteBtn"), SolveStep::WaitForObject("OptionA", 2), SolveStep::TapOn("OptionA")}};
}

}  // namespace scenes
