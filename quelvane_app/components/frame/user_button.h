#pragma once

#include <QAbstractButton>

// The top bar's outlined white pill with a person icon and the user's name; it opens the user menu.
class UserButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit UserButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool m_hovered = false;
    // The name was cut at the last paint.
    bool m_nameCut = false;
};
