#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// The kit's dialog: a white rounded box with a bold title above its content, at least 316 wide
// and at most 80 % of the window's height; the whole box scrolls when its content is taller.
// Open it with open() (window-modal) or exec(); it is centred over the window that owns it.
// Without a compositing window manager it is cut to its rounded box and casts no shadow.
class QVModal : public QDialog {
    Q_OBJECT
public:
    explicit QVModal(const QString &title, QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    // The modal takes ownership of `content`, which replaces any earlier one.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    // Adds a control to the row at the bottom, right-aligned, in order.
    void addActionWidget(QWidget *action);
    // A modal that is not dismissible closes only through its own controls, never with Escape.
    void setDismissible(bool dismissible) { m_dismissible = dismissible; }
    // Upper bound of the box besides the window's 80 % height.
    void setMaximumBoxSize(const QSize &size);

    // Recomputes the size and centres the box over its window.
    void fitToWindow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRect boxRect() const;
    void clipToBox();
    QWidget *ownerWindow() const;

    QScrollArea *m_scroll;
    QWidget *m_body;
    QVBoxLayout *m_bodyLayout;
    QLabel *m_title;
    QWidget *m_content = nullptr;
    QWidget *m_actionRow;
    QHBoxLayout *m_actions;
    QSize m_maximumBox{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    bool m_dismissible = true;
};
