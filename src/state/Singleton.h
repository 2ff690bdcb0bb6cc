#pragma once

/// Base of a class whose one instance its owner creates and destroys: the instance is reachable through
/// `ms_Singleton` while it lives. Not copyable, so a copy can never take or drop the pointer.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// The living instance, or null.
    static T* getSingletonPtr() { return ms_Singleton; }

protected:
    Singleton() { ms_Singleton = static_cast<T*>(this); }
    // An instance made meanwhile stays reachable when an older one goes.
    ~Singleton() {
        if (ms_Singleton == static_cast<T*>(this)) ms_Singleton = nullptr;
    }

    inline static T* ms_Singleton = nullptr;
};
