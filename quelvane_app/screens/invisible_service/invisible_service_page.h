#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class InvServLeft;
class PageRefreshDriver;

// The Invisible Services screen: the panel with the account's services, kept fresh by a refresh
// driver (its first fetch shows the loading indicator, the periodic ones do not).
class InvisibleServicePage : public QWidget {
    Q_OBJECT
public:
    explicit InvisibleServicePage(QWidget *parent = nullptr);

    InvServLeft *panel() const { return m_left; }
    PageRefreshDriver *refreshDriver() const { return m_driver; }

private:
    InvServLeft *m_left;
    PageRefreshDriver *m_driver;
};
