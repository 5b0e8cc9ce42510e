#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class BrimwallLeft;
class PageRefreshDriver;

// The Brimwall screen: its panel, the stored definition read once when shown, and the data kept
// fresh by a refresh driver whose failures become the panel's error text.
class BrimwallPage : public QWidget {
    Q_OBJECT
public:
    explicit BrimwallPage(QWidget *parent = nullptr);

    BrimwallLeft *panel() const { return m_left; }
    PageRefreshDriver *refreshDriver() const { return m_driver; }
    const std::optional<QString> &errorText() const { return m_errorText; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setErrorText(std::optional<QString> text);

    BrimwallLeft *m_left;
    PageRefreshDriver *m_driver;
    std::optional<QString> m_errorText;
    bool m_definitionRequested = false;
};
