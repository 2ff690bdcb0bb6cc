#include "framework/GXActionTimeline.h"

#include "base/Ref.h"
#include "skeleton/Json.h"

GXActionTimeline* GXActionTimeline::createFromJson(engine::Json* content) {
    engine::Json* animation = engine::Json_getItem(content, "Animation");
    const int duration = engine::Json_getInt(animation, "Duration", 0);
    if (duration <= 0) return nullptr;
    auto* timeline = new GXActionTimeline();
    timeline->autorelease();
    timeline->setDuration(duration);
    timeline->setTimeSpeed(engine::Json_getFloat(animation, "Speed", 1.0f));
    engine::Json* list = engine::Json_getItem(content, "AnimationList");
    for (engine::Json* entry = list && list->type == engine::JsonType::Array ? list->child : nullptr; entry;
         entry = entry->next) {
        engine::timeline::AnimationInfo info;
        info.name = engine::Json_getString(entry, "Name", "");
        info.startIndex = engine::Json_getInt(entry, "StartIndex", 0);
        info.endIndex = engine::Json_getInt(entry, "EndIndex", 0);
        timeline->addAnimationInfo(info);
    }
    return timeline;
}

float GXActionTimeline::secondsOf(int frames) const {
    const float speed = getTimeSpeed();
    return speed > 0.0f ? frames * getFrameInterval() / speed : 0.0f;
}

float GXActionTimeline::getDurationSeconds() const { return secondsOf(getDuration()); }

float GXActionTimeline::getAnimationDurationSeconds(const std::string& name) const {
    const engine::timeline::AnimationInfo* info = getAnimationInfo(name);
    return info ? secondsOf(info->endIndex - info->startIndex) : 0.0f;
}
