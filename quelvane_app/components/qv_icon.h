/*
 * Declares a fixed-size widget that keeps an icon's name, side length and colour and paints from
 * them.
 */
#pragma once

#include "quelvane_app/components/qv_palette.h"

#include <QColor>
#include <QWidget>

// A plain icon of the kit's set (QVIcons) at a size and colour.
class QVIcon : public QWidget {
    Q_OBJECT
public:
    explicit QVIcon(const QString &name, int size = 24, QColor color = QVPalette::darkBlue,
                    QWidget *parent = nullptr);

    void setIconName(const QString &name);
    QString iconName() const { return m_name; }
    void setIconSize(int size);
    int iconSize() const { return m_size; }
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    // Side of the square in pixels. The constructor and setIconSize() fix the widget's size to the
    // same value, so the two must change together.
    int m_size;
    QColor m_color;
};
