#pragma once

#include <QAbstractButton>

// One of the embedded pictures (QVAssets), scaled to a fixed width, that can be clicked.
class ClickablePicture : public QAbstractButton {
    Q_OBJECT
public:
    ClickablePicture(const QString &picturePath, int width, QWidget *parent = nullptr);

    QString picturePath() const { return m_path; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    QSize m_size;
};
