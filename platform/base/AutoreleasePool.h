#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Ref;

/// Objects handed over by `autorelease`, each released once when the pool drains
/// (the director drains it at the end of every frame).
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    /// Takes over one reference of the object until the next drain.
    void addObject(Ref* object);
    /// Releases every object added so far; objects autoreleased while draining wait for the next drain.
    void clear();
    /// Whether the object waits in the pool.
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
