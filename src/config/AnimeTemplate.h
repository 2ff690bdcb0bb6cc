#pragma once
#include <string>

#include "config/ConfigDataTemplate.h"

/// One line of a closing-time talk scene; rows keyed "plan<scene 1..9>_<line 1..3>".
struct AnimeTemplate {
    std::string lineId;
    /// Short tag of the speaker's asset; informational only.
    std::string speakerTag;
    /// Sound key of the line's voice ("Overnight:001".."Overnight:027").
    std::string soundKey;
    /// Decimal character number of the speaker; "-1" means a pet chosen by the page.
    std::string speakerNo;
    /// Skeleton animation the speaker plays with the line.
    std::string speakerAnimation;
    /// Transcript of the voice; not displayed.
    std::string lineText;
    /// Seconds before the next line when the voice fails to start.
    float lineSeconds = 0.0f;
    /// Thought-bubble icon path without ".png".
    std::string bubbleIcon;

    /// The row's table key.
    const std::string& key() const { return lineId; }
    /// Builds the 27 lines for the current language name, Chinese or the shared other set.
    static void InitData();
};
