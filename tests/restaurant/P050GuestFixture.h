#pragma once
// The restaurant page with its guests: every character's skeleton, the think bubble, the heart counter, the
// restaurant's dialogs and the order pop-up, and stand-in pages for the dishes, the closing time and the side
// pages.

#include <string>

#include "P050Fixture.h"
#include "app/LoadingFixture.h"
#include "app/trkit/TRModalDialog.h"
#include "characters/Model.h"
#include "state/GameSaveData.h"

namespace restauranttest {

/// Guests of the tests: people 1..7, pets 8..20.
constexpr int kPerson = 3;
constexpr int kPet = 9;

class P050GuestTest : public P050Test {
protected:
    P050GuestTest();

    /// The page in a running scene with taps open, as after the day entry.
    P050Probe* open();
    /// Seats the guest at the desk with an order in the game state, as a former visit left it.
    static void seatInState(int desk, int guestNo, int foodNo, BubbleType bubble = BUBBLE_ORDERED, int hearts = 0);
    /// Seconds of the pending arrival timer; -1 when none is pending.
    float arrivalDelay() const;
    /// A tap on the guest's bubble.
    void tapBubble(Model* guest) const;
    /// The picture the guest's bubble shows.
    static std::string bubbleIcon(Model* guest);
    /// The scene's guests of the number.
    int guestsInScene(int guestNo) const;
    /// Whether the guest's bubble opens within the seconds.
    bool bubbleOpensWithin(Model* guest, double seconds);
    /// The scene layout's heart sprite of an eaten guest, or null.
    GXSprite* guestHeart() const;
    /// The node of the name in the order pop-up; null while none is open.
    engine::Node* popUpNode(const std::string& name) const;
    /// The page's child dialog of the class, or null.
    template <typename Dialog>
    Dialog* pageDialog() const {
        for (engine::Node* child : page->getChildren())
            if (auto* dialog = dynamic_cast<Dialog*>(child); dialog && !dialog->getChildren().empty()) return dialog;
        return nullptr;
    }
    /// The standard dialog showing over the running scene, or null.
    TRModalDialog* sceneDialog() const;
    /// A tap on the named button of the dialog's layout.
    void tapDialogButton(engine::Node* dialog, const std::string& name);
    /// Leaves the number to the game's own page (a dish's first step): its stand-in is taken back.
    void leaveToGame(GameNumber number) { pages.restore(number); }
    /// Whether the stand-in page of the number was built.
    static bool pageBuilt(GameNumber number) { return loadingtest::g_pages[number].built > 0; }

    P050Probe* page = nullptr;
    GameSaveData* state = GameSaveData::getInstance();
    loadingtest::FakeRegistry pages;
};

}  // namespace restauranttest
