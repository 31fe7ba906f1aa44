#pragma once

#include <cstdint>

namespace chart {

// A colour in the old platform's encoding: 0x00BBGGRR for a plain colour; 0xFF0000nn for the
// system colour number nn, resolved from the widget's palette when drawn (see to_qcolor.h).
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGray = 0x808080;

inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clBtnShadow = 0xFF000010;
inline constexpr TColor clBtnHighlight = 0xFF000014;

// Stored as a point's colour: the point has none of its own and is drawn in its series' colour.
inline constexpr TColor SeriesOwnColor = 0x20000000;

}  // namespace chart
