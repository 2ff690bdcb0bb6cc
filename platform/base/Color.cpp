/*
 * Converts colours between their byte and float forms where precision or alpha is lost, and
 * defines the shared colour and blend constants.
 */
#include "base/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The clamp must come before the cast: 1.2 would otherwise give 306 and wrap to 50. Rounding turns
// 0.5 (127.5) into 128 and brings a byte divided by 255 back to the same byte.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

// The constexpr constructors make these compile-time values, so static initialisers in other files
// can read them at any point.
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::RED{255, 0, 0, 255};
const Color4B Color4B::GREEN{0, 255, 0, 255};
const Color4B Color4B::BLUE{0, 0, 255, 255};
const Color4F Color4F::WHITE{1, 1, 1, 1};
const Color4F Color4F::BLACK{0, 0, 0, 1};
const Color4F Color4F::RED{1, 0, 0, 1};
const Color4F Color4F::GREEN{0, 1, 0, 1};
const Color4F Color4F::BLUE{0, 0, 1, 1};

// GL enum values: ZERO 0, ONE 1, SRC_ALPHA 0x302, ONE_MINUS_SRC_ALPHA 0x303.
const BlendFunc BlendFunc::DISABLE{1, 0};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x303};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x302, 0x303};
const BlendFunc BlendFunc::ADDITIVE{0x302, 1};

}  // namespace engine
