#pragma once
#include <string>

#include "base/Geometry.h"
#include "framework/GXBase.h"
#include "ui/TRModalDialogEx.h"

namespace engine {
class Node;
class Texture2D;
}  // namespace engine
class GXLayerJson;
class GXSkeletonAnimation;
class GXSprite;

/// The photo dialog: a photo stretched over the "pic" layer of a layout file, a "close" button (3104) that
/// brings the banner back and closes with kind 4, the "show" (115), "share" (104) and "gamealbum" (20171027)
/// buttons reporting to one click callback, and an optional "spine_stamp" skeleton stamped on with one of six
/// random designs. Shown with kind 4 and dimming, silent (the animated dialog's sounds stay off). Main thread
/// only.
class SnapshotLayerJsonEx : public TRModalDialogEx {
public:
    /// The kind the dialog is shown and closed with.
    static constexpr int kAnimationKind = 4;
    /// Tags of the action buttons.
    static constexpr int kTagShow = 115;
    static constexpr int kTagShare = 104;
    static constexpr int kTagGameAlbum = 20171027;

    /// A dialog of the layout around the texture, added to the parent (the running scene for null) at the
    /// z-order and shown; null (logged) when `init` fails or there is nowhere to add it.
    static SnapshotLayerJsonEx* snapShow(const std::string& layoutFile, engine::Texture2D* texture,
                                         engine::Node* parent, int zOrder);
    /// The same with the image file as the new last screenshot.
    static SnapshotLayerJsonEx* snapShow(const std::string& layoutFile, const std::string& imageFile,
                                         engine::Node* parent, int zOrder);

    /// Builds the layout and the picture on the texture; false when the layout cannot be built, has no "pic"
    /// layer, or the texture is null or of size 0.
    virtual bool init(const std::string& layoutFile, engine::Texture2D* texture);
    using TRModalDialogEx::init;

    /// Stores the callback and wires "show", "share" and "gamealbum" to it; "show" is hidden on the store
    /// set by the build.
    void setOnButtonClick(const GXTouchCallback& callback);
    /// Sets the text of the layout's label of that name; nothing when there is none.
    void setButtonLabelString(const std::string& labelName, const std::string& text);
    /// Shows the stamp with a random design "skin01".."skin06" and plays "animation" once; nothing without a
    /// stamp.
    void showStampAni();

    /// The layout.
    GXLayerJson* getLayerJson() const { return layout_; }
    /// The photo.
    GXSprite* getPictureSprite() const { return picture_; }
    /// The photo's x and y scale.
    engine::Size getImageScale() const;
    /// The photo's world lower-left corner plus half its bounding box: its centre when its parents are
    /// unscaled.
    engine::Vec2 getImagePos() const;

protected:
    SnapshotLayerJsonEx() = default;

private:
    /// Gives the button its click, press opacity, tag and (when it has children) a touch area that also
    /// covers its first child.
    void wireButton(GXBase* button, int tag) const;

    GXLayerJson* layout_ = nullptr;
    GXSprite* picture_ = nullptr;
    GXTouchCallback onButtonClick_;
    GXSkeletonAnimation* stamp_ = nullptr;
};
