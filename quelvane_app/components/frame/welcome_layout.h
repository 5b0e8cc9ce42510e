#pragma once

#include <QWidget>

class QVTopbar;

// The frame of the screens shown before a feature: a hidden top bar above the content.
class WelcomeLayout : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of both; the top bar is switched to its hidden form.
    WelcomeLayout(QVTopbar *topbar, QWidget *content, QWidget *parent = nullptr);

    QVTopbar *topbar() const { return m_topbar; }
    QWidget *content() const { return m_content; }

private:
    QVTopbar *m_topbar;
    QWidget *m_content;
};
