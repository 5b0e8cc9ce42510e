#pragma once

#include <QAbstractButton>

// The kit's checkbox. It keeps its own ticked state: a user change sets it and then emits
// changed(); a new initial value from the screen replaces it only when that value differs
// from the previous initial value. A screen that refuses a change puts the box back with
// setChecked(), which sends no change notice. An optional text beside the box is part of its
// tap area.
class QVCheckbox : public QAbstractButton {
    Q_OBJECT
public:
    explicit QVCheckbox(bool initialValue = false, const QString &text = {}, QWidget *parent = nullptr);

    // Called on every rebuild of the screen with the value it shows.
    void setInitialValue(bool value);
    bool initialValue() const { return m_initialValue; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Emitted after a change by the user, with the new state.
    void changed(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    bool event(QEvent *event) override;

private:
    QRectF boxRect() const;

    bool m_initialValue;
    // The label was cut at the last paint.
    bool m_labelCut = false;
};
