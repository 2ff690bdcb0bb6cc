#pragma once
#include <functional>

#include "base/Ref.h"

/// The framework's scheduling object: delayed calls, sound fades and the delivery of Java answers run on the
/// engine's scheduler with the one `GXUtils::utilsTimer` as target. Engine thread only.
class GXUtilsTimer : public engine::Ref {
public:
    /// Schedules the function to run once, `seconds` from now, with that tick's elapsed time, under a key
    /// ("_utilsTimer" and a counter) no other call shares, so no delayed call replaces another.
    void execute(float seconds, const std::function<void(float)>& function);
    /// `execute` on the utility timer, made first when there is none.
    static void delayExecute(float seconds, const std::function<void(float)>& function);

    /// Schedules `onTimer` for the next scheduler tick; starting again before it runs leaves one run.
    void start();
    /// Hands the pending Java answer to the stored callback (which stays stored). The answer is taken out
    /// first, so the callback may make a new request, even one answered at once, and that answer waits for
    /// the next tick.
    void onTimer(float elapsed);
};
