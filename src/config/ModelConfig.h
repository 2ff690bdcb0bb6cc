#pragma once
#include <string>

#include "base/Geometry.h"
#include "config/ConfigDataTemplate.h"

/// One skeleton character: files, animations, bubble and heart places, touch size; keyed by the
/// character's name ("mirra", "fguest_a", "fox", "fguest_a_w", ...).
struct ModelConfig {
    std::string modelName;
    bool isPet = false;
    /// Portrait picture; informational only.
    std::string portraitFile;
    /// Skeleton files without extension, loaded at scale 1.0.
    std::string skeletonFile;
    /// Skin set at creation; empty keeps the default skin.
    std::string skinName;
    /// Animation the character returns to after others.
    std::string idleAnimation;
    /// Looping animation on track 0 from creation, when longer than two characters.
    std::string firstAnimation;
    /// Point text: x and y scale of the thought bubble.
    std::string bubbleScale;
    /// Point text: place of the heart node; empty reads as the origin.
    std::string heartPos;
    /// Point text: place of the thought bubble.
    std::string bubblePos;
    /// Point text; informational only.
    std::string spotPos;
    /// Seconds the bubble stays open each time; 100 or more keeps it open.
    float bubbleStaySeconds = 0.0f;
    /// Seconds between the bubble closing and opening again.
    float bubblePauseSeconds = 0.0f;
    /// "#"-joined animations played by themselves while idle.
    std::string autoAnimations;
    /// "#"-joined animations played in turn when tapped.
    std::string clickAnimations;
    /// "x,y,width,height"; only width and height are read.
    std::string touchRect;

    /// Content size of a character without a readable touch rectangle.
    static constexpr engine::Size kDefaultTouchSize{300.0f, 600.0f};

    /// The row's table key.
    const std::string& key() const { return modelName; }
    /// Builds the 28 characters, the same in every language.
    static void InitData();

    /// Width and height of `touchRect` when it has exactly four comma-separated parts, else
    /// `kDefaultTouchSize`.
    engine::Size touchSize() const;
};
