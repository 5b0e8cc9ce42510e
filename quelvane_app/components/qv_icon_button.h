#pragma once

#include "quelvane_app/components/qv_palette.h"

#include <QAbstractButton>
#include <QColor>

// An icon that acts as a button (refresh, copy, close, the password toggle). `accessibleText`
// is announced to assistive tools and shown as the tooltip.
class QVIconButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit QVIconButton(const QString &iconName, const QString &accessibleText, int iconSize = 20,
                          QColor color = QVPalette::darkBlue, QWidget *parent = nullptr);

    void setIconName(const QString &name);
    QString iconName() const { return m_iconName; }
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    void setAccessibleText(const QString &text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_iconName;
    int m_iconSize;
    QColor m_color;
};
