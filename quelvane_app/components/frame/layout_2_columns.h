#pragma once

#include <QWidget>

// The two-column frame of the Invisible Access screen: a 380-wide panel with a thin border on
// its right, and the map filling the rest.
class Layout2Columns : public QWidget {
    Q_OBJECT
public:
    static constexpr int leftWidth = 380;

    // Takes ownership of both.
    Layout2Columns(QWidget *leftPanel, QWidget *map, QWidget *parent = nullptr);

    QWidget *leftPanel() const { return m_left; }
    QWidget *map() const { return m_map; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_left;
    QWidget *m_map;
};
