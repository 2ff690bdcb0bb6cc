#pragma once
// The writers of the stand-in art: pictures that name their files, layouts, skeletons, particles and sounds,
// all below one folder.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/LayoutWriter.h"

namespace placeholderart {

/// A sprite of the picture (none when empty) centred on its position, as the editor places pictures.
testsupport::LayoutObject centredSprite(const std::string& name, const std::string& picture = "");
/// A side page's tutorial panel of the design's size: the heroine's place "mirra" at x, low and smaller so that
/// her think bubble stays on the screen, holding the bubble's icon "mirraIcon" of the picture, mirrored because
/// the bubble mirrors its icons (the guests' orders are given a scale of -1.5 by 1.5).
testsupport::LayoutObject tutorialPanel(const std::string& name, double x, const std::string& icon);
/// A skeleton object of the skeleton file "<base>.json" at the place.
testsupport::LayoutObject skeletonAt(const std::string& name, const std::string& base, double x, double y);

/// A skeleton animation of a stand-in and its length.
struct Animation {
    Animation(const char* animationName) : name(animationName) {}
    Animation(std::string animationName, float length = 1.0f) : name(std::move(animationName)), seconds(length) {}
    std::string name;
    float seconds = 1.0f;
};

/// What a skeleton stand-in shows beyond its size: the role written on its body (none when empty), and whether
/// its figure lies centred on its root, as a thing on a board or plate, rather than standing on it as a character.
struct SkeletonLook {
    std::string label;
    bool centred = false;
};

/// A page's colour.
struct Rgb {
    uint8_t r, g, b;
};

/// A full-window panel of a pale shade of the colour, the first child of a page's layout: the page's own
/// background, so that its pictures do not stand on black.
testsupport::LayoutObject pageBackground(Rgb colour);
/// The same of the size, for a page wider than the window.
testsupport::LayoutObject pageBackground(Rgb colour, double width, double height);
/// The root panel of a cooking step's layout, of the design's size, standing on its page background.
testsupport::LayoutObject stepRoot(Rgb colour);

/// Writes the stand-ins of one page (or of the shell) below an output folder, in the page's colour. Every
/// file written in a run is remembered, so that what a layout refers to and nobody wrote gets a default.
class ArtWriter {
public:
    /// `folder` ends with '/'; `written` is shared by all writers of one run.
    ArtWriter(std::string folder, Rgb colour, std::shared_ptr<std::set<std::string>> written);

    const std::string& folder() const { return folder_; }
    Rgb colour() const { return colour_; }

    /// The bytes as the file below the folder (folders made); a later write replaces an earlier one.
    void file(const std::string& path, const std::string& bytes) const;
    /// A flat rectangle in the page's colour with a darker edge and the role its file's name tells
    /// (`roleLabelOf`) written on it, fitted inside.
    void picture(const std::string& path, int width, int height) const;
    /// The same with the label given (none when empty): for a picture whose name does not tell its role, or a
    /// background whose label other pictures and texts would cover.
    void picture(const std::string& path, int width, int height, const std::string& label) const;
    /// A step's full-window background: the pale shade of the page's background without edge or label, so
    /// that the pictures in the page's colour stand out on it.
    void backgroundPicture(const std::string& path, int width, int height) const;
    /// A board, tray or plate that others stand on: the lighter shade of the page's colour with a darker edge
    /// and no label, so that what lies on it in the page's colour (cut pieces too) stands out.
    void surfacePicture(const std::string& path, int width, int height) const;
    /// A button: a rounded, lighter shape with a thick dark frame and its file's role written inside the frame.
    void buttonPicture(const std::string& path, int width, int height) const;
    /// The same with the label given: what the button does, in a parent's words ("YES", "SEND AWAY").
    void buttonPicture(const std::string& path, int width, int height, const std::string& label) const;
    /// A symbol filling the picture on a clear ground, in its own colour with a darker edge and no label: the
    /// HUD's heart of the heart counter and star of the level widget, whose numbers stand on them.
    enum class Symbol { heart, star };
    void symbolPicture(const std::string& path, int side, Symbol symbol) const;
    /// The layout, then a default for each picture, skeleton and particle file it names that no one wrote
    /// before (pictures 80 x 80, skeletons with the animation "animation").
    void layout(const std::string& path, const testsupport::LayoutObject& root) const;
    /// The layout with a timeline: `duration` frames at `speed`, the named ranges {name, start, end}, tracks.
    void layout(const std::string& path, const testsupport::LayoutObject& root, int duration, double speed,
                const std::vector<std::tuple<std::string, int, int>>& ranges,
                const std::vector<std::string>& tracks = {}) const;
    /// A character-like skeleton "<base>.json" / ".atlas" / ".png": a body and a head of the size standing on
    /// its root, swaying through every animation, the bone "zui" at its mouth; the skins show the same. The
    /// look's label is written on the body below the head, as a picture carries its role.
    void skeleton(const std::string& base, const std::vector<Animation>& animations, int width = 160, int height = 240,
                  const std::vector<std::string>& skins = {}, const SkeletonLook& look = {}) const;
    /// A particle property list of a few soft dots of the page's colour, its picture beside it.
    void particle(const std::string& path) const;
    /// A symbolic link at the path to a file outside the folder (fonts installed with the system).
    void link(const std::string& path, const std::string& target) const;
    /// A quiet tone of the seconds, as a WAV whatever the extension.
    void sound(const std::string& path, double seconds) const;
    /// Whether the file was written in this run.
    bool wasWritten(const std::string& path) const { return written_->count(path) > 0; }

private:
    void fillReferences(const std::string& json) const;

    std::string folder_;
    Rgb colour_;
    std::shared_ptr<std::set<std::string>> written_;
};

}  // namespace placeholderart
