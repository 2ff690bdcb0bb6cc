#pragma once
#include <functional>

#include "base/Geometry.h"
#include "framework/GXButton.h"

namespace engine {
class Label;
class Node;
class ProgressTimer;
}  // namespace engine
class GXLayer;

/// The level widget of every page: the stored level (1..100) and a bar of the experience towards the next
/// one. The one place where experience is added and levels rise; every change is stored at once. Main
/// thread only.
class Level : public GXButton {
public:
    /// Highest level.
    static constexpr int kMaxLevel = 100;

    /// An autoreleased widget, or null when its layout content is missing.
    static Level* create();

    /// Moves "level_layer" of the widget layout in, turns its "inside" sprite into the bar, fills the texts and
    /// brings level and experience in line; false, with a log line, when the layout or a node is missing.
    bool init() override;

    /// Sets and returns the experience needed to leave the stored level: 4, 8, 10 or 15 by level band.
    int updataSumExpCnt();
    /// Shows the experience on the bar and raises the level by one (experience back to 0, surplus dropped)
    /// when the experience reaches the need; returns the need.
    int updataProcess();
    /// Shows the stored level in the number label.
    void updataLevel();
    /// Stores the experience plus n, never below 0.
    void addExpCnt(int n);
    /// Adds n points at once (bar, number and need final before anything flies), then flies n icons from the
    /// node, plus the offset, into the widget; `done` runs after the last one. Nothing flies and `done` is
    /// not called when n is 0 or less.
    void addExp(engine::Node* from, const engine::Vec2& offset, int n, const std::function<void()>& done);

    /// Whether the last addExp raised the level.
    bool isLevelUp() const { return lastLevel_ < curLevel_; }
    /// Level before the last addExp; 1 before any.
    int getLastLevel() const { return lastLevel_; }
    /// Level after the last addExp; 1 before any.
    int getCurLevel() const { return curLevel_; }
    /// The experience the current level needs.
    int getNeedExp() const { return need_; }

private:
    /// The stored level, a corrupt one clamped to 1..100 and stored back.
    static int storedLevel();
    /// The stored experience, a negative one stored back as 0.
    static int storedExp();
    /// Replaces the layout sprite by a bar filling upwards from its bottom edge, in its place.
    bool makeProgressBar();

    GXLayer* levelLayer_ = nullptr;
    engine::ProgressTimer* progressBar_ = nullptr;
    engine::Label* numberLabel_ = nullptr;
    int need_ = 0;
    int lastLevel_ = 1;
    int curLevel_ = 1;
};
