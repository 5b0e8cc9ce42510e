#pragma once

#include "quelvane_app/components/qv_button_type.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_text_style.h"

#include <QAbstractButton>
#include <QPointer>
#include <limits>
#include <optional>

class SpinAnimation;

// The kit's button. A disabled (setEnabled(false)) or loading button is drawn grey and never
// emits clicked(); a loading one also shows a turning icon before its label. A button that is
// disabled while it has the focus keeps it, so that keys pressed meanwhile reach nothing else.
class QVButton : public QAbstractButton {
    Q_OBJECT
public:
    // Button width that takes all the room the layout offers.
    static constexpr int fullWidth = std::numeric_limits<int>::max();

    explicit QVButton(const QString &label = {}, QVButtonType type = QVButtonType::primary,
                      QWidget *parent = nullptr);
    ~QVButton() override;

    QString label() const { return text(); }
    void setLabel(const QString &label);

    QVButtonType type() const { return m_type; }
    void setType(QVButtonType type);

    bool isLoading() const { return m_loading; }
    void setLoading(bool loading);
    // Enabled and not loading: a press runs the action.
    bool isActive() const { return isEnabled() && !m_loading; }

    QString iconName() const { return m_iconName; }
    void setIconName(const QString &name);
    // Replaces the whole content (label and leading icon); the button takes ownership.
    void setIconComponent(QVIcon *icon);
    QVIcon *iconComponent() const { return m_iconComponent; }

    // Left, centre or right; only the horizontal part is used.
    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const;
    // A label too long for one line breaks into lines within the button's height instead of
    // being cut short (for buttons whose label is data, such as a chosen node).
    void setWrapsText(bool wraps);
    bool wrapsText() const { return m_wrapsText; }

    // Used by `secondary`: a fill (transparent when none) and a border (1 pixel dark blue when none).
    void setBackgroundColor(std::optional<QColor> color);
    void setBorder(std::optional<QColor> color, qreal width = 1.0);

    // Laid over the type's own text style.
    void setTextStyle(const QVTextStyle &style);

    // The height is also the corner radius of primary and secondary buttons.
    void setButtonHeight(int height);
    int buttonHeight() const;
    // Nothing: as wide as the content; fullWidth: as wide as the layout allows; else that width,
    // or wider when the label needs it (a label in another language is never cut for a width
    // chosen for English).
    void setButtonWidth(std::optional<int> width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    // The fixed width asked for, widened to the label; none when the width is not fixed.
    std::optional<int> fixedWidth() const;
    QVTextStyle resolvedTextStyle() const;
    QFont textFont() const;
    QColor textColor() const;
    qreal leadingIconSize() const;
    bool hasLeadingIcon() const;
    QMarginsF padding() const;
    qreal contentWidth() const;
    void paintBackground(QPainter &painter, const QRectF &area) const;
    void paintContent(QPainter &painter, const QRectF &area) const;
    void paintWrappedText(QPainter &painter, const QRectF &area, const QFont &font,
                          const QColor &color) const;
    void applyGeometry();
    void refreshLook();

    QVButtonType m_type;
    bool m_loading = false;
    QString m_iconName;
    QPointer<QVIcon> m_iconComponent;
    std::optional<Qt::Alignment> m_alignment;
    std::optional<QColor> m_background;
    std::optional<QColor> m_borderColor;
    qreal m_borderWidth = 1.0;
    QVTextStyle m_textStyle;
    std::optional<int> m_height;
    std::optional<int> m_width;
    bool m_wrapsText = false;
    // The label was cut at the last paint.
    mutable bool m_labelCut = false;
    SpinAnimation *m_spin;
};
