#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/PBase.h"

namespace engine {
class Node;
}  // namespace engine
class DecorationLayer;
class GameTech;
class GXSkeletonAnimation;
class GXSprite;
class MaskTeach;
class ScrollLayer;

/// The photo album (game number 4): a book of three pages with four photo frames each, showing the photos
/// the page base filed into the twelve album slots (slot = 4 x page + frame) and, while their files are
/// missing, two sample pictures in slots 0 and 1. New photos sparkle when their page is shown. Each page has
/// its own sticker layer, filled from a picker, of which only the page on display takes touches. A visit:
/// the tutorial overlay on the first visit of a run, the book opens, page 1 shows, the tabs turn pages.
/// Main thread only.
class P004 : public PBase {
public:
    /// Book pages and frames per page.
    static constexpr int kPageCount = 3;
    static constexpr int kFramesPerPage = 4;
    /// Stickers the three pages hold together, and each page.
    static constexpr int kMaxStickers = 200;
    static constexpr const char* kLayoutFile = "game/json/p004_album.json";

    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of the book's nodes is missing.
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the preloader (the registry does not use it).
    static void asyncLoadSceneResource();
    /// Starts the particle turn of added stickers afresh, as in a new process.
    static void resetForTesting();

    /// 4.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, the layout, the tutorial overlay, the book, the frames and the stickers;
    /// false (logged) when the layout or a node of the book is missing.
    bool init() override;
    /// The page base's entry, then the tutorial 1.5 s later and after it the book opening.
    void onEnterTransitionDidFinish() override;
    /// Once the book is open: hides the button and opens the picker with its drag hint; the first time in a
    /// run also ends the lesson and brings the camera button in.
    void onPasterButtonClick(engine::Node* node, GXTouchEvent* event) override;
    /// The base's, then the picker is hidden.
    void onSnapshotBefore() override;
    /// The base's only.
    void onSnapshotAfter() override;
    /// The base's, then the picker is shown again.
    void onSnapshotClosed() override;

    /// Fills the frames from the album slots and wires frames and tabs; false (logged) for a missing node.
    bool initPhoto();
    /// The sticker picker and the three sticker layers restored from their files.
    void initPasterScroll();
    /// The tutorial overlay's bubble and voice, then done; done at once without an overlay.
    void showGameTech(const std::function<void()>& done);
    /// Shows the page (0..2): the first page at once, later ones with the page turn; nothing while taps are
    /// off, for the page on display or one outside 0..2.
    void clickLabel(int page);
    /// Adds the sticker of the picker item to the page on display: at random for a tap, at the drop point
    /// of the item's dragged copy when it lies in the page's sticker area. Nothing when no page is shown or
    /// the album is full.
    void photoFrameOperate(GXSprite* pickerItem);
    /// Whether the slot holds a photo not yet seen in the album.
    bool isNewGetImgage(int slot) const;

    // ---- state ----

    /// The page on display, -1 before the book has opened.
    int getCurPage() const { return curPage; }
    /// Whether taps on tabs, photos and the sticker button count.
    bool isCanTouch() const { return canTouch; }
    GameTech* getGameTech() const { return gameTech; }
    GXSkeletonAnimation* getBookOpenSkeleton() const { return bookOpenSkeleton; }
    GXLayer* getBookLayer() const { return bookLayer; }
    /// The book page layer, or null outside 0..2.
    GXLayer* getBookPage(int page) const;
    /// The page turn skeleton of the page, or null.
    GXSkeletonAnimation* getPageTurnSkeleton(int page) const;
    /// The frame (0..3) of the page, or null.
    GXSprite* getPhotoFrame(int page, int frame) const;
    /// The tab of the page, or null.
    GXSprite* getPageTab(int page) const;
    /// The sticker layer of the page, or null.
    DecorationLayer* getPasterLayer(int page) const;
    ScrollLayer* getPasterScroll() const { return pasterScroll; }
    MaskTeach* getMaskTeach() const { return maskTeach; }
    /// The pinch hint shown after a sticker was added, or null.
    GXSkeletonAnimation* getPinchTip() const { return pinchTip; }
    /// Picks counted towards the next voice remark.
    int getPasterCount() const { return pasterCount; }

private:
    /// Loads the slot's photo, or its sample picture, into the frame, or hides it; then scales it to the box.
    void initPhotoFrame(GXSprite* frame, int slot, const std::string& temporaryFolder);
    /// Hides the book's skeletons and finds the book.
    bool initBook();
    /// The book's opening animation, then onBookOpened.
    void openBook();
    /// The book has opened: page 1, the sticker button and, on the first visit of a run, the lesson.
    void onBookOpened();
    /// The turn away from `curPage` is over: the chosen page comes in.
    void endPageTurn(int page);
    /// Enables and fades in the page, makes it current and lets taps count again 0.25 s later.
    void showPage(int page);
    /// Sparkles the page's visible frames with new photos and marks them seen.
    void sparkleNewPhotos(int page, bool withSound);
    /// Moves the page's tab out by 20 points or back to its place in 0.2 s.
    void moveTab(int page, bool chosen);
    /// Makes the page transparent and untouchable with everything on it.
    void restPage(int page);
    /// Plays the animation once and runs `then` after its length on the skeleton; at once without skeleton.
    static void playOnceThen(GXSkeletonAnimation* skeleton, const char* animation, const std::function<void()>& then);
    /// Whether the frame shows its slot's sample picture.
    static bool showsSample(GXSprite* frame);

    GameTech* gameTech = nullptr;
    std::vector<GXSkeletonAnimation*> pageTurnSkeletons;
    GXSkeletonAnimation* bookOpenSkeleton = nullptr;
    GXLayer* bookLayer = nullptr;
    std::vector<engine::Node*> stickerAreas;
    std::vector<GXLayer*> bookPages;
    std::array<std::vector<GXSprite*>, kPageCount> pagePhotos;
    std::vector<GXSprite*> pageTabs;
    int curPage = -1;
    ScrollLayer* pasterScroll = nullptr;
    std::array<DecorationLayer*, kPageCount> pasterLayers{};
    MaskTeach* maskTeach = nullptr;
    bool canTouch = false;
    int pasterCount = 0;
    GXSkeletonAnimation* pinchTip = nullptr;

    /// The next of the six sticker particles, shared by every visit of the run.
    static int s_stickerParticleTurn;
};
