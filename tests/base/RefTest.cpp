/*
 * Checks the lifetime rules of reference-counted objects through a probe that counts its living
 * instances. Creation hands an object to the autorelease pool, and draining the pool gives up that
 * reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "base/AutoreleasePool.h"
#include "base/Ref.h"

namespace {

struct Probe : engine::Ref {
    static int alive;
    bool initResult = true;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    // Lets the argument given at creation decide whether creation succeeds.
    bool init(bool ok) { return ok; }
};
int Probe::alive = 0;

}  // namespace

TEST(Ref, AutoreleasedObjectsDieWhenThePoolDrainsUnlessRetained) {
    auto* pool = engine::AutoreleasePool::getInstance();
    // Empties the pool of earlier leftovers.
    pool->clear();
    Probe* dropped = engine::createAutoreleased<Probe>(true);
    Probe* kept = engine::createAutoreleased<Probe>(true);
    ASSERT_NE(dropped, nullptr);
    kept->retain();
    EXPECT_EQ(Probe::alive, 2);
    // The retained probe goes from two references to one; the other goes from one to none and
    // dies.
    pool->clear();
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Ref, CreateReturnsNullAndFreesWhenInitFails) {
    EXPECT_EQ(engine::createAutoreleased<Probe>(false), nullptr);
    // Holds without draining the pool, so the failed object is freed at once.
    EXPECT_EQ(Probe::alive, 0);
}

// Only the main thread may change reference counts; Debug builds catch a worker that does.
TEST(RefDeathTest, ACountChangedOffTheMainThreadAborts) {
#ifdef NDEBUG
    GTEST_SKIP() << "the thread rule is asserted in Debug builds";
#endif
    // This style runs the test program afresh for each death, which suits code that starts
    // threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* call;
        void (*change)(Probe*);
    } cases[] = {
        {"Ref::retain", [](Probe* probe) { probe->retain(); }},
        {"Ref::release", [](Probe* probe) { probe->release(); }},
        {"Ref::autorelease", [](Probe* probe) { probe->autorelease(); }},
    };
    auto* probe = new Probe();
    for (const auto& c : cases) {
        // The abort happens in a child process, so the parent's probe keeps its single reference
        // for the next case.
        EXPECT_DEATH(std::thread(c.change, probe).join(), std::string(c.call) + " called off the main thread")
            << c.call;
    }
    probe->release();
}
