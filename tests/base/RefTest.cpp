#include <gtest/gtest.h>

#include "base/AutoreleasePool.h"
#include "base/Ref.h"

namespace {

struct Probe : engine::Ref {
    static int alive;
    bool initResult = true;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    bool init(bool ok) { return ok; }
};
int Probe::alive = 0;

}  // namespace

TEST(Ref, AutoreleasedObjectsDieWhenThePoolDrainsUnlessRetained) {
    auto* pool = engine::AutoreleasePool::getInstance();
    pool->clear();
    Probe* dropped = engine::createAutoreleased<Probe>(true);
    Probe* kept = engine::createAutoreleased<Probe>(true);
    ASSERT_NE(dropped, nullptr);
    kept->retain();
    EXPECT_EQ(Probe::alive, 2);
    pool->clear();
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Ref, CreateReturnsNullAndFreesWhenInitFails) {
    EXPECT_EQ(engine::createAutoreleased<Probe>(false), nullptr);
    EXPECT_EQ(Probe::alive, 0);
}
