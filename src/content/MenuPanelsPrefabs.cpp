/*
 * Builds the menu's pop-up panels, from the daily reward to the save notice. Each public function
 * only pairs a name with a build function, which makes the tree when it is given a root object.
 * Each build function dims the root, puts a frame on it and fills the frame with texts, pictures
 * and buttons placed by the constants at the top. The numbers in the comments above the build
 * functions follow the order of creation, so moving or inserting a call renumbers what comes after
 * it. Many texts start empty, and the functions attach no click actions themselves.
 */
#include "MenuPanelsPrefabs.hpp"

#include <string>

#include "content/Anchors.hpp"
#include "content/PanelPrefabKit.hpp"
#include "content/UiFactory.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace hh {

namespace {

using Kit = PanelPrefabKit;

// Middle of the bottom edge, so a positive y goes up into the frame.
constexpr Vec2 kBottomAnchor{0.5f, 0.0f};
constexpr float kButtonH = Kit::kButtonHeight;
constexpr float kButtonRowY = 72.0f;  // from the frame's bottom
constexpr Vec2 kTitlePlate{440.0f, 84.0f};

// --- Daily reward ---
constexpr Vec2 kDayFrame{820.0f, 370.0f};
constexpr Vec2 kDayBlock{240.0f, 200.0f};
// Distance between block centres. Blocks 240 wide leave gaps of 20, and the three span 760 of the
// frame's 820, with 30 left at each side.
constexpr float kDayBlockX = 260.0f;
constexpr float kDayBlockY = 150.0f;
constexpr Vec2 kDayLabelAt{0.0f, -26.0f};
constexpr Vec2 kDayLabelSize{220.0f, 40.0f};
constexpr Vec2 kChestAt{0.0f, 4.0f};
constexpr Vec2 kChestSize{120.0f, 96.0f};
constexpr Vec2 kAmountAt{0.0f, 28.0f};
constexpr Vec2 kAmountSize{210.0f, 40.0f};
constexpr float kDayFont = 32.0f;
// Captions only, indexed from 0 by the loop in BuildRegularPlay, which needs one for each of its
// three days.
constexpr const char* kDayAmounts[] = {"500", "1000", "1500"};

// --- Rating ---
constexpr Vec2 kRateFrame{600.0f, 450.0f};
constexpr Vec2 kRateStarsPlate{360.0f, 84.0f};
constexpr Vec2 kRateStar{54.0f, 54.0f};
// Five stars reach from -151 to 151 (two steps of 62 plus half a star), inside the plate's 180 to
// each side.
constexpr float kRateStarStep = 62.0f;
constexpr Vec2 kRateInfoAt{0.0f, 10.0f};
constexpr Vec2 kRateInfoSize{520.0f, 170.0f};
constexpr Vec2 kRateButton{160.0f, kButtonH};
// Shares of the frame's width: at 600 the centres are 114, 300 and 486, so the 160-wide buttons
// stand 26 apart and 34 from the frame's sides.
constexpr float kRateButtonAnchors[] = {0.19f, 0.5f, 0.81f};

// --- Consent question ---
constexpr Vec2 kEEAFrame{760.0f, 480.0f};
constexpr Vec2 kQuestionAt{0.0f, -80.0f};
constexpr Vec2 kQuestionSize{660.0f, 110.0f};
constexpr float kQuestionFont = 44.0f;
// The question fills 25 to 135 below the frame's top and this text 145 to 285, so a taller box for
// either soon closes the gap of 10.
constexpr Vec2 kEEAInfoAt{0.0f, -215.0f};
constexpr Vec2 kEEAInfoSize{660.0f, 140.0f};
constexpr Vec2 kAnswerButton{240.0f, kButtonH};
// Half the distance between the two answers. At 240 wide their inner edges are at -30 and 30, a
// gap of 60.
constexpr float kAnswerX = 150.0f;

// --- Advertising choice ---
constexpr Vec2 kAdsFrame{900.0f, 660.0f};
constexpr float kInfoWidth = 800.0f;
// Measured down from the frame's top, the three texts fill 106 to 170, 178 to 282 and 288 to 392.
// The gaps are only 8 and 6, so growing one box means moving those below it.
constexpr Vec2 kInfo1At{0.0f, -138.0f};
constexpr Vec2 kInfo1Size{kInfoWidth, 64.0f};
constexpr Vec2 kInfo2At{0.0f, -230.0f};
constexpr Vec2 kInfo3At{0.0f, -340.0f};
constexpr Vec2 kInfoSize{kInfoWidth, 104.0f};
constexpr float kInfoFont = 26.0f;
constexpr Vec2 kChoiceButton{400.0f, kButtonH};
// Two 400-wide buttons at -210 and 210 leave 20 between them and 40 to each side of the 900 frame.
constexpr float kChoiceX = 210.0f;
// The two rows are 104 apart, so the shared button height has to stay below that or they overlap.
constexpr float kChoiceUpperY = 170.0f;
constexpr float kChoiceLowerY = 66.0f;

// --- More gold ---
constexpr Vec2 kMoreGoldFrame{560.0f, 480.0f};
// Narrower than the other panels' plates, so that the close cross in the
// corner of this narrow frame stands clear of it.
constexpr Vec2 kMoreGoldTitlePlate{340.0f, 84.0f};
// Shares of the frame's width: 0.27 and 0.73 of 560 put the centres at 151.2 and 408.8. The
// 230-wide tiles are then 27.6 apart.
constexpr Vec2 kTileAnchors[] = {{0.27f, 0.5f}, {0.73f, 0.5f}};
constexpr Vec2 kTileAt{0.0f, -34.0f};
constexpr Vec2 kTile{230.0f, 270.0f};
// From the tile's top, the icon fills 15 to 125, the status 128 to 172 and the caption 192 to 256
// of its 270. The caption is measured from the bottom edge, so a change in the tile's height moves
// it but not the other two.
constexpr Vec2 kTileIconAt{0.0f, -70.0f};
constexpr Vec2 kTileIcon{110.0f, 110.0f};
constexpr Vec2 kTileStatusAt{0.0f, -150.0f};
constexpr Vec2 kTileStatusSize{210.0f, 44.0f};
constexpr Vec2 kTileCaptionAt{0.0f, 46.0f};
constexpr Vec2 kTileCaptionSize{210.0f, 64.0f};
constexpr float kTileFont = 34.0f;

// --- Exit ---
constexpr Vec2 kExitFrame{760.0f, 540.0f};
constexpr Vec2 kOtherGameAt{0.0f, 14.0f};
constexpr Vec2 kOtherGameSize{680.0f, 240.0f};
// Measured from the tile's left edge, while the texts are measured from its right. In a tile 680
// wide the picture fills 20 to 220 and the texts 260 to 670.
constexpr Vec2 kOtherPictureAt{120.0f, 0.0f};
constexpr Vec2 kOtherPicture{200.0f, 200.0f};
constexpr Vec2 kCheckAlsoAt{-215.0f, 44.0f};
constexpr Vec2 kCheckAlsoSize{410.0f, 100.0f};
constexpr Vec2 kOtherTitleAt{-215.0f, -62.0f};
constexpr Vec2 kOtherTitleSize{410.0f, 56.0f};

// --- About, translation help, notice ---
constexpr Vec2 kAboutFrame{700.0f, 460.0f};
constexpr Vec2 kAboutPictureAt{0.0f, 10.0f};
constexpr Vec2 kAboutPicture{200.0f, 200.0f};
constexpr Vec2 kAboutLineAt{0.0f, 70.0f};
constexpr Vec2 kAboutLineSize{600.0f, 60.0f};
constexpr Vec2 kHelpFrame{820.0f, 380.0f};
// Only y is used; each flag's x comes from its place in the row.
constexpr Vec2 kHelpFlagsAt{0.0f, 30.0f};
constexpr Vec2 kHelpFlag{54.0f, 36.0f};
constexpr float kHelpFlagStep = 62.0f;
constexpr Vec2 kHelpLineAt{0.0f, 84.0f};
constexpr Vec2 kHelpLineSize{720.0f, 110.0f};
constexpr Vec2 kNoticeFrame{720.0f, 380.0f};
// Above the frame's middle, to leave room for the button: the text fills 145 to 315 from the
// bottom of the 380 frame.
constexpr Vec2 kNoticeLineAt{0.0f, 40.0f};
constexpr Vec2 kNoticeLineSize{620.0f, 170.0f};
constexpr Vec2 kNoticeButton{240.0f, kButtonH};

// File names without folder or ending, in their order from left to right. BuildTranslationHelp
// reads exactly twelve, so a change in the list needs its loop count and centring changed too.
constexpr const char* kFlagFiles[] = {"english", "polish", "italian", "dutch",  "spanish", "french",
                                      "russian", "czech",  "german",  "bangla", "slovak",  "portuguese"};

}  // namespace

// The build functions keep nothing between calls, so what a panel holds depends only on the
// constants here and the kit.
Prefab MenuPanelsPrefabs::RegularPlayPanel() { return {"RegularPlayPanel", &BuildRegularPlay}; }
Prefab MenuPanelsPrefabs::RatePanel() { return {"RatePanel", &BuildRate}; }
Prefab MenuPanelsPrefabs::EEAAreaPanel() { return {"EEAAreaPanel", &BuildEEAArea}; }
Prefab MenuPanelsPrefabs::SelectAdsPanel() { return {"SelectAdsPanel", &BuildSelectAds}; }
Prefab MenuPanelsPrefabs::MoreGoldPanel() { return {"MoreGoldPanel", &BuildMoreGold}; }
Prefab MenuPanelsPrefabs::ExitPanel() { return {"ExitPanel", &BuildExit}; }
Prefab MenuPanelsPrefabs::AboutPanel() { return {"AboutPanel", &BuildAbout}; }
Prefab MenuPanelsPrefabs::TranslationHelpPanel() { return {"TranslationHelpPanel", &BuildTranslationHelp}; }
Prefab MenuPanelsPrefabs::SaveNoticePanel() { return {"SaveNoticePanel", &BuildSaveNotice}; }

// Rects: 0 dim, 1 frame, 2 header, 3 title, then per day a block (4, 8, 12)
// holding its day name, chest and amount. Texts: 0 title, then per day its
// name (1, 3, 5) and amount. Buttons 0..2: the days.
void MenuPanelsPrefabs::BuildRegularPlay(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "RegularPlayFrame", kDayFrame);
  Kit::Header(frame, kTitlePlate);
  for (int d = 0; d < 3; ++d) {
    const std::string day = std::to_string(d + 1);
    // d - 1 centres the row: the blocks stand at -260, 0 and 260.
    Button& block = Kit::WideButton(frame, "Day" + day + "Button", kBottomAnchor,
                                    {kDayBlockX * (d - 1), kDayBlockY}, kDayBlock);
    // The wide button's own label becomes the day's name, hung from the top.
    RectTransform& name = Kit::LabelOf(block).rectTransform();
    // With the label anchored to a single point, the position and size set next are a plain offset
    // and a real size rather than insets from the button's edges.
    name.SetAnchor(Anchors::kTop);
    name.anchoredPosition = kDayLabelAt;
    name.sizeDelta = kDayLabelSize;
    Kit::Fit(Kit::LabelOf(block), kDayFont, Kit::kButtonMinFont, false);
    // The picture's name takes the day counted from 1 (reward_day1 to reward_day3), while the
    // amount below is looked up by d, counted from 0.
    UiFactory::Picture(block.gameObject(), "Chest", "menu/reward_day" + day + ".svg", Anchors::kCentre, kChestAt,
                       kChestSize);
    Text& amount = UiFactory::Label(block.gameObject(), "Amount", kDayAmounts[d], kDayFont, kBottomAnchor, kAmountAt,
                                    kAmountSize);
    amount.wrap = false;
  }
}

// Rects: 0 dim, 1 frame, 2 star plate, 3..7 its stars, 8 the question, then
// the buttons never (9), later (11) and ok (13) with their labels.
void MenuPanelsPrefabs::BuildRate(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "RateFrame", kRateFrame);
  // This plate takes the place of the header other panels have, and carries stars instead of a
  // title.
  Image& plate = Kit::Plate(frame, "Header", "ui/header.svg", Anchors::kTop, Kit::kHeaderAt, kRateStarsPlate);
  // The stars share one name, so only their order tells them apart.
  for (int s = 0; s < 5; ++s)
    UiFactory::Picture(plate.gameObject(), "Star", "menu/star_small.svg", Anchors::kCentre,
                       {kRateStarStep * (s - 2), 0.0f}, kRateStar);
  // The question widens with the frame where a language makes the frame wider.
  RectTransform& info = Kit::Body(frame, "RateInfo", Anchors::kCentre, kRateInfoAt, kRateInfoSize, Kit::kBodyFont)
                            .rectTransform();
  info.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
  // Between anchors at the frame's two sides the width is a difference: 520 - 600 = -80, so the
  // text is 520 wide now and 620 in a frame of 700. The height is a plain 170, as both anchors
  // have the same y.
  info.sizeDelta = {kRateInfoSize.x - kRateFrame.x, kRateInfoSize.y};
  const char* names[] = {"RateNeverButton", "RateLaterButton", "RateOkButton"};
  // The x offset is 0 and the anchor alone places each button, so the three spread out with a
  // wider frame: at 700 their centres are 133, 350 and 567.
  for (int b = 0; b < 3; ++b)
    Kit::WideButton(frame, names[b], {kRateButtonAnchors[b], 0.0f}, {0.0f, kButtonRowY}, kRateButton);
}

// Texts: 0 question, 1 info, 2 yes, 3 no. Buttons: 0 yes, 1 no.
void MenuPanelsPrefabs::BuildEEAArea(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "EEAAreaFrame", kEEAFrame);
  Text& question = UiFactory::Label(frame, "Question", "", kQuestionFont, Anchors::kTop, kQuestionAt, kQuestionSize);
  Kit::Fit(question, kQuestionFont, Kit::kBodyMinFont, true);
  // Has to stay between the question and the buttons, whose labels are counted as texts 2 and 3.
  Kit::Body(frame, "Info", Anchors::kTop, kEEAInfoAt, kEEAInfoSize, Kit::kBodyFont);
  Kit::WideButton(frame, "EEAYesButton", kBottomAnchor, {-kAnswerX, kButtonRowY}, kAnswerButton);
  Kit::WideButton(frame, "EEANoButton", kBottomAnchor, {kAnswerX, kButtonRowY}, kAnswerButton);
}

// Texts: 0 title, 1..3 the three explanations, 4..7 the buttons' labels.
// Buttons: 0 personalised, 1 non-personalised, 2 none, 3 more info, 4 close.
void MenuPanelsPrefabs::BuildSelectAds(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "SelectAdsFrame", kAdsFrame);
  Kit::Header(frame, kTitlePlate);
  Kit::Body(frame, "AdsInfo1", Anchors::kTop, kInfo1At, kInfo1Size, kInfoFont);
  Kit::Body(frame, "AdsInfo2", Anchors::kTop, kInfo2At, kInfoSize, kInfoFont);
  Kit::Body(frame, "AdsInfo3", Anchors::kTop, kInfo3At, kInfoSize, kInfoFont);
  // The four choices are made row by row, left to right, which gives buttons 0 to 3; the cross
  // comes last and is 4.
  Kit::WideButton(frame, "PersonalizedAdsButton", kBottomAnchor, {-kChoiceX, kChoiceUpperY}, kChoiceButton);
  Kit::WideButton(frame, "NonPersonalizedAdsButton", kBottomAnchor, {kChoiceX, kChoiceUpperY}, kChoiceButton);
  Kit::WideButton(frame, "NoAdsButton", kBottomAnchor, {-kChoiceX, kChoiceLowerY}, kChoiceButton);
  Kit::WideButton(frame, "AdsMoreInfoButton", kBottomAnchor, {kChoiceX, kChoiceLowerY}, kChoiceButton);
  Kit::CloseCross(frame);
}

// Images: 0 dim, 1 frame, 2 header, 3 the watch tile, 4 its icon, 5 the like
// tile, 6 its icon, 7 and 8 the close cross. Texts: 0 title, then per tile its
// status (1, 3) and caption (2, 4). Buttons: 0 watch, 1 like, 2 close.
void MenuPanelsPrefabs::BuildMoreGold(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "MoreGoldFrame", kMoreGoldFrame);
  Kit::Header(frame, kMoreGoldTitlePlate);
  // These three lists and kTileAnchors are read with the same index, so a change of order has to
  // be made in all four.
  const char* names[] = {"WatchAdsButton", "LikeButton"};
  const char* icons[] = {"menu/video.svg", "menu/like.svg"};
  const char* amounts[] = {"+1000", "+5000"};
  for (int t = 0; t < 2; ++t) {
    GameObject& tile = UiFactory::Element(frame, names[t], kTileAnchors[t], kTileAt, kTile);
    Image* face = tile.AddComponent<Image>();
    face->sprite = Sprite{"ui/button.svg", {240.0f, 96.0f}};
    // Sliced with a border of 30, so the corners keep their shape when art of 240 by 96 is
    // stretched to a tile of 230 by 270.
    face->type = Image::Type::Sliced;
    face->border = 30.0f;
    Button* button = tile.AddComponent<Button>();
    button->targetGraphic = face;
    button->pressedScale = 0.95f;
    UiFactory::Picture(tile, "Icon", icons[t], Anchors::kTop, kTileIconAt, kTileIcon);
    // Status comes before caption in each tile, which makes them texts 1 and 2 for watching and 3
    // and 4 for liking.
    Text& status = UiFactory::Label(tile, "Status", amounts[t], kTileFont, Anchors::kTop, kTileStatusAt, kTileStatusSize);
    Kit::Fit(status, kTileFont, Kit::kButtonMinFont, false);
    Text& caption = UiFactory::Label(tile, "Caption", "", kTileFont, kBottomAnchor, kTileCaptionAt, kTileCaptionSize);
    Kit::Fit(caption, kTileFont, Kit::kButtonMinFont, true);
  }
  Kit::CloseCross(frame);
}

// Images: 0 dim, 1 frame, 2 header, 3 yes, 4 no, 5 the other game's tile, 6
// its picture. Texts: 0 title, 1 yes, 2 no, 3 "check also", 4 the game's
// title. Buttons: 0 yes, 1 no, 2 the other game.
void MenuPanelsPrefabs::BuildExit(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "ExitFrame", kExitFrame);
  Kit::Header(frame, kTitlePlate);
  Kit::WideButton(frame, "ExitYesButton", kBottomAnchor, {-kAnswerX, kButtonRowY}, kAnswerButton);
  Kit::WideButton(frame, "ExitNoButton", kBottomAnchor, {kAnswerX, kButtonRowY}, kAnswerButton);

  // Made after the two answers, though it stands above them, so that yes and no stay buttons 0 and
  // 1.
  GameObject& tile = UiFactory::Element(frame, "OtherGameButton", Anchors::kCentre, kOtherGameAt, kOtherGameSize);
  Image* face = tile.AddComponent<Image>();
  // The face has no sprite of its own, just white at 0.35 opacity, and still serves as the graphic
  // the button acts on.
  face->color = Color{1.0f, 1.0f, 1.0f, 0.35f};
  Button* button = tile.AddComponent<Button>();
  button->targetGraphic = face;
  button->pressedScale = 0.97f;
  UiFactory::Picture(tile, "OtherGamePicture", "", Anchors::kMiddleLeft, kOtherPictureAt, kOtherPicture);
  Kit::Body(tile, "CheckAlso", Anchors::kMiddleRight, kCheckAlsoAt, kCheckAlsoSize, Kit::kBodyFont);
  Text& title = UiFactory::Label(tile, "OtherGameTitle", "", Kit::kButtonFont, Anchors::kMiddleRight, kOtherTitleAt,
                                 kOtherTitleSize);
  Kit::Fit(title, Kit::kButtonFont, Kit::kButtonMinFont, false);
}

// Button 0 closes it; the rest is the game's name and where it lives.
void MenuPanelsPrefabs::BuildAbout(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "AboutFrame", kAboutFrame);
  Kit::CloseCross(frame);
  // Header returns its title text, so the words can be set at once; the panels that ignore the
  // result leave their title as the kit made it.
  Kit::Header(frame, kTitlePlate).text = "Helihaul";
  UiFactory::Picture(frame, "AboutBadge", "menu/about.svg", Anchors::kCentre, kAboutPictureAt, kAboutPicture);
  Kit::Body(frame, "AboutLine", kBottomAnchor, kAboutLineAt, kAboutLineSize, Kit::kBodyFont).text =
      "helihaul.example";
}

// Button 0 closes it. Its words are for translators, who read English.
void MenuPanelsPrefabs::BuildTranslationHelp(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "TranslationHelpFrame", kHelpFrame);
  Kit::CloseCross(frame);
  Kit::Header(frame, kTitlePlate).text = "Translations";
  // Twelve is even, so the row's middle falls between the sixth and seventh flags, hence 5.5. The
  // centres run from -341 to 341 and the outer edges reach 368, inside the frame's 410.
  for (int f = 0; f < 12; ++f)
    UiFactory::Picture(frame, "Flag", std::string("flags/") + kFlagFiles[f] + ".svg", Anchors::kCentre,
                       {kHelpFlagStep * (f - 5.5f), kHelpFlagsAt.y}, kHelpFlag);
  Kit::Body(frame, "HelpLine", kBottomAnchor, kHelpLineAt, kHelpLineSize, Kit::kBodyFont).text =
      "Found a clumsy word, or would you like the game in your language? Write to us at "
      "translate@helihaul.example";
}

// Texts: 0 the notice, 1 the button's label. Button 0 closes it.
void MenuPanelsPrefabs::BuildSaveNotice(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "SaveNoticeFrame", kNoticeFrame);
  // Created without words and ahead of the button, so that it is text 0 and the button's label
  // text 1.
  Kit::Body(frame, "NoticeLine", Anchors::kCentre, kNoticeLineAt, kNoticeLineSize, Kit::kBodyFont);
  Kit::WideButton(frame, "NoticeOkButton", kBottomAnchor, {0.0f, kButtonRowY}, kNoticeButton);
}

}  // namespace hh
