/*
 * Overlays one partial text style on another, field by field, working on a copy.
 */
#include "quelvane_app/components/qv_text_style.h"

QVTextStyle QVTextStyle::merged(const QVTextStyle &over) const
{
    QVTextStyle result = *this;
    if (over.size) {
        result.size = over.size;
    }
    if (over.weight) {
        result.weight = over.weight;
    }
    if (over.color) {
        result.color = over.color;
    }
    // Tests presence, not value: a set false still replaces true.
    if (over.underline) {
        result.underline = over.underline;
    }
    return result;
}
