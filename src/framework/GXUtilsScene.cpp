#include "engine/Director.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "engine/transitions/TransitionFade.h"
#include "framework/GXBase.h"
#include "framework/GXUtils.h"

void GXUtils::showScene(engine::Scene* scene, float fadeSeconds) {
    if (!scene) return;
    engine::Scene* next = fadeSeconds != 0.0f ? engine::TransitionFade::create(fadeSeconds, scene) : scene;
    engine::Director::getInstance()->replaceScene(next);
}

void GXUtils::showScene(engine::TransitionScene* transition) {
    engine::Director::getInstance()->replaceScene(transition);
}

engine::ParticleSystemQuad* GXUtils::playParticle(const std::string& file, engine::Node* parent, int zOrder,
                                                  bool autoRemove, bool centred, const engine::Vec2& position,
                                                  float scale, float rotation) {
    if (!parent) return nullptr;
    engine::ParticleSystemQuad* particle = engine::ParticleSystemQuad::create(file);
    if (!particle) return nullptr;
    particle->setAutoRemoveOnFinish(autoRemove);
    if (!centred) {
        particle->setPosition(position);
    } else if (GXBase* framework = GXBase::convertToGXBase(parent)) {
        const engine::Rect content = framework->getContentRectInNode();
        particle->setPosition(engine::Vec2(content.getMidX(), content.getMidY()));
    } else {
        const engine::Size& size = parent->getContentSize();
        particle->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    }
    particle->setScale(scale);
    particle->setRotation(rotation);
    parent->addChild(particle, zOrder, file);
    return particle;
}
