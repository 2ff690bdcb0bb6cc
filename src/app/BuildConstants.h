#pragma once
// Build constants of this edition.

/// Whether advertising is switched off again right after the launch switched it on.
constexpr bool DEBUG_NO_ADS = false;
