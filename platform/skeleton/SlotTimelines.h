#pragma once
// Timelines of one slot: the attachment it shows, its colour, and the deform of a vertex attachment.

#include "skeleton/CurveTimeline.h"

#include <string>
#include <vector>

namespace engine {

class VertexAttachment;

/// Switches the slot's attachment at each key; an empty name shows nothing.
class AttachmentTimeline : public Timeline {
public:
    AttachmentTimeline(int frameCount, int slotIndex);
    void setFrame(int frame, float time, const std::string& attachmentName);
    int getSlotIndex() const { return slotIndex_; }
    float getDuration() const override;
    /// Sets the attachment whatever `alpha` is: a picture cannot be half shown.
    void apply(Skeleton& skeleton, float time, float alpha) const override;

private:
    int slotIndex_;
    std::vector<float> times_;
    std::vector<std::string> names_;
};

/// The slot's colour (red, green, blue, alpha in 0..1), interpolated between keys.
class ColorTimeline : public CurveTimeline {
public:
    ColorTimeline(int frameCount, int slotIndex);
    void setFrame(int frame, float time, float r, float g, float b, float a);
    int getSlotIndex() const { return slotIndex_; }
    void apply(Skeleton& skeleton, float time, float alpha) const override;

private:
    int slotIndex_;
};

/// Offsets of the vertices of one vertex attachment, applied while the slot shows it (or a linked
/// mesh that inherits its deform).
class DeformTimeline : public CurveTimeline {
public:
    /// `attachment` is owned by a skin of the same skeleton data.
    DeformTimeline(int frameCount, int slotIndex, const VertexAttachment& attachment);
    /// `offsets` holds the attachment's deform length of floats.
    void setFrame(int frame, float time, std::vector<float> offsets);
    int getSlotIndex() const { return slotIndex_; }
    const VertexAttachment& getAttachment() const { return attachment_; }
    void apply(Skeleton& skeleton, float time, float alpha) const override;

private:
    int slotIndex_;
    const VertexAttachment& attachment_;
    std::vector<std::vector<float>> offsets_;
};

}  // namespace engine
