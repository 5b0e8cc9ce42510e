/*
 * Flattens a widget tree into one string. extractTextFromWidget() and textOfLayout() call each
 * other, so nested containers and layouts are read depth first, in layout order.
 */
#include "quelvane_app/components/extract_text_from_widget.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QStringList>
#include <QTextDocument>

namespace {
QString textOfLayout(const QLayout *layout);

QString textOfLabel(const QLabel *label)
{
    const QString text = label->text();
    // Text without markup is returned unchanged, which spares building a document; "<b>Up</b>" in
    // a label that allows rich text gives "Up".
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(text)) {
        return text;
    }
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Containers are plain QWidget or QFrame objects; their subclasses are components of their own.
bool isPlainContainer(const QWidget *widget)
{
    // The exact class is compared because qobject_cast would let subclasses through as well.
    const QMetaObject *type = widget->metaObject();
    return type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject;
}

QString textOfLayout(const QLayout *layout)
{
    QStringList parts;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget()) {
            // A widget without text still adds an empty part, while spacers add none.
            parts << extractTextFromWidget(item->widget());
        } else if (item->layout()) {
            parts << textOfLayout(item->layout());
        }
    }
    return parts.join(QLatin1Char(' '));
}
} // namespace

QString extractTextFromWidget(const QWidget *widget)
{
    if (!widget) {
        return QString();
    }
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        return textOfLabel(label);
    }
    if (isPlainContainer(widget) && widget->layout()) {
        return textOfLayout(widget->layout());
    }
    return QString();
}
