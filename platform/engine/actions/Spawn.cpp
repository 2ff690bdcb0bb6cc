#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionList.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    return autoreleaseIfInitialised(spawn, spawn->init(actions));
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (FiniteTimeAction* action : retainedActions(actions)) {
        members_.push_back({action, false, 0.0});
        longest = std::max(longest, action->getDuration());
    }
    return !members_.empty() && initWithDuration(longest);
}

Spawn::~Spawn() {
    for (const Member& member : members_) member.action->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Member& member : members_) {
        member.running = true;
        member.action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (Member& member : members_) {
        if (member.running) member.action->stop();
        member.running = false;
    }
    ActionInterval::stop();
}

bool Spawn::advanceMember(Member& member, double time) {
    const std::optional<double> past = stepMember(member.action, &member.running, time);
    if (!past) return false;
    if (!member.running) member.end = time - *past;
    return true;
}

double Spawn::advanceTo(double time) {
    elapsed_ = time;
    double lastEnd = 0.0;
    bool running = false;
    for (Member& member : members_) {
        if (member.running && !advanceMember(member, time)) return -1.0;
        running = running || member.running;
        lastEnd = std::max(lastEnd, member.end);
    }
    if (running) return -1.0;
    done_ = true;
    return time - lastEnd;
}

void Spawn::update(float t) {
    const unsigned int generation = generation_;
    const double time = static_cast<double>(t) * duration_;
    for (Member& member : members_) {
        if (!member.running) continue;
        const bool longest = duration_ > 0.0f && member.action->getDuration() >= duration_;
        if (longest) {
            member.action->update(t);
            if (interrupted(generation)) return;
        } else if (!advanceMember(member, time)) {
            return;
        }
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> actions, copies;
    for (const Member& member : members_) actions.push_back(member.action);
    if (!copyActions(actions, &copies, false)) return nullptr;
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const Member& member : members_) {
        FiniteTimeAction* backwards = member.action->reverse();
        if (!backwards) return nullptr;
        // A shorter member ran at the start, so its reverse runs at the end.
        const float wait = duration_ - backwards->getDuration();
        reversed.push_back(wait > 0.0f ? Sequence::create(DelayTime::create(wait), backwards) : backwards);
    }
    return create(reversed);
}

}  // namespace engine
