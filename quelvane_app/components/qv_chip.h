#pragma once

#include <QColor>
#include <QWidget>

// A small rounded tag: a short text in `colour` on a light tint of the same colour.
class QVChip : public QWidget {
    Q_OBJECT
public:
    QVChip(const QString &text, const QColor &colour, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_colour;
};
