// What every page shares: the sounds, the characters, and the shell's own files (particles, the loading
// screen, the page base's widgets and buttons, the standard dialogs).

#include <cctype>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Lettering.h"
#include "PlaceholderArt.h"
#include "app/Loading.h"
#include "app/PBase.h"
#include "app/trkit/TRSnapshotLayer.h"
#include "audio/SoundTemplate.h"
#include "characters/EatingAssets.h"
#include "characters/Model.h"
#include "config/AnimeTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "config/DressConfig.h"
#include "config/ModelConfig.h"
#include "config/ScrollCategoryConfig.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "ui/HVTipHelper.h"
#include "ui/ScrollBaseLayer.h"
#include "ui/StarProgressBar.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;
using testsupport::panel;

constexpr double kDesignWidth = 1363;
constexpr double kDesignHeight = 768;
/// Skins a skin-switching dress category offers.
constexpr int kDressSkins = 10;

struct Picture {
    const char* file;
    int width, height;
};

/// Seconds of a stand-in sound by its row's kind: voices long enough to be waited for, music to loop.
double secondsOf(const SoundTemplate& row) {
    if (row.type == "VO") return 1.0;
    if (row.type == "BGM") return 4.0;
    return 0.2;
}

}  // namespace

void writeSoundArt(const ArtWriter& art) {
    SoundTemplate::InitData();
    std::set<std::string> files;
    for (const auto& entry : ConfigDataTemplate<SoundTemplate>::getMapData()) {
        std::vector<std::string> paths;
        gxtext::splitAt(entry.second->files, ':', paths);
        for (const std::string& path : paths)
            if (!path.empty() && files.insert(path).second) art.sound(path, secondsOf(*entry.second));
    }
}

namespace {

/// Seconds of a stand-in character's animations: a second, and the eating's of the real art's order, so that a
/// served guest takes its time over the dish.
float secondsOf(const std::string& animation) {
    static const std::map<std::string, float> kEating = {
        {eating::kFirstBite, 1.0f},      {eating::kBite, 1.5f},      {eating::kLastBite, 1.0f},
        {eating::kFirstBiteHand, 1.0f},  {eating::kBiteHand, 1.5f},  {eating::kLastBiteHand, 1.0f},
        {eating::kTeaSip, 2.0f},         {eating::kTeaSipHand, 2.0f}, {eating::kSlushSip, 2.0f},
        {eating::kSlushSipHand, 2.0f},   {eating::kPetLookDown, 1.0f}, {eating::kPetBite, 1.5f}};
    const auto found = kEating.find(animation);
    return found == kEating.end() ? 1.0f : found->second;
}

/// What a character's skeleton plays: the animations every character is asked for, a person's or a pet's
/// eating, and those its rows name.
void addAnimations(std::set<std::string>& animations, const ModelConfig& row) {
    for (const char* name : {"aniIdle", "aniWalk", "aniSad", "aniTalk", "aniHappy"}) animations.insert(name);
    if (row.isPet) animations.insert(std::begin(eating::kPetAnimations), std::end(eating::kPetAnimations));
    else animations.insert(std::begin(eating::kPersonAnimations), std::end(eating::kPersonAnimations));
    for (const std::string* list :
         {&row.autoAnimations, &row.clickAnimations, &row.idleAnimation, &row.firstAnimation}) {
        std::vector<std::string> names;
        gxtext::splitAt(*list, '#', names);
        for (const std::string& name : names)
            if (!name.empty()) animations.insert(name);
    }
}

/// The pet tip of a dish's first page: three angels at the left, right and top, each carrying the think
/// bubble "air" and the picture "icon" that shows the guest's wish.
void writePetTip(const ArtWriter& art) {
    constexpr const char* kAngelSkeleton = "game/skeleton/common/pettips/angel";
    struct Angel {
        const char* name;
        double x, y;
    };
    constexpr Angel kAngels[] = {{"angelleft", 150, 400}, {"angelright", 1200, 380}, {"angelup", 680, 650}};
    LayoutObject root = panel("root").size(kDesignWidth, kDesignHeight);
    for (const Angel& angel : kAngels)
        root.child(LayoutObject("TRSpineObjectData", angel.name)
                       .file("JsonFile", std::string(kAngelSkeleton) + ".json")
                       .position(angel.x, angel.y)
                       .child(LayoutObject("TRSpineObjectData", "air")
                                  .file("JsonFile", std::string(Model::kBubbleSkeletonFile) + ".json")
                                  .position(0, 100))
                       .child(testsupport::sprite("icon").position(0, 130)));
    art.skeleton(kAngelSkeleton, {"aniIdle"}, 100, 120);
    art.layout("game/json/pettips.json", root);
}

}  // namespace

void writeCharacterArt(const ArtWriter& art) {
    ModelConfig::InitData();
    // Rows may share a skeleton (the guests wear skins of one), so each file gathers its rows first.
    struct Character {
        std::set<std::string> animations;
        std::vector<std::string> skins;
        engine::Size size;
    };
    std::map<std::string, Character> characters;
    // The closing-time talk has the speakers play animations of its own.
    AnimeTemplate::InitData();
    std::set<std::string> talkAnimations;
    for (const auto& entry : ConfigDataTemplate<AnimeTemplate>::getMapData())
        if (!entry.second->speakerAnimation.empty()) talkAnimations.insert(entry.second->speakerAnimation);
    for (const auto& entry : ConfigDataTemplate<ModelConfig>::getMapData()) {
        const ModelConfig& row = *entry.second;
        Character& character = characters[row.skeletonFile];
        addAnimations(character.animations, row);
        character.animations.insert(talkAnimations.begin(), talkAnimations.end());
        if (!row.skinName.empty()) character.skins.push_back(row.skinName);
        character.size = row.touchSize();
    }
    // Dress categories that switch skins ("<prefix><item>") name them on their character's skeleton.
    DressConfig::InitData();
    for (const auto& entry : ConfigDataTemplate<DressConfig>::getMapData()) {
        const DressConfig& part = *entry.second;
        const ModelConfig* row = ConfigDataTemplate<ModelConfig>::find(part.partId.substr(0, part.partId.find('_')));
        if (!row || part.skinPrefix.size() <= 2) continue;
        for (int item = 1; item <= kDressSkins; ++item)
            characters[row->skeletonFile].skins.push_back(part.skinPrefix + gxtext::padded(item, 2));
    }
    for (const auto& [file, character] : characters) {
        std::vector<Animation> animations;
        for (const std::string& name : character.animations) animations.emplace_back(name, secondsOf(name));
        art.skeleton(file, animations,
                     static_cast<int>(character.size.width * 0.6f), static_cast<int>(character.size.height * 0.6f),
                     character.skins);
    }
    art.skeleton(Model::kBubbleSkeletonFile, {{"aniStart", 0.3f}, "aniIdle", {"aniEnd", 0.3f}}, 120, 90);
    writePetTip(art);
    writeGuestNeedArt(art);
}

namespace {

void writeParticles(const ArtWriter& art) {
    for (const char* file : {"particles/magic.plist", "particles/magic002.plist", "particles/table.plist",
                             "particles/unlock.plist", "particles/unlockend.plist", "particles/wandwalk002.plist",
                             "particles/starRank001.plist", "particles/starEnd001.plist", "particles/icon.plist",
                             "particles/hint.plist", "particles/character.plist", "particles/bgchange.plist"})
        art.particle(file);
    for (int n = 1; n <= 6; ++n) art.particle(GXUtils::stringAddInt("particles/deco", n, 3) + ".plist");
}

/// The loading picture with its pet, the small overlay and the closing door.
void writeLoading(const ArtWriter& art) {
    art.skeleton("skeleton/loadingpet", {"animation"}, 200, 200);
    art.layout(Loading::kSceneLayoutFile,
               panel("root")
                   .size(kDesignWidth, kDesignHeight)
                   .child(centredSprite("loading_sign", "game/loading/loading_sign.png").position(681, 450))
                   .child(LayoutObject("TRSpineObjectData", "pet")
                              .file("JsonFile", "skeleton/loadingpet.json")
                              .position(kLoadingPetX, kLoadingPetY)),
               kLoadingAnimationFrames, 1.0, {{"animation", 0, kLoadingAnimationFrames}});
    art.layout(Loading::kOverlayLayoutFile,
               panel("root")
                   .size(kDesignWidth, kDesignHeight)
                   .child(centredSprite("mini", "game/loading/loadingmini.png").position(681, 384)),
               kOverlayAnimationFrames, 1.0, {{"animation", 0, kOverlayAnimationFrames}});
    art.skeleton(kDoorSkeleton, {{"aniClose", kDoorSeconds}, {"aniOpen", kDoorSeconds}}, 700, 500);
    art.layout(Loading::kDoorLayoutFile, panel("root")
                                             .size(kDesignWidth, kDesignHeight)
                                             .child(LayoutObject("TRSpineObjectData", "open")
                                                        .file("JsonFile", std::string(kDoorSkeleton) + ".json")
                                                        .position(681, 0)));
    art.picture("game/loading/loading_sign.png", 500, 160);
    art.picture("game/loading/loadingmini.png", 300, 120);
}

constexpr const char* kHeartCounterPicture = "game/02_main/heartcounter.png";
constexpr const char* kLevelStarPicture = "game/02_main/levelstar.png";

/// "sroll_double.json": the star bar, the level widget and the pickers' docked panels.
void writeWidgets(const ArtWriter& art) {
    LayoutObject bar = panel(StarProgressBar::kContentLayerName).size(60, 400);
    bar.child(centredSprite("progress_bar", "game/01_common/ui/progress_bar.png").position(30, 200));
    bar.child(centredSprite("progress_bar_s", "game/01_common/ui/progress_bar_s.png").position(30, 200));
    for (int i = 1; i <= StarProgressBar::kStarCount; ++i)
        bar.child(centredSprite("star00" + std::to_string(i), "game/01_common/ui/diybarStar.png")
                      .position(30, 100 + 120 * (i - 1)));
    LayoutObject root = panel("root").size(kDesignWidth, kDesignHeight);
    // The heart counter's number on a heart; the level's on a star, its progress bar beside it and its
    // caption below.
    root.child(bar)
        .child(panel("star_bar_layer")
                   .child(centredSprite("heart_symbol", kHeartCounterPicture))
                   .child(testsupport::text("star_lbl", "0").anchor(0.5, 0.5)))
        .child(panel("level_layer")
                   .child(centredSprite("star_symbol", kLevelStarPicture))
                   .child(centredSprite("inside", "game/02_main/inside.png").position(58, 0))
                   .child(testsupport::text("number_lbl", "0").anchor(0.5, 0.5))
                   .child(testsupport::text("level_lbl", "1").position(0, -52).anchor(0.5, 0.5)));
    // The single (kind 1) and two-level (kind 2) pickers dock at either edge.
    for (const std::string side : {"left", "right"}) {
        const bool right = side == "right";
        for (const std::string kind : {"1", "2"}) {
            LayoutObject picker = panel(side + "_uilayer_" + kind).size(300, 600);
            picker.anchor(right ? 1 : 0, 0.5).position(right ? kDesignWidth : 0, 384);
            picker.child(centredSprite(side + "_items_bg_" + kind, "game/01_common/ui/itemsbg.png").position(200, 300));
            picker.child(centredSprite(side + "_shrink_" + kind, "game/01_common/ui/shrink.png").position(150, 570));
            if (kind == "2")
                picker.child(centredSprite(side + "_cate_bg", "game/01_common/ui/catebg.png").position(60, 300));
            root.child(picker);
        }
    }
    art.layout(StarProgressBar::kLayoutFile, root);
    const Picture pictures[] = {
        {"game/01_common/ui/progress_bar_s.png", 20, 380},
        {"game/01_common/ui/diybarStar.png", 32, 32},
        {StarProgressBar::kSlotPicture, 32, 32},
        {"game/02_main/inside.png", 16, 64},
        {"game/01_common/ui/itemsbg.png", 160, 500},
        {"game/01_common/ui/catebg.png", 100, 500},
        {"game/01_common/ui/shrink.png", 40, 40},
        // The pickers' record backgrounds, one cell per category or item, plain and selected.
        {"game/01_common/ui/catebga.png", 80, 80},
        {"game/01_common/ui/catebga_l.png", 80, 80},
        {"game/01_common/ui/itemsbga.png", 100, 100},
        {"game/01_common/ui/itemsbga_l.png", 100, 100},
        {"game/02_main/heart.png", 48, 48},
        {"game/02_main/levelflyicon.png", 48, 48},
        {ScrollBaseLayer::kArrowOpenPicture, 40, 40},
        {ScrollBaseLayer::kArrowCollapsedPicture, 40, 40},
        {ScrollBaseLayer::kPriceBadgePicture, 32, 32},
        {ScrollBaseLayer::kLevelBadgePicture, 32, 32},
    };
    for (const Picture& picture : pictures) art.picture(picture.file, picture.width, picture.height);
    // The bar's frame is shown flipped on the right side: it carries no letters, the bar inside it does.
    art.picture("game/01_common/ui/progress_bar.png", 40, 400, "");
    art.symbolPicture(kHeartCounterPicture, 84, ArtWriter::Symbol::heart);
    art.symbolPicture(kLevelStarPicture, 90, ArtWriter::Symbol::star);
    art.buttonPicture(ScrollBaseLayer::kCloseButtonPicture, 60, 60);
    art.buttonPicture(ScrollCategoryConfig::kCancelIcon, 60, 60);
}

void writeButtons(const ArtWriter& art) {
    for (const char* file : {"button/back.png",
                             "button/camera.png",
                             "button/close.png",
                             "button/deco.png",
                             "button/forParents.png",
                             "button/home.png",
                             "button/menu.png",
                             "button/menu_opened.png",
                             "button/more.png",
                             "button/music_def_off.png",
                             "button/music_def_on.png",
                             "button/next.png",
                             "button/rate.png",
                             "button/snapshot/close.png",
                             "button/snapshot/contest.png",
                             "button/snapshot/email.png",
                             "button/snapshot/facebook.png",
                             "button/snapshot/photos.png",
                             "button/snapshot/contest_selected.png",
                             "button/snapshot/email_selected.png",
                             "button/snapshot/facebook_selected.png",
                             "button/snapshot/photos_selected.png",
                             "game/03_minigames/p004/paster.png",
                             "game/01_common/ui/cancel.png"})
        art.buttonPicture(file, 90, 90);
    // The main page's gift box of ten hearts for a video, shown while the network is there.
    art.buttonPicture("game/01_common/ui/giftbox.png", 100, 100, "GIFT BOX");
    art.particle("giftboxp.plist");
    const Picture pictures[] = {
        {"base/none.png", 4, 4},
        // The stamp on a dish's photo.
        {"appIcon.png", 96, 96},
        // The lock on a character's bubble, the snapshot viewer's backdrop and its flash.
        {"lock.png", 48, 48},
        {TRSnapshotLayer::kBackgroundFile, 1363, 768},
        {"snapshotEffect.png", 1363, 768},
        // The hints: finger, spotlight, arrow.
        {"game/01_common/ui/finger_001.png", 60, 80},
        {"game/01_common/teachMask.png", 200, 200},
        {"game/general/arrowSmall.png", 40, 40},
    };
    for (const Picture& picture : pictures) art.picture(picture.file, picture.width, picture.height);
    // The two-finger hand over a placed decoration.
    art.skeleton(HVTipHelper::kPinchSkeleton, {HVTipHelper::kPinchAnimation}, 120, 140);
}

/// A button of a dialog: its node name in the code, what it does in a parent's words and where it stands in
/// the dialog of 600 x 400.
struct DialogButton {
    const char* name;
    const char* label;
    double x, y;
};

/// A label of a dialog the code fills from the message table, and where it stands.
struct DialogText {
    const char* name;
    double x, y;
};

/// One dialog's layout: its file below "game/json/", the labels and buttons its code looks up, and the sprites
/// it fills with an item's picture; a timeline range when its code plays one.
struct DialogArt {
    const char* file;
    std::vector<DialogText> texts;
    std::vector<DialogButton> buttons;
    std::vector<const char*> sprites;
    const char* animation;
};

constexpr double kLeftButtonX = 180;
constexpr double kRightButtonX = 420;
constexpr double kButtonRowY = 70;
constexpr int kDialogButtonWidth = 170;
constexpr int kDialogButtonHeight = 80;
constexpr int kDialogAnimationFrames = 12;

/// The standard dialogs' "cancel" (no, close) and "sure" (yes, ok): the page base, the pickers and the games
/// answer "NO" and "YES" with them.
const std::vector<DialogArt>& dialogArts() {
    const DialogText title{"title003", 300, 310};
    const DialogText text{"text", 300, 230};
    static const std::vector<DialogArt> dialogs = {
        {"usestar", {title}, {{"cancel", "NO", kLeftButtonX, kButtonRowY}, {"sure", "YES", kRightButtonX, kButtonRowY}},
         {"icon", "icon02"}, nullptr},
        {"usestar02", {title}, {{"cancel", "NO", kLeftButtonX, kButtonRowY}, {"sure", "YES", kRightButtonX, kButtonRowY}},
         {"icon", "icon02"}, nullptr},
        {"nolevel", {title}, {{"cancel", "CLOSE", kLeftButtonX, kButtonRowY}, {"sure", "OK", kRightButtonX, kButtonRowY}},
         {"words"}, nullptr},
        {"dailytips", {title}, {{"cancel", "CLOSE", kLeftButtonX, kButtonRowY}, {"sure", "OK", kRightButtonX, kButtonRowY}},
         {}, nullptr},
        {"nostar", {text}, {{"cancel", "CLOSE", kLeftButtonX, kButtonRowY}, {"sure", "OK", kRightButtonX, kButtonRowY}},
         {}, nullptr},
        // With the network the no-hearts dialog offers hearts for a video.
        {"nostar02", {text},
         {{"cancel", "CLOSE", kLeftButtonX, kButtonRowY},
          {"sure", "OK", kRightButtonX, kButtonRowY},
          {"watchads", "WATCH VIDEO", 300, 160}},
         {}, "open"},
        // The restaurant's small dialogs: their yes and no buttons (the no-chair notice has only its no).
        {"leave", {text}, {{"cancel", "NO", kLeftButtonX, kButtonRowY}, {"cancel_0", "SEND AWAY", kRightButtonX, kButtonRowY}},
         {}, nullptr},
        {"nochair", {text}, {{"cancel", "OK", 300, kButtonRowY}}, {}, nullptr},
        {"nochair02", {text}, {{"no", "NO", kLeftButtonX, kButtonRowY}, {"yes", "YES", kRightButtonX, kButtonRowY}},
         {"pic"}, nullptr},
        // The page base's contest tip, heart video and info dialogs.
        {"showtips", {{"title", 300, 350}, {"title002", 300, 300}, {"word001", 300, 240}, {"gotitle", 420, 140}},
         {{"cancel", "CLOSE", kLeftButtonX, kButtonRowY}, {"go", "GO", kRightButtonX, kButtonRowY}}, {}, nullptr},
        {"watchads", {},
         {{"cancel", "CLOSE", kLeftButtonX, kButtonRowY},
          {"watchads", "WATCH VIDEO", kRightButtonX, kButtonRowY},
          {"box_f", "10 HEARTS", 300, 250}},
         {}, "hearts"},
        {"infoDialog02", {},
         {{"close", "CLOSE", 500, 340},
          {"like_us", "LIKE US", 300, 270},
          {"contact_us", "CONTACT US", 300, 170},
          {"rate_us", "RATE US", 300, 70}},
         {}, nullptr},
    };
    return dialogs;
}

/// The picture of the buttons with this label: one per label, so the same words share a file.
std::string dialogButtonPicture(const std::string& label) {
    std::string name;
    for (char c : label) name += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "game/01_common/ui/dialog_" + name + ".png";
}

/// The dialog's layout: the panel without a label of its own (the texts stand on it), the texts, the item
/// sprites and the buttons; the info dialog's entries each carry their label "text" beneath them.
void writeDialog(const ArtWriter& art, const DialogArt& dialog) {
    LayoutObject root = panel("dialog").size(600, 400);
    root.child(centredSprite("bg", "game/01_common/ui/dialog_bg.png").position(300, 200));
    for (const DialogText& text : dialog.texts)
        root.child(testsupport::text(text.name, "?").position(text.x, text.y).anchor(0.5, 0.5));
    for (const char* sprite : dialog.sprites) root.child(centredSprite(sprite).position(300, 230));
    const bool entriesWithTexts = std::string(dialog.file) == "infoDialog02";
    for (const DialogButton& button : dialog.buttons) {
        LayoutObject node = centredSprite(button.name, dialogButtonPicture(button.label)).position(button.x, button.y);
        if (entriesWithTexts && std::string(button.name) != "close")
            node.child(testsupport::text("text", "").position(kDialogButtonWidth + 10, kDialogButtonHeight / 2).anchor(0, 0.5));
        root.child(node);
        art.buttonPicture(dialogButtonPicture(button.label), kDialogButtonWidth, kDialogButtonHeight, button.label);
    }
    if (entriesWithTexts) root.child(panel("text_limited").size(200, 60));
    const std::string file = std::string("game/json/") + dialog.file + ".json";
    if (dialog.animation)
        art.layout(file, root, kDialogAnimationFrames, 1.0, {{dialog.animation, 0, kDialogAnimationFrames}});
    else
        art.layout(file, root);
}

/// The pickers' reward for a mini-game: the games' icons, one shown, and its close and play buttons.
void writeMiniGameRewardDialog(const ArtWriter& art) {
    LayoutObject root = panel("dialog").size(600, 400);
    root.child(centredSprite("bg", "game/01_common/ui/dialog_bg.png").position(300, 200));
    LayoutObject icons = panel("games_icon").position(300, 240);
    for (int game = GAME_DRESS_UP_ROOM; game <= GAME_FRUIT_SLUSH; ++game) {
        const std::string name = GXUtils::stringAddInt("p", game, 3) + "_icon";
        icons.child(centredSprite(name, "game/01_common/ui/" + name + ".png"));
        art.picture("game/01_common/ui/" + name + ".png", 140, 140, "game " + std::to_string(game));
    }
    root.child(icons);
    for (const DialogButton& button : {DialogButton{"cancel", "CLOSE", kLeftButtonX, kButtonRowY},
                                       DialogButton{"sure", "PLAY", kRightButtonX, kButtonRowY}}) {
        root.child(centredSprite(button.name, dialogButtonPicture(button.label)).position(button.x, button.y));
        art.buttonPicture(dialogButtonPicture(button.label), kDialogButtonWidth, kDialogButtonHeight, button.label);
    }
    art.layout(ScrollBaseLayer::kRewardDialogLayout, root);
}

/// The food photo of a finished dish: the photo's area, its close button, the actions with their captions and
/// the stamp with its designs.
void writeFoodPhoto(const ArtWriter& art) {
    const std::string folder = "game/01_common/ui/photo_";
    LayoutObject root = panel("photo").size(800, 600);
    root.child(panel("pic").size(600, 420).position(100, 140))
        .child(centredSprite("close", folder + "close.png").position(760, 560));
    const char* actions[] = {"show", "share", "gamealbum"};
    for (int i = 0; i < 3; ++i)
        root.child(centredSprite(actions[i], folder + actions[i] + ".png")
                       .position(250 + 150 * i, 70)
                       .child(testsupport::text("word00" + std::to_string(i + 1), "?").position(60, 30).anchor(0.5, 0.5)));
    root.child(skeletonAt("spine_stamp", "game/skeleton/common/stamp", 620, 220));
    art.layout(PBase::kFoodPhotoLayoutFile, root);
    art.buttonPicture(folder + "close.png", 70, 70);
    for (const char* action : actions) art.buttonPicture(folder + action + ".png", 120, 60);
    art.picture("game/01_common/ui/album.png", 80, 80);
    std::vector<std::string> designs;
    for (int n = 1; n <= 6; ++n) designs.push_back("skin0" + std::to_string(n));
    art.skeleton("game/skeleton/common/stamp", {"animation"}, 120, 120, designs, {"stamp"});
}

void writeDialogs(const ArtWriter& art) {
    for (const DialogArt& dialog : dialogArts()) writeDialog(art, dialog);
    writeMiniGameRewardDialog(art);
    art.picture("game/01_common/ui/dialog_bg.png", 600, 400, "");
    LayoutObject stars = panel("stars").size(600, 400);
    for (int n = 1; n <= 3; ++n) {
        LayoutObject layer = panel("star_layer_" + std::to_string(n));
        for (int k = 1; k <= n; ++k)
            layer.child(
                centredSprite("star" + std::to_string(n) + "_" + std::to_string(k), "game/01_common/ui/diybarStar.png")
                    .position(150 + 100 * k, 200));
        stars.child(layer);
    }
    // The double-hearts button the page shows while the stars can be paid.
    stars.child(centredSprite("double", "game/01_common/ui/stars_double.png").position(300, 80));
    art.buttonPicture("game/01_common/ui/stars_double.png", 160, 70, "DOUBLE HEARTS");
    art.layout(PBase::kStarsLayoutFile, stars);
    writeFoodPhoto(art);
}

/// The font the stand-ins show their texts in: the one the dependencies install.
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
/// Digits of the score font, drawn at this scale of the 5 x 7 letters, one cell each.
constexpr int kDigitScale = 3;
constexpr int kDigitCell = 6 * kDigitScale;
constexpr const char* kDigits = "0123456789+-";

/// The game's TrueType fonts as links to the system's font, and the score's bitmap font of digits.
void writeFonts(const ArtWriter& art) {
    for (const char* font : {"fonts/PoetsenOne-Regular.ttf", "fonts/SquareAntiquaBold.ttf", "fonts/system.ttf"})
        art.link(font, kSystemFont);
    const int count = static_cast<int>(std::strlen(kDigits));
    testsupport::Pixels page = testsupport::Pixels::filled(kDigitCell * count, kDigitCell + 4, 0, 0, 0, 0);
    std::string fnt = "info face=\"textnum\" size=" + std::to_string(kDigitCell) +
                      "\ncommon lineHeight=" + std::to_string(kDigitCell + 4) + " base=" + std::to_string(kDigitCell) +
                      " scaleW=" + std::to_string(page.width) + " scaleH=" + std::to_string(page.height) +
                      " pages=1\npage id=0 file=\"textnum.png\"\nchars count=" + std::to_string(count) + "\n";
    for (int i = 0; i < count; ++i) {
        testsupport::Pixels cell = testsupport::Pixels::filled(kDigitCell, kDigitCell + 4, 0, 0, 0, 0);
        drawLabel(cell, std::string(1, kDigits[i]), 255, 255, 255);
        for (int y = 0; y < cell.height; ++y)
            for (int x = 0; x < cell.width; ++x) {
                const uint8_t* from = &cell.rgba[(static_cast<size_t>(y) * cell.width + x) * 4];
                page.set(i * kDigitCell + x, y, from[0], from[1], from[2], from[3]);
            }
        fnt += "char id=" + std::to_string(static_cast<int>(kDigits[i])) + " x=" + std::to_string(i * kDigitCell) +
               " y=0 width=" + std::to_string(kDigitCell) + " height=" + std::to_string(kDigitCell + 4) +
               " xoffset=0 yoffset=0 xadvance=" + std::to_string(kDigitCell) + " page=0\n";
    }
    art.file("fonts/textnum.png", testsupport::encodePng(page));
    art.file("fonts/textnum.fnt", fnt);
}

}  // namespace

void writeShellArt(const ArtWriter& art) {
    writeFonts(art);
    writeParticles(art);
    writeLoading(art);
    writeWidgets(art);
    writeButtons(art);
    writeDialogs(art);
}

}  // namespace placeholderart
