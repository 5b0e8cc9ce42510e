#pragma once

#include "quelvane_app/components/qv_palette.h"

#include <QColor>
#include <QWidget>

class SpinAnimation;

// A "sync" icon that turns counter-clockwise, one turn every 2 seconds.
class QVLoadingIcon : public QWidget {
    Q_OBJECT
public:
    explicit QVLoadingIcon(int size = 24, QColor color = QVPalette::darkBlue, QWidget *parent = nullptr);

    void setIconSize(int size);
    int iconSize() const { return m_size; }
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    bool isSpinning() const;

    QSize sizeHint() const override;

    // Draws the icon turned by `angle` degrees; shared with the controls that spin in place.
    static void paint(QPainter &painter, const QRectF &rect, const QColor &color, qreal angle);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_size;
    QColor m_color;
    SpinAnimation *m_spin;
};
