#pragma once

#include <QWidget>

// A round badge with the plan's colour gradient and the user's initial.
class PlanAvatar : public QWidget {
    Q_OBJECT
public:
    explicit PlanAvatar(int size = 40, QWidget *parent = nullptr);

    void setUser(const QString &userName, const QString &planLabel);
    QString initial() const { return m_initial; }
    QString planLabel() const { return m_planLabel; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_size;
    QString m_initial;
    QString m_planLabel;
};
