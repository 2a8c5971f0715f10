/*
 * Assembles the interface every level scene shares and returns raw pointers to its parts in a
 * HudRefs. BuildHud fills in missing level texts, makes the camera and sound manager, then runs
 * the builders one after another on a single canvas. Each builder stores what it made in HudRefs
 * and wires it into UIManager, and later steps read those entries, so the call order carries both
 * the drawing order and the dependencies. Button listeners hold handles and check them on each
 * press, so a component that has gone is skipped.
 */
#include "scenes/Hud.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "game/framework/Preferences.h"
#include "game/housekeeping/RatePromptMoment.h"
#include "game/housekeeping/SafeAreaAdjuster.h"
#include "scenes/EndScreenBanner.h"
#include "scenes/GameArt.h"
#include "scenes/HudAdAsk.h"
#include "scenes/HudButtonDim.h"
#include "scenes/HudHintOffer.h"
#include "scenes/HudNotice.h"
#include "scenes/HudPanels.h"
#include "scenes/HudVerdictCard.h"
#include "scenes/LevelTexts.h"
#include "scenes/SceneCatalog.h"
#include "scenes/EscapeKey.h"
#include "scenes/SettingPanel.h"

namespace scenes {

namespace {

using eng::Vec2;
using eng::Vec3;

// Top bar layout, reference pixels from the top-right corner of the screen.
constexpr float kTopBarHeight = 150;
constexpr float kTopMargin = 28;
// The y works out to -(28 + 75) = -103. The top bar's position and the coin flight both read this
// constant, so a change to the margin or the bar height moves them together.
constexpr Vec2 kCoinIconCentre{-440, -(kTopMargin + kTopBarHeight * 0.5f)};  // from the top-right corner
// Anchored to the corner but with the pivot in the middle, so a position names the centre of the
// icon and its size does not shift it.
constexpr art::Anchor kCentredOnTopRight{{1, 1}, {0.5f, 0.5f}};
// The question card, hanging from the top of the screen under the top bar.
constexpr Vec2 kQuestionCardSize{1000, 190};
// -(28 + 150 + 24) = -202, which leaves 24 under the space counted for the top bar. The verdict
// holder uses the same value to land exactly on the question card.
constexpr float kQuestionCardTop = -(kTopMargin + kTopBarHeight + 24);

using sounds::Clip;

// Completes a sound manager instead of replacing it: a level's own set arrives through
// options.soundManager and gets only the parts it lacks. Its effect pool is filled only when
// wholly empty, so a level that adds one source itself keeps just that one.
SoundManager& MakeSounds(eng::Engine& engine, const HudOptions& options) {
  SoundManager* sounds = options.soundManager.get();
  if (!sounds) sounds = &engine.CreateObject("SoundManager").AddComponent<SoundManager>();
  auto& o = sounds->object();
  if (sounds->soundEffectSources.empty())
    for (int i = 0; i < options.effectChannels; ++i)
      sounds->soundEffectSources.emplace_back(&o.AddComponent<eng::AudioSource>());
  // dragVolume and dragLoops reach only a source created here; a drag source the level wired
  // beforehand keeps its own settings.
  if (!sounds->dragEffectSource) {
    auto& drag = o.AddComponent<eng::AudioSource>();
    drag.SetVolume(options.dragVolume);
    drag.SetLoop(options.dragLoops);
    sounds->dragEffectSource = &drag;
  }
  if (!sounds->clickSoundClip) sounds->clickSoundClip = Clip(engine, "click");
  return *sounds;
}

// Returns the text, not the pill, since the text is what changes later. Half the height as radius
// gives round ends, and the text box is inset: a 330 x 120 pill has radius 60 and a 290 x 100
// text. The background takes no touches.
eng::Text& CounterPill(eng::Object& bar, const std::string& name, Vec2 size, Vec2 pos, art::Anchor anchor,
                       const std::string& text) {
  auto& pill =
      art::Panel(bar, name, {.size = size, .pos = pos, .fill = art::kPill, .radius = size.y * 0.5f, .anchor = anchor});
  pill.GetComponent<eng::Image>()->raycastTarget = false;
  return art::Label(
      pill, "Text",
      {.text = text, .fontSize = 60, .size = {size.x - 40, size.y - 20}, .color = eng::Color::White(), .bold = true});
}

void BuildTopBar(eng::Object& canvas, HudRefs& refs) {
  auto& bar = art::UiNode(canvas, "TopBar", {0, kTopBarHeight}, {0, 0}, art::kTop);
  auto& rt = *bar.GetComponent<eng::RectTransform>();
  // Stretches the node along the whole top edge. With the anchors at x 0 and 1, sizeDelta.x is
  // added to the parent's width, so 0 means exactly as wide as the canvas, on any aspect ratio.
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, kTopBarHeight};
  rt.SetAnchoredPosition({0, kCoinIconCentre.y});
  refs.topBar = &bar;

  refs.settingsButton = &art::IconButton(bar, "SettingsBtn", "⚙️", 130, {40, 0}, art::kCard, art::kLeft);
  refs.ui->levelNumberText = &CounterPill(bar, "LevelLabel", {330, 120}, {200, 0}, art::kLeft, "Level");

  auto& coinText = CounterPill(bar, "CoinBar", {270, 120}, {-190, 0}, art::kRight, "0");
  auto& coinTextRt = *coinText.object().GetComponent<eng::RectTransform>();
  // CounterPill made this text 230 wide. It is cut to 150 and moved 40 to the right to keep the
  // number clear of the coin icon that covers the pill's left end.
  coinTextRt.sizeDelta = {150, 100};
  coinTextRt.SetAnchoredPosition({40, 0});
  refs.ui->coinBarText = &coinText;
  // The icon sits over the pill's left end; coins fly to it.
  art::EmojiImage(bar, "CoinIcon", "🪙", 120, {kCoinIconCentre.x, 0}, art::Anchor{{1, 0.5f}, {0.5f, 0.5f}});
  refs.shopButton = &art::IconButton(bar, "ShopBtn", "🛒", 130, {-40, 0}, art::kCard, art::kRight);
}

void BuildQuestion(eng::Object& canvas, HudRefs& refs, const std::string& question) {
  auto& card = art::Panel(canvas, "QuestionCard",
                          {.size = kQuestionCardSize,
                           .pos = {0, kQuestionCardTop},
                           .fill = art::kCard,
                           .radius = 40,
                           .anchor = art::kTop,
                           .outline = art::kCardEdge,
                           .outlineWidth = 5});
  card.GetComponent<eng::Image>()->raycastTarget = false;
  refs.question = &art::Label(card, "Question", {.text = question, .fontSize = 62, .size = {940, 160}, .bold = true});
  // The card and its text exist even without a question, so refs.question can be used in every
  // level. A level that fills in the text later must also activate the card.
  card.SetActive(!question.empty());
}

// The holder of the verdict: on the question card (the HUD's place), or, for a level that
// gives a place of its own, at the middle spot with the level's offset and size.
eng::Object& VerdictHolder(eng::Object& canvas, const HudOptions& options, float& size, eng::Vec2& offset) {
  // Either value differing from its default selects the level's own place. A level that asks for
  // size 360 with a zero offset cannot be told from one that set nothing, and gets the place on
  // the question card. Setting only the offset keeps the size at 360.
  const bool levelsOwn = options.verdictOffset != Vec2{} || options.verdictSize != HudOptions{}.verdictSize;
  if (levelsOwn) {
    size = options.verdictSize;
    offset = options.verdictOffset;
    return art::UiNode(canvas, "Verdict", {400, 400}, {0, 60});
  }
  size = kVerdictBadge;
  offset = {};
  // Same size, anchor and position as the question card, and created after it on the same canvas,
  // so it draws on top and covers the question exactly.
  auto& holder = art::UiNode(canvas, "Verdict", kQuestionCardSize, {0, kQuestionCardTop}, art::kTop);
  auto& card = art::Panel(holder, "VerdictCard",
                          {.size = kQuestionCardSize,
                           .fill = art::kCard,
                           .radius = 40,
                           .outline = art::kCardEdge,
                           .outlineWidth = 5,
                           .takesTouches = false});
  card.SetActive(false);
  holder.AddComponent<VerdictCard>().card = &card;
  return holder;
}

void BuildVerdict(eng::Engine& engine, eng::Object& canvas, HudRefs& refs, const HudOptions& options) {
  float size = 0;
  Vec2 offset{};
  auto& holder = VerdictHolder(canvas, options, size, offset);
  // CorrectImage goes on the holder, which stays active, and not on the picture, which is switched
  // off below until there is a verdict to show.
  auto& verdict = holder.AddComponent<CorrectImage>();
  auto& image = art::EmojiImage(holder, "VerdictImage", "✅", size, offset);
  image.object().SetActive(false);
  verdict.correctImage = &image;
  verdict.correct = eng::Sprite::MakeEmoji("✅", size, "tick");
  verdict.wrong = eng::Sprite::MakeEmoji("❌", size, "cross");
  verdict.correctClip = Clip(engine, "correct");
  verdict.wrongClip = Clip(engine, "wrong");
  refs.correct = &verdict;
}

// Hint and Skip: the price tag and the ad icons sit inside the button's right end, so they
// never reach over the level above the bar; the label takes the room between them and the
// button's icon.
constexpr Vec2 kBottomButton{460, 150};
// Button centres lie this far either side of the bar's middle. At 460 wide they leave 50 between
// them and 55 at each end of the 1080 bar.
constexpr float kBottomButtonX = 255;
constexpr art::Anchor kInsideRight{{1, 0.5f}, {1, 0.5f}};
// The wider of the two, the price tag, is 150 wide and sits 16 in from the end, so it takes 166 of
// these 170. The ad icon needs 130. Raise this if either grows.
constexpr float kTagRoom = 170;  // the button's right end kept for its tag or ad icon

// Takes the room from the label's right side only: the width drops by 170 and the centre moves
// left by 85, so the left edge stays put. Call it once per button, since each call shrinks the
// label again. A button without a "Label" child is left as it is.
void MakeRoomForTag(eng::Button& button) {
  auto* label = button.object().FindChild("Label");
  auto* rect = label ? label->GetComponent<eng::RectTransform>() : nullptr;
  if (!rect) return;
  rect->sizeDelta.x -= kTagRoom;
  rect->SetAnchoredPosition(rect->anchoredPosition() - Vec2{kTagRoom / 2, 0});
}

void BuildBottomBar(eng::Object& canvas, HudRefs& refs) {
  auto& bar = art::UiNode(canvas, "BottomUI", {1080, 220}, {0, 40}, art::kBottom);
  refs.bottomBar = &bar;
  refs.ui->bottomUiHolder = &bar;

  auto& hint = art::MakeButton(bar, "HintBtn", kBottomButton, {-kBottomButtonX, 0}, art::kOrange, "Hint", "💡");
  MakeRoomForTag(hint);
  refs.hintButton = &hint;
  auto& price =
      art::Panel(hint.object(), "HintCoins",
                 {.size = {150, 66}, .pos = {-16, 0}, .fill = art::kPill, .radius = 33, .anchor = kInsideRight});
  price.GetComponent<eng::Image>()->raycastTarget = false;
  // Added before the price label because the label's text is read from its hintAmount.
  auto& hintManager = hint.object().AddComponent<HintManager>();
  // The tag shows the price the hint really costs (HintOffer keeps it in step).
  art::Label(price, "Price",
             {.text = std::to_string(hintManager.hintAmount),
              .fontSize = 40,
              .size = {84, 58},
              .pos = {-22, 0},
              .color = eng::Color::White(),
              .bold = true});
  art::EmojiImage(price, "Coin", "🪙", 48, {42, 0});
  auto& adIcon = art::EmojiImage(hint.object(), "HintAdIcon", "🎬", 80, {-50, 0}, kInsideRight);
  // The ad icon and the price tag occupy the same end of the button, so the icon starts switched
  // off. HintManager receives both below.
  adIcon.object().SetActive(false);
  hintManager.hintBtnCoinsContianer = &price;
  hintManager.hintBtnRewIcon = &adIcon.object();
  refs.hintManager = &hintManager;
  refs.ui->hintManager = &hintManager;

  auto& skip = art::MakeButton(bar, "SkipBtn", kBottomButton, {kBottomButtonX, 0}, art::kPurple, "Skip", "⏭️");
  MakeRoomForTag(skip);
  refs.skipButton = &skip;
  art::EmojiImage(skip.object(), "SkipAdIcon", "🎬", 80, {-50, 0}, kInsideRight);
  auto& skipLevel = skip.object().AddComponent<SkipLevel>();
  eng::Handle<eng::Object> hud(&canvas);
  // Passing true matters only when no ad dispatcher is up; otherwise AskForAd reads from it
  // whether a reward was really requested. A press that was turned away therefore shows no notice.
  // The canvas handle is tested after the press has run, because skipping may have taken the HUD
  // down by then.
  skip.onClick.AddListener([skipper = eng::Handle<SkipLevel>(&skipLevel), hud] {
    auto* s = skipper.get();
    if (!s) return;
    if (AskForAd(s->engine(), true, [s] { s->SkipLevelFunc(); }) == AdAsk::NoneAvailable && hud)
      if (auto* n = NoticeOf(*hud)) n->Say(kNoAdLine);
  });
  refs.skipLevel = &skipLevel;
}

// Two looping clips switched by the isHappy flag alone: the mascot goes on cheering until the flag
// is cleared. Each clip ends on the values it starts with (scale 1, or rotation -8), so the loop
// has no visible jump.
std::shared_ptr<eng::AnimatorController> MascotController() {
  auto c = std::make_shared<eng::AnimatorController>();
  auto thinking = eng::Sprite::MakeEmoji("🤔", 300, "mascot idle");
  auto happy = eng::Sprite::MakeEmoji("🤩", 300, "mascot happy");
  eng::AnimationClip idle("Idle", 2.0f, true);
  idle.SpriteKeys("", {{0, thinking}});
  idle.ScaleKeys("", {{0, {1, 1, 1}}, {1.0f, {1.05f, 1.05f, 1}}, {2.0f, {1, 1, 1}}});
  eng::AnimationClip cheer("Happy", 0.6f, true);
  cheer.SpriteKeys("", {{0, happy}});
  cheer.ScaleKeys("", {{0, {1, 1, 1}}, {0.3f, {1.2f, 1.2f, 1}}, {0.6f, {1, 1, 1}}});
  cheer.RotationZKeys("", {{0, -8}, {0.3f, 8}, {0.6f, -8}});
  c->AddState("Idle", std::move(idle)).AddState("Happy", std::move(cheer)).AddBool("isHappy");
  c->AddTransition({"Idle", "Happy", {{"isHappy", true}}, std::nullopt, 0.1f});
  c->AddTransition({"Happy", "Idle", {{"isHappy", false}}, std::nullopt, 0.1f});
  return c;
}

// Builds the panel complete and switches it off as the last step. HudRefs gets the EndScreen
// component, while UIManager gets the panel object that has to be activated to show it.
void BuildEndScreen(eng::Engine& engine, eng::Object& canvas, HudRefs& refs, const HudOptions& options) {
  auto& panel = art::FullNode(canvas, "EndScreen");
  auto& end = panel.AddComponent<EndScreen>();
  // Without a list from the level, the game's full list is used, so Next has scene names to work
  // from in either case.
  end.levelDatabase = options.levelDatabase ? options.levelDatabase : GameLevelDatabase();
  art::Shade(panel, "Shade", {0.20f, 0.16f, 0.36f, 0.92f});

  auto& card = art::Panel(panel, "Card",
                          {.size = {900, 1100},
                           .pos = {0, 40},
                           .fill = art::kCard,
                           .radius = 60,
                           .outline = art::kCardEdge,
                           .outlineWidth = 6});
  auto& mascot = art::EmojiImage(card, "Mascot", "🤔", 300, {0, 330});
  auto& brain = mascot.object().AddComponent<eng::Animator>(MascotController());
  refs.ui->brainCharacter = &brain;
  art::Label(card, "Title", {.text = "Brilliant!", .fontSize = 100, .size = {820, 130}, .pos = {0, 110}, .bold = true});
  auto& line = art::Label(card, "CompletedText",
                          {.text = "You have completed level",
                           .fontSize = 54,
                           .size = {820, 100},
                           .pos = {0, -20},
                           .color = art::kInkSoft});
  end.levelCompletedText = &line;
  auto& reward = art::Panel(card, "Reward", {.size = {300, 110}, .pos = {0, -160}, .fill = art::kPill, .radius = 55});
  reward.GetComponent<eng::Image>()->raycastTarget = false;
  art::EmojiImage(reward, "Coin", "🪙", 80, {-70, 0});
  end.coinsEarnedText = &art::Label(
      reward, "Amount", {.text = "+5", .fontSize = 60, .size = {140, 90}, .pos = {40, 0}, .color = art::kGold, .bold = true});
  end.coinsEarnedBadge = &reward;

  auto& next = art::MakeButton(card, "NextBtn", {560, 170}, {0, -370}, art::kGreen, "Next", "▶️", art::kCenter, 72);
  end.NextBtn = &next.object();
  next.onClick.AddListener([screen = eng::Handle<EndScreen>(&end)] {
    if (auto* s = screen.get()) s->NextBtnFunc();
  });
  refs.endScreen = &end;
  refs.ui->endScreen = &panel;
  panel.SetActive(false);
}

std::shared_ptr<eng::AnimatorController> PageTurnController() {
  auto c = std::make_shared<eng::AnimatorController>();
  // The page shows over everything, then swings away to the left like a turned page.
  eng::AnimationClip turn("Turn", 1.0f, false);
  // The page object starts inactive, and this key turns it on as the clip begins. The path must
  // match the child name "Page" given in BuildPageTurn. The empty paths in the other keys mean the
  // animated object itself, so the page's edge and corner move along with it.
  turn.ActiveKeys("Page", {{0, true}});
  // The sheet lies still for 0.15 s, covering the screen, then takes 0.8 s to swing out. An x of
  // -1700 carries it well past the 1080 reference width, so it ends out of view without being
  // switched off.
  turn.PositionKeys("", {{0, {0, 0, 0}}, {0.15f, {0, 0, 0}}, {0.95f, {-1700, 420, 0}}});
  turn.RotationZKeys("", {{0, 0}, {0.15f, 0}, {0.95f, 38}});
  turn.ScaleKeys("", {{0, {1, 1, 1}}, {0.15f, {1, 1, 1}}, {0.95f, {0.75f, 0.9f, 1}}});
  c->AddState("Turn", std::move(turn));
  return c;
}

void BuildPageTurn(eng::Object& canvas, HudRefs& refs, eng::Color paper) {
  auto& folding = art::FullNode(canvas, "PaperFolding");
  // The zero size is only a placeholder; Stretch on the next line makes the page fill its parent.
  // The page, edge and corner all ignore touches, so the turning sheet does not block the buttons
  // beneath it.
  auto& page = art::Panel(folding, "Page", {.size = {0, 0}, .fill = paper, .radius = 0});
  page.GetComponent<eng::RectTransform>()->Stretch();
  page.GetComponent<eng::Image>()->raycastTarget = false;
  // A folded corner and a shadow along the edge make it read as a sheet of paper.
  auto& edge =
      art::Panel(page, "Edge", {.size = {24, 0}, .fill = {0, 0, 0, 0.12f}, .radius = 0, .anchor = art::kRight});
  auto& edgeRt = *edge.GetComponent<eng::RectTransform>();
  // Anchored from bottom to top of the right side, so the zero height in sizeDelta means the full
  // height of the page, with a fixed width of 24.
  edgeRt.anchorMin = {1, 0};
  edgeRt.anchorMax = {1, 1};
  edgeRt.sizeDelta = {24, 0};
  edgeRt.SetAnchoredPosition({-12, 0});
  edge.GetComponent<eng::Image>()->raycastTarget = false;
  auto& corner = art::UiNode(page, "Corner", {220, 220}, {0, 0}, art::kTopRight);
  auto& cornerImg = corner.AddComponent<eng::Image>();
  cornerImg.sprite = eng::Sprite::MakePolygon({220, 220}, {{0, 1}, {1, 0}, {0, 0}}, {0.88f, 0.85f, 0.79f, 1},
                                              art::kCardEdge, 4, "page corner");
  cornerImg.raycastTarget = false;
  page.SetActive(false);
  auto& turn = folding.AddComponent<eng::Animator>(PageTurnController());
  // Kept disabled so that the turn does not play as soon as the scene is built. It starts when the
  // animator on paperFolding is enabled.
  turn.SetEnabled(false);
  refs.ui->paperFolding = &folding;
}

// Looks up "CoinIcon" under the top bar, so BuildTopBar has to run first; otherwise the flight is
// built with a null icon.
void BuildCoinFlight(eng::Engine& engine, eng::Object& canvas, HudRefs& refs) {
  // The flash sits where the counter icon is (same top-right offset).
  auto* icon = refs.topBar ? refs.topBar->FindChild("CoinIcon") : nullptr;
  auto& flight = BuildCoinFlightOn(engine, canvas, "CoinAnimator", icon, kCoinIconCentre, kCentredOnTopRight);
  refs.coinAnimator = &flight;
  refs.ui->coinAnimator = &flight.object();
}

void BuildConfetti(eng::Engine& engine, HudRefs& refs) {
  auto& o = engine.CreateObject("Confetti");
  // A world object, not part of the canvas. A view 10 units high centred on y 0 ends at 5, so 5.4
  // puts the emitter just above the top edge and the pieces fall into sight.
  o.transform().SetPosition({0, 5.4f, 0});
  auto& ps = o.AddComponent<eng::ParticleSystem>();
  ps.playOnAwake = false;
  ps.looping = false;
  ps.duration = 1;
  ps.rateOverTime = 0;
  // With a zero rate, these bursts are the sole source of pieces: 90 at once and 60 a quarter of a
  // second later. That makes 150 per play, so the limit of 300 leaves room for a second play while
  // the first is still falling.
  ps.bursts = {{0, 90}, {0.25f, 60}};
  ps.maxParticles = 300;
  ps.startLifetime = {2.5f, 3.5f};
  ps.startSpeed = {1.0f, 4.5f};
  ps.startSize = {0.1f, 0.2f};
  ps.startRotation = {0, 360};
  ps.angularVelocity = {-420, 420};
  ps.direction = {0, -1};
  ps.spreadAngle = 150;
  ps.emitterRadius = 2.6f;
  ps.gravity = 2.5f;
  ps.startColor = {1.0f, 0.33f, 0.55f, 1};
  ps.startColorAlt = {0.25f, 0.65f, 1.0f, 1};
  ps.sprite = eng::Sprite::MakeRect({40, 24}, eng::Color::White(), eng::Color::Clear(), 0, "confetti");
  ps.sortingLayer = art::kEffectsLayer;
  refs.ui->confettiParticles = &ps;
}

// The texts the level does not give itself come from the level list's block of the scene being built.
HudOptions WithLevelTexts(const eng::Engine& engine, HudOptions options) {
  // Question and hint are filled in separately, so a level may give one and take the other from
  // the list. If the active scene has no block there, the blank stays blank, and an empty question
  // hides its card.
  if (!options.question.empty() && !options.hint.empty()) return options;
  if (const auto* own = FindLevelText(engine.activeSceneName())) {
    if (options.question.empty()) options.question = own->question;
    if (options.hint.empty()) options.hint = own->hint;
  }
  return options;
}

}  // namespace

// Makes a new database on each call, with the scene names in the order LevelScenes() gives them.
LevelDatabaseRef GameLevelDatabase() {
  auto db = std::make_shared<LevelDatabase>();
  for (auto& entry : LevelScenes()) db->levelSceneNames.push_back(entry.name);
  return db;
}

HudRefs BuildHud(eng::Engine& engine, const HudOptions& given) {
  const HudOptions options = WithLevelTexts(engine, given);
  HudRefs refs;
  // HudRefs::Script, Clip, Once and Loop dereference this without a check, so it must be set
  // before the refs are handed to a level.
  refs.engine = &engine;
  refs.camera = &art::MakeCamera(engine, options.background);
  refs.sounds = &MakeSounds(engine, options);

  auto& canvas = art::MakeCanvas(engine, "HUD").object();
  refs.canvas = &canvas;
  auto& ui = canvas.AddComponent<UIManager>();
  // Has to be set before any builder below runs, since they write their parts straight into
  // refs.ui.
  refs.ui = &ui;
  ui.pageFlipClip = Clip(engine, "page_flip");
  ui.clappingClip = Clip(engine, "clapping");

  // Back to front: the level's UI, the question, the verdict, the bottom buttons, the end
  // screen, the page that turns over it, the top bar, the flying coins, the panels.
  refs.levelUi = &art::FullNode(canvas, "LevelUI");
  BuildQuestion(canvas, refs, options.question);
  BuildVerdict(engine, canvas, refs, options);
  BuildBottomBar(canvas, refs);
  BuildEndScreen(engine, canvas, refs, options);
  MakeRoomForLargeBanner(*refs.ui->endScreen);
  // The page takes the camera's background colour, so it looks like a sheet of the level's own
  // paper.
  BuildPageTurn(canvas, refs, options.background);
  BuildTopBar(canvas, refs);
  BuildCoinFlight(engine, canvas, refs);

  // The Skip button is built before the end screen because it lies further back on the canvas, so
  // the two can be joined only here.
  refs.skipLevel->endScreen = refs.endScreen;

  eng::Handle<UIManager> hud(&ui);
  BuildShopPanel(engine, canvas, refs);
  ui.Shop = refs.shopPanel;
  refs.settingPanel = &BuildSettingPanel(canvas, options.levelDatabase).object();
  ui.Setting = refs.settingPanel;
  BuildHintPanel(canvas, refs, options);
  BuildHintOfferPanel(canvas, refs);
  // Hint presses go to HintOffer and not straight to HintManager, so the offer gets the first say
  // when coins are short. The listener needs refs.hintOffer, so the offer panel must be built by
  // now.
  refs.hintButton->onClick.AddListener([offer = eng::Handle<HintOffer>(refs.hintOffer)] {
    if (auto* o = offer.get()) o->Press();
  });

  refs.shopButton->onClick.AddListener([hud] {
    if (auto* h = hud.get()) h->OpenShop();
  });
  refs.settingsButton->onClick.AddListener([hud] {
    if (auto* h = hud.get()) h->OpenSetting();
  });
  // These four go off when the level is completed, and DimWhenOff makes that visible. A level adds
  // buttons of its own to the same UIManager list.
  for (auto* b : {refs.hintButton, refs.skipButton, refs.shopButton, refs.settingsButton}) {
    ui.btnsToDisableOnCompletion.emplace_back(b);
    DimWhenOff(*b);
  }

  auto& escape = canvas.AddComponent<EscapeKey>();
  escape.openSettings = refs.settingsButton;
  // The close buttons are found by path, "Dialogue/" plus the name. If a panel or button is
  // renamed, the lookup comes back empty and the panel is silently left out of what Escape can
  // close, so keep these names in step with the panel builders.
  for (auto [panel, close] : {std::pair{refs.shopPanel, "ShopCloseBtn"}, std::pair{refs.settingPanel, "SettingCloseBtn"},
                              std::pair{refs.hintPanel, "HintCloseBtn"}})
    if (auto* t = panel->transform().Find("Dialogue/" + std::string(close)))
      if (auto* b = t->object().GetComponent<eng::Button>()) escape.Closes(*panel, *b);

  // Out of a notch's way: the top bar and the question under it.
  refs.topBar->AddComponent<SafeAreaAdjuster>();
  if (auto* card = canvas.FindChild("QuestionCard")) card->AddComponent<SafeAreaAdjuster>();
  refs.ui->endScreen->AddComponent<RatePromptMoment>();

  // Last, so it shows over every panel.
  refs.notice = &BuildNotice(canvas);
  // Joined late because the notice must be the last child of the canvas, while the offer panel is
  // built earlier.
  refs.hintOffer->notice = refs.notice;

  // The confetti lives outside the canvas and is ordered by its own sorting layer, so building it
  // after the notice does not put it in the notice's place as last child.
  BuildConfetti(engine, refs);
  return refs;
}

}  // namespace scenes
