#pragma once
#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

/// The game's static helpers; never instantiated.
class GameUtils {
public:
    GameUtils() = delete;

    /// Shuffles the list in place, every order equally likely. Each call seeds a generator of its own from
    /// one read of the system's random device; lists under two elements are left alone without a read.
    template <typename T>
    static void MakeRandomVector(std::vector<T>& list) {
        if (list.size() < 2) return;
        std::random_device device;
        std::mt19937 generator(device());
        for (std::size_t i = 1; i < list.size(); ++i) {
            std::uniform_int_distribution<std::size_t> pick(0, i);
            using std::swap;
            swap(list[i], list[pick(generator)]);
        }
    }

    // Integer lists kept under a key of the key-value store as decimal numbers joined by ","
    // ("3,0,-2"); an absent key or an empty text is the empty list. Every change writes the whole
    // list and flushes the store.

    /// The list stored under the key.
    static std::vector<int> getListByKey(const char* key);
    /// Stores the list under the key and flushes the store.
    static void saveListByKey(const char* key, const std::vector<int>& list);
    /// Adds `value` to (`add`) or puts it in place of the element at `index`; an empty list or an index
    /// outside the list leaves the store untouched.
    static void updateListByKey(const char* key, int index, int value, bool add);
    /// Inserts `value` before the element at `index`, or appends it when `index` is negative or past the end.
    static void addDataToListByKey(const char* key, int value, int index);
    /// Removes the element at `index`: the first when `index` is negative, the last when it is past the end;
    /// an empty list leaves the store untouched.
    static void removeDataFromListByKey(const char* key, int index);
    /// Each value in decimal followed by "|" ("3|0|-2|"); "" for the empty list.
    static std::string getStringFromVector(const std::vector<int>& list);

    // ---- separator split ----

    /// Appends the pieces of the text cut at every occurrence of the separator, empty pieces kept ("a|" gives
    /// "a" and "", "" one empty piece); an empty separator appends the whole text. The list's size after it.
    static int splitStringToVect(const std::string& text, std::vector<std::string>& pieces,
                                 const std::string& separator);
};
