/*
 * Poses one slot, found by index in the skeleton, from keyed data. Colour and deform values run
 * from the current key toward the next by the curve's percent, and the result is then blended into
 * what the slot holds by alpha. The attachment switch ignores alpha and clears the deform when the
 * attachment changes, so within one pose a deform applied before the switch would be lost.
 */
#include "skeleton/SlotTimelines.h"

#include "skeleton/Skeleton.h"
#include "skeleton/Slot.h"
#include "skeleton/VertexAttachment.h"

namespace engine {

AttachmentTimeline::AttachmentTimeline(int frameCount, int slotIndex)
    : Timeline(TimelineType::Attachment), slotIndex_(slotIndex), times_(frameCount, 0.0f), names_(frameCount) {}

void AttachmentTimeline::setFrame(int frame, float time, const std::string& attachmentName) {
    times_[frame] = time;
    names_[frame] = attachmentName;
}

float AttachmentTimeline::getDuration() const { return times_.empty() ? 0.0f : times_.back(); }

void AttachmentTimeline::apply(Skeleton& skeleton, float time, float) const {
    // With keys at 0 and 0.5, time 0.3 gives frame 0 and time 0.5 gives frame 1; a negative result
    // leaves the slot as it is.
    const int frame = findKey(times_, time);
    if (frame < 0) return;
    const std::string& name = names_[frame];
    Slot& slot = *skeleton.getSlots()[slotIndex_];
    slot.setAttachment(name.empty() ? nullptr : skeleton.getAttachment(slotIndex_, name));
}

ColorTimeline::ColorTimeline(int frameCount, int slotIndex)
    : CurveTimeline(TimelineType::Color, frameCount, 4), slotIndex_(slotIndex) {}

void ColorTimeline::setFrame(int frame, float time, float r, float g, float b, float a) {
    const float values[4] = {r, g, b, a};
    setFrameTimeAndValues(frame, time, values);
}

void ColorTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    const int frame = findFrame(time);
    if (frame < 0) return;
    float value[4];
    // The last key has no successor, so its value is held from there on.
    const bool between = frame + 1 < getFrameCount();
    const float percent = between ? getPercent(frame, time) : 0.0f;
    for (int i = 0; i < 4; ++i) {
        value[i] = frameValue(frame, i);
        if (between) value[i] += (frameValue(frame + 1, i) - value[i]) * percent;
    }
    Color4F& color = skeleton.getSlots()[slotIndex_]->color;
    // With alpha 0.25, a current red of 1 and a keyed red of 0 give 0.75.
    color.r += (value[0] - color.r) * alpha;
    color.g += (value[1] - color.g) * alpha;
    color.b += (value[2] - color.b) * alpha;
    color.a += (value[3] - color.a) * alpha;
}

DeformTimeline::DeformTimeline(int frameCount, int slotIndex, const VertexAttachment& attachment)
    : CurveTimeline(TimelineType::Deform, frameCount, 0),
      slotIndex_(slotIndex),
      attachment_(attachment),
      offsets_(frameCount) {}

void DeformTimeline::setFrame(int frame, float time, std::vector<float> offsets) {
    // The timeline is built with 0 values per frame, so there are none to pass; the offsets are
    // kept here, one vector per key.
    setFrameTimeAndValues(frame, time, nullptr);
    offsets_[frame] = std::move(offsets);
}

void DeformTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    Slot& slot = *skeleton.getSlots()[slotIndex_];
    const Attachment* shown = slot.getAttachment();
    // Region attachments must be turned away before the cast to VertexAttachment below.
    if (!shown || shown->getType() == AttachmentType::Region) return;
    if (!static_cast<const VertexAttachment*>(shown)->appliesDeformOf(&attachment_)) return;
    const int frame = findFrame(time);
    if (frame < 0) return;

    const std::vector<float>& from = offsets_[frame];
    const bool between = frame + 1 < getFrameCount();
    const float percent = between ? getPercent(frame, time) : 0.0f;
    std::vector<float>& deform = slot.deform;
    // A deform of another size, such as one just cleared, restarts from zero offsets, so a partial
    // alpha blends from the undeformed shape.
    if (deform.size() != from.size()) deform.assign(from.size(), 0.0f);
    for (size_t i = 0; i < from.size(); ++i) {
        float target = from[i];
        // The next key is read with this key's indices, so neighbouring keys need equally long
        // offsets.
        if (between) target += (offsets_[frame + 1][i] - target) * percent;
        deform[i] += (target - deform[i]) * alpha;
    }
}

}  // namespace engine
