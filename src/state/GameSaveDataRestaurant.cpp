/*
 * Tracks guests from the waiting places through the desks to the list of finished guests, all in
 * members and without touching the store. Waiting places and eating records are found by position,
 * whereas usable desks are searched by desk index because getFreeDesk shuffles their list. Both
 * ways of handing out a desk end in takeDesk, and setUseFreeDesk makes the desk usable again.
 */
#include <algorithm>

#include "state/GameSaveData.h"

namespace {

// A template so that const and non-const lists both work, giving a pointer of matching constness.
// The pointer refers into the list and must not be kept across a push or a shuffle.
template <typename Desks>
auto* findListedDesk(Desks& desks, int deskIndex) {
    auto found = std::find_if(desks.begin(), desks.end(),
                              [deskIndex](const DESK_INFO& desk) { return desk.getDeskIndex() == deskIndex; });
    return found == desks.end() ? nullptr : &*found;
}

}  // namespace

// ---- waiting places ----

int GameSaveData::setWaitingGuest(int guestNo) {
    // Fills from the highest place down, so place 0 is taken last; -1 means that no place is free.
    for (int place = kWaitingPlaceCount - 1; place >= 0; --place) {
        WAITING_INFO& waiting = WaitingGuests_[place];
        if (waiting.GuestNo != 0) continue;
        waiting.GuestNo = guestNo;
        waiting.WaitIndex = place;
        return place;
    }
    return -1;
}

int GameSaveData::clearWaitingGuest(int guestNo) {
    for (int place = kWaitingPlaceCount - 1; place >= 0; --place) {
        if (WaitingGuests_[place].GuestNo != guestNo) continue;
        // Only the guest number is reset. WaitIndex keeps its value until setWaitingGuest fills
        // the place again.
        WaitingGuests_[place].GuestNo = 0;
        return place;
    }
    return -1;
}

bool GameSaveData::isEmptyWaitPosition() const {
    return std::any_of(WaitingGuests_.begin(), WaitingGuests_.end(),
                       [](const WAITING_INFO& waiting) { return waiting.GuestNo <= 0; });
}

// getRandomWaitingGuest relies on this being the same test as in its own search.
bool GameSaveData::isHaveGuestInWaiting() const {
    return std::any_of(WaitingGuests_.begin(), WaitingGuests_.end(),
                       [](const WAITING_INFO& waiting) { return waiting.GuestNo > 0; });
}

// ---- desk records ----

const EATING_INFO& GameSaveData::eatingRecord(int desk) const {
    // Static, so the returned reference stays valid after the call for a desk number out of range.
    static const EATING_INFO kNobody;
    return desk >= 0 && desk < kDeskCount ? EatingGuests_[desk] : kNobody;
}

EATING_INFO* GameSaveData::writableEatingRecord(int desk) {
    return desk >= 0 && desk < kDeskCount ? &EatingGuests_[desk] : nullptr;
}

// Leaves HeartCnt as it was; setEatingHeartCnt sets it separately.
void GameSaveData::setEatingGuest(int desk, int guestNo, int foodNo, BubbleType bubble) {
    EATING_INFO* record = writableEatingRecord(desk);
    if (!record) return;
    record->GuestNo = guestNo;
    record->FoodNo = foodNo;
    record->Bubble = bubble;
}

void GameSaveData::setEatingGuestBubbleType(int desk, BubbleType bubble) {
    if (EATING_INFO* record = writableEatingRecord(desk)) record->Bubble = bubble;
}

void GameSaveData::setEatingHeartCnt(int desk, int hearts) {
    if (EATING_INFO* record = writableEatingRecord(desk)) record->HeartCnt = hearts;
}

// ---- usable desks ----

void GameSaveData::pushFreeDeskPosList(const DESK_INFO& desk) {
    // A desk index already listed keeps its old entry, including whether it can be used.
    if (!findListedDesk(FreeDeskList_, desk.getDeskIndex())) FreeDeskList_.push_back(desk);
}

void GameSaveData::setUseFreeDesk(int deskIndex, bool canUse) {
    if (DESK_INFO* desk = findListedDesk(FreeDeskList_, deskIndex)) desk->setIsCanUse(canUse);
}

DESK_INFO GameSaveData::getDeskInfoByIndex(int deskIndex) const {
    const DESK_INFO* desk = findListedDesk(FreeDeskList_, deskIndex);
    return desk ? *desk : DESK_INFO();
}

DESK_INFO GameSaveData::takeDesk(DESK_INFO* desk) {
    if (!desk) return DESK_INFO();
    // Marked before copying, so the returned desk also reads as not usable.
    desk->setIsCanUse(false);
    return *desk;
}

DESK_INFO GameSaveData::getClosedDesk(int lastDeskIndex) {
    if (lastDeskIndex < 0 || lastDeskIndex >= kDeskCount) return DESK_INFO();
    // The desks after the last one in circular order; the sixth step comes back to the last desk itself.
    for (int step = 1; step <= kDeskCount; ++step) {
        // With six desks and a last desk of 4, the order tried is 5, 0, 1, 2, 3, 4.
        const int deskIndex = (lastDeskIndex + step) % kDeskCount;
        auto usable = std::find_if(FreeDeskList_.begin(), FreeDeskList_.end(), [deskIndex](const DESK_INFO& desk) {
            return desk.getIsCanUse() && desk.getDeskIndex() == deskIndex;
        });
        if (usable != FreeDeskList_.end()) return takeDesk(&*usable);
    }
    return DESK_INFO();
}

// ---- finished guests ----

void GameSaveData::addCompleteGuestToList(COMPLETE_GUEST_TYPE type) {
    const auto sentAway = std::count(CompleteGuestList_.begin(), CompleteGuestList_.end(), COMPLETE_GUEST_LEAVE);
    // At most two guests sent away are listed. A third is dropped, while other types are still
    // appended.
    if (type == COMPLETE_GUEST_LEAVE && sentAway >= 2) return;
    CompleteGuestList_.push_back(type);
}
