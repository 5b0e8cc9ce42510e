#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;
class QVBoxLayout;

// Holds one content at full width on a background that darkens slightly while the mouse is
// over it. A clickable container also takes keyboard focus and reports taps, which is how list
// entries (the select dialog's, for one) are built.
class HoverContainer : public QWidget {
    Q_OBJECT
public:
    explicit HoverContainer(QWidget *content = nullptr, QWidget *parent = nullptr);

    // The container takes ownership of `content`, which replaces any earlier one.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    void setClickable(bool clickable);
    bool isClickable() const { return m_clickable; }
    bool isHovered() const { return m_hovered; }
    // Opacity of the hover background right now, 0 to 0x11.
    int hoverAlpha() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fadeTo(int alpha);

    QVBoxLayout *m_layout;
    QWidget *m_content = nullptr;
    QVariantAnimation *m_fade;
    bool m_clickable = false;
    bool m_hovered = false;
};
