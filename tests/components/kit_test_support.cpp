/*
 * Prepares the font for a test program and supplies the drawing and colour comparison behind its
 * pixel checks.
 */
#include "kit_test_support.h"

#include "quelvane_app/components/qv_fonts.h"

void initKitForTests()
{
    // The initialiser of the static runs on the first call only, so calling again is harmless.
    static const bool registered = registerManropeFont();
    Q_UNUSED(registered);
}

QImage renderWidget(QWidget *widget)
{
    widget->ensurePolished();
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Alpha is not compared.
bool colourNear(const QColor &actual, const QColor &expected, int tolerance)
{
    return qAbs(actual.red() - expected.red()) <= tolerance &&
           qAbs(actual.green() - expected.green()) <= tolerance &&
           qAbs(actual.blue() - expected.blue()) <= tolerance;
}
