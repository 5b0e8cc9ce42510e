/*
 * Makes a label with its format, font and colour already set, so that callers only add the text.
 */
#include "quelvane_app/screens/main_page/panel_text.h"

#include "quelvane_app/components/qv_fonts.h"

#include <QLabel>

QLabel *panelText(QWidget *parent, qreal size, QFont::Weight weight, QColor colour)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(qvFont(size, weight));
    // Only the text colour changes; the label's other colours stay.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}
