#pragma once
#include "characters/BubbleType.h"

class GXSkeletonAnimation;

/// One desk of the restaurant, copied by value into and out of the game state. The default is the empty
/// desk (index -1, usable, no nodes) that every search returns when it finds no desk.
class DESK_INFO {
public:
    /// Desk number 0..5; -1 for the empty desk.
    virtual int getDeskIndex() const { return DeskIndex; }
    /// Desk number 0..5; -1 for the empty desk.
    virtual void setDeskIndex(int index) { DeskIndex = index; }
    /// True while the desk is free to seat a guest.
    virtual bool getIsCanUse() const { return IsCanUse; }
    /// True while the desk is free to seat a guest.
    virtual void setIsCanUse(bool canUse) { IsCanUse = canUse; }
    /// The desk's guest place in the restaurant's layout; not owned, valid while that page lives.
    virtual GXSkeletonAnimation* getDeskPosition() const { return DeskPosition; }
    /// The desk's guest place in the restaurant's layout; not owned, valid while that page lives.
    virtual void setDeskPosition(GXSkeletonAnimation* node) { DeskPosition = node; }
    /// The desk's pet place in the restaurant's layout; not owned, valid while that page lives.
    virtual GXSkeletonAnimation* getPetDeskPosition() const { return PetDeskPosition; }
    /// The desk's pet place in the restaurant's layout; not owned, valid while that page lives.
    virtual void setPetDeskPosition(GXSkeletonAnimation* node) { PetDeskPosition = node; }

private:
    int DeskIndex = -1;
    bool IsCanUse = true;
    GXSkeletonAnimation* DeskPosition = nullptr;
    GXSkeletonAnimation* PetDeskPosition = nullptr;
};

/// One of the three waiting places.
struct WAITING_INFO {
    /// Character number of the guest waiting there; 0 while the place is free.
    int GuestNo = 0;
    /// 0..2 once a guest has been placed there; -1 before.
    int WaitIndex = -1;
};

/// The guest of one desk; the default is a desk without a guest.
struct EATING_INFO {
    /// Character number of the seated guest; 0 for nobody.
    int GuestNo = 0;
    /// The guest's order 1..8; 0 for none.
    int FoodNo = 0;
    /// BUBBLE_ORDERED, BUBBLE_ATE or BUBBLE_DONE.
    BubbleType Bubble = BUBBLE_ORDERED;
    /// Hearts the guest pays when its heart is collected.
    int HeartCnt = 0;
};

/// How a guest of the day finished.
enum COMPLETE_GUEST_TYPE : int {
    COMPLETE_GUEST_LEAVE = 0,
    COMPLETE_GUEST_SERVED = 1,
};
