/*
 * Deals out guests, pets, dishes and desks in random order. The first three come from shuffled
 * member lists: a draw uses up one entry, and a list with nothing left to give is refilled first.
 * A desk is instead marked unusable through takeDesk until setUseFreeDesk frees it. Picking a
 * waiting guest changes no state.
 */
#include <algorithm>
#include <numeric>

#include "state/GameSaveData.h"
#include "state/GameUtils.h"

namespace {

constexpr int kFirstGuest = 1;
constexpr int kLastGuest = 20;
constexpr int kFirstPet = 8;
constexpr int kLastPet = 20;
constexpr int kDishCount = 8;

std::vector<int> numbersFromTo(int first, int last) {
    std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

}  // namespace

int GameSaveData::getNextWaitGuestIndex() {
    auto next = std::find_if(WaitGuestQueue_.begin(), WaitGuestQueue_.end(), [](int guest) { return guest > 0; });
    if (next == WaitGuestQueue_.end()) {
        // A new queue leaves out every guest present, so nobody comes twice; with at most nine present it
        // still holds eleven.
        std::vector<int> candidates = numbersFromTo(kFirstGuest, kLastGuest);
        auto present = [this](int guest) {
            return std::any_of(WaitingGuests_.begin(), WaitingGuests_.end(),
                               [guest](const WAITING_INFO& waiting) { return waiting.GuestNo == guest; }) ||
                   std::any_of(EatingGuests_.begin(), EatingGuests_.end(),
                               [guest](const EATING_INFO& eating) { return eating.GuestNo == guest; });
        };
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(), present), candidates.end());
        GameUtils::MakeRandomVector(candidates);
        WaitGuestQueue_ = std::move(candidates);
        next = WaitGuestQueue_.begin();
    }
    const int guest = *next;
    *next = 0;
    return guest;
}

int GameSaveData::getLoadingPetIndex() {
    // All thirteen pets, 8 to 20, come once before the bag is refilled.
    if (PetBag_.empty()) PetBag_ = numbersFromTo(kFirstPet, kLastPet);
    GameUtils::MakeRandomVector(PetBag_);
    const int pet = PetBag_.front();
    PetBag_.erase(PetBag_.begin());
    return pet;
}

int GameSaveData::getFoodIndex() {
    const int last = LastFoodIndex_;
    auto pick = std::find_if(FoodBag_.begin(), FoodBag_.end(), [last](int food) { return food > 0 && food != last; });
    if (pick == FoodBag_.end()) {
        FoodBag_ = numbersFromTo(1, kDishCount);
        // Keeps a dish from coming twice in a row across a refill: with 5 drawn last, an order
        // starting with 5 is shuffled again. The loop can end because only one of the eight
        // numbers equals the last.
        do {
            GameUtils::MakeRandomVector(FoodBag_);
        } while (FoodBag_.front() == last);
        pick = FoodBag_.begin();
    }
    const int food = *pick;
    *pick = 0;
    LastFoodIndex_ = food;
    return food;
}

// True while the number is still undrawn in the current bag, because getFoodIndex overwrites a
// drawn one with 0.
bool GameSaveData::isHadThisFood(int foodNo) const {
    return std::find(FoodBag_.begin(), FoodBag_.end(), foodNo) != FoodBag_.end();
}

DESK_INFO GameSaveData::getFreeDesk() {
    // Reorders the member list itself, so a desk must be looked up by its index, not by its
    // position.
    GameUtils::MakeRandomVector(FreeDeskList_);
    auto usable = std::find_if(FreeDeskList_.begin(), FreeDeskList_.end(),
                               [](const DESK_INFO& desk) { return desk.getIsCanUse(); });
    return takeDesk(usable == FreeDeskList_.end() ? nullptr : &*usable);
}

WAITING_INFO GameSaveData::getRandomWaitingGuest() const {
    // Guarantees that the search below finds a guest; otherwise it would dereference the end
    // iterator.
    if (!isHaveGuestInWaiting()) return WAITING_INFO();
    // Shuffles a copy, because setWaitingGuest ties a guest to a place by position.
    std::vector<WAITING_INFO> places(WaitingGuests_.begin(), WaitingGuests_.end());
    GameUtils::MakeRandomVector(places);
    return *std::find_if(places.begin(), places.end(), [](const WAITING_INFO& place) { return place.GuestNo > 0; });
}
