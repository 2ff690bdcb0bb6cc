#pragma once

/// A screen side or direction of movement.
enum _eDirection { kDirectionLeft = 0, kDirectionRight = 1, kDirectionTop = 2, kDirectionBottom = 3 };
