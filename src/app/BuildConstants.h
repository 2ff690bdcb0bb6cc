#pragma once
// Build constants of this edition.

/// Whether advertising is switched off again right after the launch switched it on.
constexpr bool DEBUG_NO_ADS = false;

/// Whether this is a developer build, whose popup menu and welcome page open the test menu.
constexpr bool DEBUG_APP = false;
