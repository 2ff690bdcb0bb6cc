#pragma once
#include <string>
#include <vector>

#include "app/PBase.h"

class Model;
struct AnimeTemplate;

/// The closing-time page (game number 22): the heroine at night, two characters walking in and one
/// three-line talk chosen by the day's three-star dishes, each line a voice with an animation and a picture
/// in the speaker's think bubble; then back to the restaurant.
class P051 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the preloader.
    static void asyncLoadSceneResource();

    /// 22.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the night layout with the talk and its characters.
    bool init() override;
    /// The page base's layout, then the talk choice and the characters.
    void initSceneJson(const std::string& file) override;
    /// The page base's entry, then the heroine appears and the two others walk in.
    void onEnterTransitionDidFinish() override;
    /// Forgets the running line's voice end, then the page base's exit.
    void onExit() override;

private:
    /// A character that walks in and the standing figure that takes its place.
    struct Entrant {
        Model* walker = nullptr;
        Model* guest = nullptr;
    };

    /// The heroine on her placeholder, then the speaker of every line.
    void buildCharacters();
    /// The walking and the standing figure of a character other than the heroine at the next free entrance;
    /// the standing one speaks.
    void addEntrant(int character);
    /// Both walkers walk to their standing figures' places.
    void moveInModle();
    /// The walker of the entrance gives way to its standing figure; the second one then starts the talk.
    void swapEntrant(int entrance);
    /// Speaks the next line.
    void startPlaySound();
    /// Closes the bubbles of the speakers before the row's and returns its speaker: the first speaker of
    /// its number, or for a pet line the first pet; null when none is.
    Model* turnTo(const AnimeTemplate& row);
    /// The line's end: the speaker's mouth at rest, then the next line or, after the third, the way back.
    void endLine(Model* speaker);
    /// The line's voice end is no longer awaited.
    void dropVoiceCallback();

    Model* heroineModel_ = nullptr;
    int lineIndex_ = 0;
    std::vector<Model*> speakers_;
    Entrant entrants_[2];
    int entrantCount_ = 0;
    int planIndex_ = 0;
    /// The voice of the line being spoken whose end is awaited, or -1.
    int voiceId_ = -1;
};
