#pragma once
#include <cstdint>

#include "base/Color.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

/// Fades the target from its opacity at the start to an opacity (0..255); in-between values are rounded
/// to whole bytes. Works on hidden nodes too.
class FadeTo : public ActionInterval {
public:
    /// An autoreleased fade to the opacity in the seconds.
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
    /// No reverse: null.
    FadeTo* reverse() const override { return nullptr; }

protected:
    uint8_t fromOpacity_ = 255;
    uint8_t toOpacity_ = 255;
};

/// Fades the target from its opacity at the start to 255.
class FadeIn : public FadeTo {
public:
    /// An autoreleased fade in over the seconds.
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    /// A fade out of the same duration.
    FadeTo* reverse() const override;
};

/// Fades the target from its opacity at the start to 0.
class FadeOut : public FadeTo {
public:
    /// An autoreleased fade out over the seconds.
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    /// A fade in of the same duration.
    FadeTo* reverse() const override;
};

/// Tints the target from its colour at the start to a colour; channels are rounded to whole bytes.
class TintTo : public ActionInterval {
public:
    /// An autoreleased tint to the colour in the seconds.
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool initWithDuration(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;
    /// No reverse: null.
    TintTo* reverse() const override { return nullptr; }

private:
    Color3B from_;
    Color3B to_;
};

/// Makes the target blink a number of times: each blink is hidden for its first half and shown for its second.
/// The visibility the target had at the start comes back when the blinking stops, at its end or earlier.
class Blink : public ActionInterval {
public:
    /// An autoreleased blink of the count in the seconds.
    static Blink* create(float duration, int blinks);
    bool initWithDuration(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Blink* clone() const override;
    /// The same blinking.
    Blink* reverse() const override;

private:
    int blinks_ = 0;
    bool startVisible_ = true;
};

}  // namespace engine
