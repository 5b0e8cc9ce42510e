#pragma once

#include <QWidget>

// An error message in bold red. It takes no room at all while its text is empty.
class QVErrorText : public QWidget {
    Q_OBJECT
public:
    explicit QVErrorText(const QString &text = {}, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setTextSize(qreal pixelSize);
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void syncVisibility();

    QString m_text;
    qreal m_size = 15.0;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};
