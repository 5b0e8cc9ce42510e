#pragma once

#include "quelvane_app/components/qv_input_type.h"

#include <QStringList>
#include <QWidget>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QVariantAnimation;
class QVIconButton;

// The kit's outlined text field. Its label rests inside the empty field and floats onto the
// border while the field has focus or text. A password field hides its characters and ends
// with a show/hide toggle; a multiRoute field takes many lines and an optional suffix button.
class QVInput : public QWidget {
    Q_OBJECT
public:
    explicit QVInput(QVInputType type = QVInputType::text, const QString &label = {},
                     QWidget *parent = nullptr);

    QVInputType type() const { return m_type; }
    QString label() const { return m_label; }
    void setLabel(const QString &label);

    QString text() const;
    void setText(const QString &text);

    bool isObscured() const { return m_obscured; }
    void setObscured(bool obscured);

    // Only these characters can be typed or pasted, as a regular-expression class body ("0-9.").
    void setAllowedCharacters(const QString &characterClass);
    // What the field holds (e-mail, password, one-time code), for the platform's credential store.
    void setAutofillHints(const QStringList &hints);
    QStringList autofillHints() const { return m_autofillHints; }
    // A button at the end of a multiRoute field; the field takes ownership.
    void setSuffixWidget(QWidget *suffix);

    // Height of the outlined box (the floating label adds a little above it).
    void setInputHeight(int height);
    // Nothing: as wide as the layout allows; otherwise a fixed width.
    void setInputWidth(std::optional<int> width);

    QLineEdit *lineEdit() const { return m_line; }
    QPlainTextEdit *textEdit() const { return m_multi; }
    QVIconButton *visibilityToggle() const { return m_toggle; }
    void focusInput();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void textChanged(const QString &text);
    // Enter in a single-line field.
    void submitted(const QString &text);
    void focusLost();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *editor() const;
    qreal labelOverhang() const;
    QRectF boxRect() const;
    QFont labelFont(qreal pixelSize) const;
    QRectF floatingLabelRect() const;
    void layoutChildren();
    void updateFloat(bool animate);
    void applyTextColour();
    void applyObscured();
    void paintLabel(QPainter &painter, const QRectF &box);

    QVInputType m_type;
    QString m_label;
    QStringList m_autofillHints;
    QLineEdit *m_line = nullptr;
    QPlainTextEdit *m_multi = nullptr;
    QVIconButton *m_toggle = nullptr;
    QWidget *m_suffix = nullptr;
    QVariantAnimation *m_float;
    qreal m_floatProgress = 0.0;
    qreal m_floatTarget = 0.0;
    bool m_obscured = false;
    int m_boxHeight;
};
