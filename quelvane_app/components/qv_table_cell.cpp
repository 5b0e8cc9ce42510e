/*
 * Holds either a component or a text, and gives the table one string to sort by in both cases.
 */
#include "quelvane_app/components/qv_table_cell.h"

#include "quelvane_app/components/extract_text_from_widget.h"

QVTableCell::QVTableCell(QWidget *widget) : m_isWidget(true), m_widget(widget) {}

QVTableCell::QVTableCell(const QString &text) : m_text(text) {}

QVTableCell::QVTableCell(const char *text) : m_text(QString::fromUtf8(text)) {}

QVTableCell::QVTableCell(const QVariant &value) : m_text(value.toString()) {}

QString QVTableCell::sortText() const
{
    if (m_isWidget) {
        // A component destroyed elsewhere leaves a null pointer and sorts as empty text.
        return m_widget ? extractTextFromWidget(m_widget) : QString();
    }
    return m_text;
}
