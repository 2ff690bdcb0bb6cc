#pragma once
// The restaurant entered the way a player arrives: the day entry runs, the guests' voices have known lengths
// and the eating effects and the daily-bonus dialog exist.

#include <string>
#include <vector>

#include "P050GuestFixture.h"

namespace restauranttest {

/// Seconds of every guest voice of the fixture.
constexpr double kVoiceSeconds = 0.5;

class P050DayTest : public P050GuestTest {
protected:
    P050DayTest();

    /// An entry on a day whose bonus was taken already (or a new day), on the first visit or a later one.
    void setDay(bool newDay, bool firstVisit) const;
    /// A dish of the game number finished for the guest seated at the desk, handed over as its stars dialog
    /// leaves it: offline with the stars as its hearts to pay, online with its hearts paid in the dialog.
    void dishBack(int desk, int guestNo, GameNumber dish, int stars, bool paidOnline = false) const;
    /// The page built and entered.
    P050Probe* arrive();
    /// Seconds until the heroine's idea loop first opens her bubble; -1 when it does not run.
    float heroineLoopDelay() const;
    /// Writes the sound files of the keys as tones of kVoiceSeconds.
    void writeVoices(const std::vector<std::string>& keys) const;
    /// How often a file of the key started.
    static int plays(const std::string& key);
    /// The stored heart count.
    static int hearts();
};

}  // namespace restauranttest
