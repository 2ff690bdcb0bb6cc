#pragma once
// The design size every page is laid out in, in points.

/// Design width.
constexpr float kDesignWidth = 1363.0f;
/// Design height.
constexpr float kDesignHeight = 768.0f;
