#pragma once

#include <QWidget>

// A fixed empty gap of a width and a height.
class Spacing : public QWidget {
    Q_OBJECT
public:
    explicit Spacing(int width, int height, QWidget *parent = nullptr);

    static Spacing *horizontal(int width) { return new Spacing(width, 0); }
    static Spacing *vertical(int height) { return new Spacing(0, height); }
};
