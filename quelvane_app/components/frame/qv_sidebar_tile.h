#pragma once

#include <QAbstractButton>

// A 62 by 65 side-bar tile: the icon over its label, tinted blue when selected, with a bar at
// its left edge when selected and a dot at the icon's corner when its feature is running.
class QVSidebarTile : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int tileWidth = 62;
    static constexpr int tileHeight = 65;

    QVSidebarTile(const QString &iconName, const QString &label, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setActive(bool active);
    bool isActive() const { return m_active; }
    QString iconName() const { return m_icon; }
    QColor tint() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    bool m_selected = false;
    bool m_active = false;
};
