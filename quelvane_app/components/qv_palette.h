#pragma once

#include <QColor>

// The kit's colours. Screens take colours from here so that the whole client stays on one palette.
namespace QVPalette {
inline constexpr QColor darkBlue{0x14, 0x22, 0x55}; // text
inline constexpr QColor accent{0x13, 0xBE, 0xE5};
inline constexpr QColor secondAccent{0x28, 0x7C, 0xC7};
inline constexpr QColor linkBlue{0x29, 0x7D, 0xC8};
inline constexpr QColor disabledGrey{0x82, 0x8A, 0xA5};
inline constexpr QColor inactiveGrey{0xD9, 0xD9, 0xD9};
inline constexpr QColor errorRed{0xDC, 0x26, 0x26};
inline constexpr QColor offlineRed{0xAA, 0x00, 0x00}; // the mark of a service that is offline
inline constexpr QColor white{0xFF, 0xFF, 0xFF};
inline constexpr QColor lightGrey{0xF3, 0xF4, 0xF6};
inline constexpr QColor topBarStart{0x1A, 0x2A, 0x63};
inline constexpr QColor topBarEnd{0x10, 0x10, 0x2A};

// `base` with its alpha replaced; opacity runs from 0 to 1.
inline QColor withOpacity(QColor base, double opacity)
{
    base.setAlphaF(static_cast<float>(opacity));
    return base;
}
} // namespace QVPalette
