#pragma once

/// Whether the restaurant's third desk was bought with hearts. Holds no data: its only state is its key in
/// the key-value store. Main thread only.
class HeartPurchased final {
public:
    /// The instance, made on first use.
    static HeartPurchased* getInstance();
    /// Deletes the instance, if any; the next getInstance makes a new one.
    static void destroy();
    /// Does nothing; true.
    bool init();

    /// True once the desk was bought, also after a restart.
    bool isUnlockedDesk() const;
    /// Records the desk as bought; nothing records it as not bought.
    void setUnlockDesk();

private:
    HeartPurchased() = default;
    ~HeartPurchased() = default;
    HeartPurchased(const HeartPurchased&) = delete;
    HeartPurchased& operator=(const HeartPurchased&) = delete;

    static HeartPurchased* s_instance;
};
