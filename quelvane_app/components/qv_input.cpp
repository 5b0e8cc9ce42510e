/*
 * Wraps a single-line or multi-line Qt editor in an outline with a label that moves between the
 * field and its border. Typing and focus changes in the editor reach updateFloat(), which picks
 * the label's end position and animates m_floatProgress from 0 (resting) to 1 (on the border);
 * paintEvent() and paintLabel() draw from that number. Geometry starts at boxRect(), which leaves
 * room above for the label, and layoutChildren() places the editor, toggle and suffix inside it.
 * Whatever changes the box height or the label's presence must therefore fix the height again and
 * lay out the children.
 */
#include "quelvane_app/components/qv_input.h"

#include "quelvane_app/components/kit_texts.h"
#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QVariantAnimation>

namespace {
constexpr qreal kQvInputRadius = 5.0;
constexpr int kQvInputPadding = 8;
constexpr int kQvInputTextGap = 10;
constexpr int kQvInputDefaultHeight = 48;
constexpr int kDefaultMultiLineHeight = 120;
constexpr qreal kQvInputTextSize = 14.0;
constexpr qreal kFloatingLabelSize = 12.0;
// Space on each side of the floating label's text, so the outline stops short of the letters.
constexpr int kLabelGapPadding = 4;
constexpr int kFloatMs = 120;

// The editors sit on the kit's own outline, so they draw no frame or fill of their own.
const char *const kBareEditorStyle =
    "QLineEdit, QPlainTextEdit { background: transparent; border: none; padding: 0px; "
    "lineedit-password-character: 8226; }";
} // namespace

QVInput::QVInput(QVInputType type, const QString &label, QWidget *parent)
    : QWidget(parent), m_type(type), m_label(label), m_float(new QVariantAnimation(this)),
      m_boxHeight(type == QVInputType::multiRoute ? kDefaultMultiLineHeight : kQvInputDefaultHeight)
{
    // Exactly one of m_multi and m_line is created here and the choice never changes; the other
    // stays null, and later methods test for that.
    QWidget *edit = nullptr;
    if (type == QVInputType::multiRoute) {
        m_multi = new QPlainTextEdit(this);
        m_multi->setFrameShape(QFrame::NoFrame);
        m_multi->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        m_multi->viewport()->setAutoFillBackground(false);
        // Without a margin the first line of text starts at the editor's top edge, where
        // paintLabel() expects it when it rests the label on that line.
        m_multi->document()->setDocumentMargin(0);
        connect(m_multi, &QPlainTextEdit::textChanged, this, [this] {
            updateFloat(true);
            emit textChanged(m_multi->toPlainText());
        });
        edit = m_multi;
    } else {
        m_line = new QLineEdit(this);
        m_line->setFrame(false);
        connect(m_line, &QLineEdit::textChanged, this, [this](const QString &text) {
            updateFloat(true);
            emit textChanged(text);
        });
        connect(m_line, &QLineEdit::returnPressed, this, [this] { emit submitted(m_line->text()); });
        // These hints only guide on-screen keyboards. Restricting what can be typed is the job of
        // setAllowedCharacters().
        if (type == QVInputType::number) {
            m_line->setInputMethodHints(Qt::ImhDigitsOnly);
        } else if (type == QVInputType::ipAddr) {
            m_line->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        }
        edit = m_line;
    }
    edit->setStyleSheet(QString::fromLatin1(kBareEditorStyle));
    edit->setFont(qvFont(kQvInputTextSize));
    // The outline, label and ring are painted by this widget, so it has to hear of the editor's
    // focus changes.
    edit->installEventFilter(this);
    trackKeyboardFocus(edit);
    // Focus given to the field goes on to the editor, which is also why the editor needs the
    // accessible name too.
    setFocusProxy(edit);
    setAccessibleName(label);
    edit->setAccessibleName(label);

    if (type == QVInputType::password) {
        m_toggle = new QVIconButton(QString::fromLatin1(QVIcons::eyeOff), kit_texts::showPassword(), 20,
                                    QVPalette::disabledGrey, this);
        m_toggle->setObjectName(QStringLiteral("visibilityToggle"));
        connect(m_toggle, &QVIconButton::clicked, this, [this] { setObscured(!m_obscured); });
        m_obscured = true;
        applyObscured();
    }

    m_float->setDuration(kFloatMs);
    m_float->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_float, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_floatProgress = value.toReal();
        update();
    });
    updateFloat(false);
    applyTextColour();

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(sizeHint().height());
    setAttribute(Qt::WA_InputMethodEnabled);
    layoutChildren();
}

// Stays valid for the life of the field, as the constructor always creates one of the two.
QWidget *QVInput::editor() const
{
    return m_line ? static_cast<QWidget *>(m_line) : m_multi;
}

void QVInput::setLabel(const QString &label)
{
    // The overhang depends on whether there is a label, not on its wording, so the height changes
    // only when the label goes from empty to non-empty or back.
    const bool overhangChanged = label.isEmpty() != m_label.isEmpty();
    m_label = label;
    setAccessibleName(label);
    editor()->setAccessibleName(label);
    if (overhangChanged) {
        setFixedHeight(sizeHint().height());
        layoutChildren();
    }
    update();
}

QString QVInput::text() const
{
    return m_line ? m_line->text() : m_multi->toPlainText();
}

void QVInput::setText(const QString &text)
{
    // Setting the same text again would move the cursor and clear the undo history for nothing.
    if (text == this->text()) {
        return;
    }
    if (m_line) {
        m_line->setText(text);
    } else {
        m_multi->setPlainText(text);
    }
    updateFloat(false);
}

void QVInput::setObscured(bool obscured)
{
    // A multi-line editor has no echo mode, so the call does nothing there.
    if (!m_line) {
        return;
    }
    m_obscured = obscured;
    applyObscured();
}

void QVInput::applyObscured()
{
    m_line->setEchoMode(m_obscured ? QLineEdit::Password : QLineEdit::Normal);
    // Hidden text must not reach predictive input, auto-correction or the platform's suggestions.
    Qt::InputMethodHints hints = m_line->inputMethodHints();
    // Each flag is set or cleared on top of the current hints, so others such as ImhDigitsOnly
    // survive a switch.
    hints.setFlag(Qt::ImhSensitiveData, m_obscured);
    hints.setFlag(Qt::ImhNoPredictiveText, m_obscured);
    hints.setFlag(Qt::ImhNoAutoUppercase, m_obscured);
    hints.setFlag(Qt::ImhHiddenText, m_obscured);
    m_line->setInputMethodHints(hints);
    // Any single-line field can be obscured, but only a password field has a toggle to keep in
    // step.
    if (m_toggle) {
        m_toggle->setIconName(QString::fromLatin1(m_obscured ? QVIcons::eyeOff : QVIcons::eye));
        m_toggle->setColor(m_obscured ? QVPalette::disabledGrey : QVPalette::secondAccent);
        m_toggle->setAccessibleText(m_obscured ? kit_texts::showPassword() : kit_texts::hidePassword());
    }
}

// The class body goes into the pattern unescaped: "0-9." gives "[0-9.]*", and characters such as
// "]" or "\" keep their regular-expression meaning. The star lets the field be empty. Multi-line
// fields ignore the call, and text set from code is not checked by the validator.
void QVInput::setAllowedCharacters(const QString &characterClass)
{
    if (!m_line) {
        return;
    }
    const QRegularExpression pattern(QStringLiteral("[%1]*").arg(characterClass));
    m_line->setValidator(new QRegularExpressionValidator(pattern, m_line));
}

void QVInput::setAutofillHints(const QStringList &hints)
{
    m_autofillHints = hints;
}

void QVInput::setSuffixWidget(QWidget *suffix)
{
    // The old suffix is deleted at once, so pointers to it become invalid. Passing the same widget
    // again keeps it, and passing null just removes the old one.
    if (m_suffix && m_suffix != suffix) {
        delete m_suffix;
    }
    m_suffix = suffix;
    if (suffix) {
        // setParent() hides a widget, hence the show() that follows.
        suffix->setParent(this);
        suffix->show();
    }
    layoutChildren();
}

void QVInput::setInputHeight(int height)
{
    // This is the height of the box alone; sizeHint() adds the label's overhang.
    m_boxHeight = height;
    setFixedHeight(sizeHint().height());
    layoutChildren();
}

void QVInput::setInputWidth(std::optional<int> width)
{
    if (width) {
        setFixedWidth(*width);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else {
        // setFixedWidth() sets both the minimum and the maximum, so both must be released before
        // the layout can stretch the field again.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

void QVInput::focusInput()
{
    // With this reason the focus ring appears only if the user's last input was a key press rather
    // than a click or touch.
    editor()->setFocus(Qt::OtherFocusReason);
}

QSize QVInput::sizeHint() const
{
    return QSize(240, m_boxHeight + qCeil(labelOverhang()));
}

QSize QVInput::minimumSizeHint() const
{
    return QSize(80, sizeHint().height());
}

// Half of the floating label sticks out above the box. A label 15 pixels high gives 7.5, rounded
// up to 8, so a 48 pixel box makes the widget 56 high. Without a label nothing is added.
qreal QVInput::labelOverhang() const
{
    if (m_label.isEmpty()) {
        return 0.0;
    }
    return qCeil(QFontMetricsF(labelFont(kFloatingLabelSize)).height() / 2.0);
}

// The half-pixel inset centres the 1 pixel outline on whole pixels, which keeps it sharp and
// inside the widget. With an overhang of 8, a width of 240 and a box height of 48 the result is
// (0.5, 8.5, 239, 47).
QRectF QVInput::boxRect() const
{
    const qreal top = labelOverhang();
    return QRectF(0.5, top + 0.5, width() - 1.0, m_boxHeight - 1.0);
}

// Text and password labels use the requested size in normal weight. Other types are demi-bold and
// capped at 13, so their label rests at 13 instead of 14 and still floats at 12.
QFont QVInput::labelFont(qreal pixelSize) const
{
    const bool plain = m_type == QVInputType::text || m_type == QVInputType::password;
    return qvFont(plain ? pixelSize : qMin(pixelSize, 13.0), plain ? QFont::Normal : QFont::DemiBold);
}

// Works from the right edge inwards: each trailing button moves `right` left by its width plus a
// gap of 4, and the editor takes what remains. In a password field 240 wide, `right` starts at
// 231; the 28 pixel toggle sits at x 204 and leaves 199, so the editor runs from 18 with a width
// of 181. qMax keeps that width from going negative in a very narrow field.
void QVInput::layoutChildren()
{
    const QRect box = boxRect().toAlignedRect();
    int right = box.right() - kQvInputPadding;
    auto placeAtEnd = [&](QWidget *w, bool top) {
        const QSize hint = w->sizeHint();
        // QRect::center() rounds down, and the added 1 makes up for it: in a box from 8 to 55 a 28
        // pixel button starts at 18, with 10 pixels free above and below.
        const int y = top ? box.top() + kQvInputPadding : box.center().y() - hint.height() / 2 + 1;
        w->setGeometry(right - hint.width() + 1, y, hint.width(), hint.height());
        right -= hint.width() + 4;
    };
    if (m_toggle) {
        placeAtEnd(m_toggle, false);
    }
    if (m_suffix) {
        // A multi-line field keeps its suffix at the top, beside the first line, instead of
        // centred.
        placeAtEnd(m_suffix, m_multi != nullptr);
    }
    const int left = box.left() + kQvInputPadding + kQvInputTextGap;
    if (m_line) {
        const int h = m_line->sizeHint().height();
        m_line->setGeometry(left, box.center().y() - h / 2 + 1, qMax(0, right - left), h);
    } else {
        const int top = box.top() + kQvInputPadding;
        m_multi->setGeometry(left, top, qMax(0, right - left), qMax(0, box.height() - 2 * kQvInputPadding));
    }
}

void QVInput::updateFloat(bool animate)
{
    const qreal target = editor()->hasFocus() || !text().isEmpty() ? 1.0 : 0.0;
    // Each keystroke gets here, and without this test it would restart a running animation.
    if (target == m_floatTarget) {
        return;
    }
    m_floatTarget = target;
    m_float->stop();
    if (animate && isVisible()) {
        // Starting from the current progress lets a label that turns back halfway move on from
        // where it is, without a jump.
        m_float->setStartValue(m_floatProgress);
        m_float->setEndValue(target);
        m_float->start();
    } else {
        m_floatProgress = target;
        update();
    }
}

// setColor() without a colour group writes the same colour for all groups, so it must be applied
// again whenever the enabled state changes.
void QVInput::applyTextColour()
{
    QPalette palette = editor()->palette();
    palette.setColor(QPalette::Text, isEnabled() ? QVPalette::darkBlue : QVPalette::disabledGrey);
    editor()->setPalette(palette);
}

// The rectangle is centred on the box's top edge and has padding at both ends: a label 60 wide
// gives 68. It serves both as the gap in the outline and as the label's final position, so the two
// stay aligned.
QRectF QVInput::floatingLabelRect() const
{
    const QFontMetricsF metrics(labelFont(kFloatingLabelSize));
    const QRectF box = boxRect();
    const qreal width = metrics.horizontalAdvance(m_label) + 2 * kLabelGapPadding;
    return QRectF(box.left() + kQvInputPadding + 2, box.top() - metrics.height() / 2.0, width,
                  metrics.height());
}

void QVInput::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = boxRect();
    const qreal progress = m_floatProgress;

    painter.save();
    if (!m_label.isEmpty() && progress > 0.0) {
        // The floating label interrupts the outline instead of sitting on top of it.
        QRectF gap = floatingLabelRect();
        // The gap opens from the left as the label rises: one that ends 68 wide is 34 wide at
        // progress 0.5.
        gap.setWidth(gap.width() * progress);
        QPainterPath clip;
        clip.addRect(QRectF(rect()));
        QPainterPath hole;
        hole.addRect(gap);
        painter.setClipPath(clip.subtracted(hole));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(isEnabled() ? QVPalette::darkBlue : QVPalette::disabledGrey, 1.0));
    painter.drawRoundedRect(box, kQvInputRadius, kQvInputRadius);
    if (showsFocusRing(editor())) {
        // Inside the outline, which keeps its colour whatever the focus.
        paintFocusRing(painter, box.adjusted(1.5, 1.5, -1.5, -1.5), kQvInputRadius - 1.0, QVPalette::accent);
    }
    // The clip must be gone before the label is painted, because the label lies in the very gap
    // that was cut out.
    painter.restore();

    paintLabel(painter, box);
}

// Size, position and opacity are all blended by the same progress. Halfway, the size is 14 + (12 -
// 14) * 0.5 = 13 and the opacity 0.65 + 0.35 * 0.5 = 0.825.
void QVInput::paintLabel(QPainter &painter, const QRectF &box)
{
    if (m_label.isEmpty()) {
        return;
    }
    const qreal progress = m_floatProgress;
    const qreal size = kQvInputTextSize + (kFloatingLabelSize - kQvInputTextSize) * progress;
    const QFont font = labelFont(size);
    const QFontMetricsF metrics(font);

    // The resting label starts where the editor's text does. In a multi-line field it is centred
    // on the first line, in a single-line field on the box.
    const qreal restX = box.left() + kQvInputPadding + kQvInputTextGap;
    const qreal restCentreY =
        m_multi ? box.top() + kQvInputPadding + QFontMetricsF(qvFont(kQvInputTextSize)).height() / 2.0
                : box.center().y();
    const QRectF floating = floatingLabelRect();
    const qreal floatX = floating.left() + kLabelGapPadding;
    const qreal floatCentreY = floating.center().y();
    const qreal x = restX + (floatX - restX) * progress;
    const qreal centreY = restCentreY + (floatCentreY - restCentreY) * progress;

    QColor color = isEnabled() ? QVPalette::darkBlue : QVPalette::disabledGrey;
    // Resting inside the empty field, the label reads as a hint.
    color.setAlphaF(0.65 + 0.35 * progress);
    painter.setFont(font);
    painter.setPen(color);
    // The label is shortened with an ellipsis before it can run under the password toggle.
    const qreal right = m_toggle ? m_toggle->geometry().left() - 4 : box.right() - kQvInputPadding;
    const QString shown = metrics.elidedText(m_label, Qt::ElideRight, qMax<qreal>(0.0, right - x));
    painter.drawText(QRectF(x, centreY - metrics.height() / 2.0, right - x, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void QVInput::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The editor's width and the buttons' positions follow from the widget's width, so each resize
    // has to place them again.
    layoutChildren();
}

void QVInput::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        applyTextColour();
        update();
    }
    QWidget::changeEvent(event);
}

bool QVInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == editor()) {
        if (event->type() == QEvent::FocusIn) {
            updateFloat(true);
            // trackKeyboardFocus() repaints only the editor, while the ring is drawn by this
            // widget.
            update();
        } else if (event->type() == QEvent::FocusOut) {
            updateFloat(true);
            update();
            emit focusLost();
        }
    }
    // The events are only observed here, so the editor still handles its own focus changes.
    return QWidget::eventFilter(watched, event);
}

#include "moc_qv_input.cpp"
