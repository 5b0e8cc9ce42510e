#pragma once

#include <QLabel>

// A line of text that acts as a link: it reports clicks and Enter/Space while focused, and shows
// the pointing hand. Its font and colour are the caller's.
class ClickableText : public QLabel {
    Q_OBJECT
public:
    explicit ClickableText(const QString &text = {}, QWidget *parent = nullptr);

    void setTextColor(const QColor &color);
    // The keyboard focus ring; the kit's accent unless the text sits on a ground the accent does
    // not stand out from.
    void setFocusRingColor(const QColor &color);
    QColor focusRingColor() const { return m_focusRingColor; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_focusRingColor;
};
