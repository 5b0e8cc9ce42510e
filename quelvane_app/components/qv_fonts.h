#pragma once

#include <QFont>

inline constexpr const char *kQVFontFamily = "Manrope";

// Registers the embedded Manrope faces and makes Manrope the application font. Call once after
// the application object exists; answers false when a face could not be loaded.
bool registerManropeFont();

// A Manrope font of the given pixel size and weight, the unit the kit's sizes are given in.
QFont qvFont(qreal pixelSize, QFont::Weight weight = QFont::Normal);
