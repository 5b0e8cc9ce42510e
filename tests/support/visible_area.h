#pragma once

#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>

// Whether a user can see the whole of `widget`: shown, not clipped by any of its ancestors (a
// scroll area's viewport, a box too small for it), and its window on its screen. Returns what
// is wrong, or an empty text.
inline QString hiddenPartOf(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("no widget");
    const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                        : widget->objectName();
    if (!widget->isVisible())
        return name + QStringLiteral(" is not shown");
    QRect rect = widget->rect();
    const QWidget *current = widget;
    while (!current->isWindow()) {
        rect.translate(current->pos());
        current = current->parentWidget();
        const QRect seen = rect.intersected(current->rect());
        if (seen != rect) {
            return QStringLiteral("%1 is cut by %2: %3 of its %4 px height shown")
                .arg(name, current->objectName().isEmpty() ? QString::fromLatin1(current->metaObject()->className())
                                                          : current->objectName())
                .arg(seen.height())
                .arg(rect.height());
        }
    }
    const QRect onScreen(current->mapToGlobal(rect.topLeft()), rect.size());
    const QRect available = current->screen() ? current->screen()->availableGeometry() : QRect();
    if (!available.contains(onScreen)) {
        return QStringLiteral("%1 lies off the screen: %2,%3 %4x%5 outside %6x%7")
            .arg(name)
            .arg(onScreen.x())
            .arg(onScreen.y())
            .arg(onScreen.width())
            .arg(onScreen.height())
            .arg(available.width())
            .arg(available.height());
    }
    return {};
}
