#pragma once

// The main window's client area inside its 457 x 610 frame: the size of the yardstick windows
// that Dichotomy's start-up is compared with.
inline constexpr int kClientWidth = 441;
inline constexpr int kClientHeight = 572;
