#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class AnonymizationServiceLeft;
class PageRefreshDriver;

// The Anonymisation Services screen. It loads the stored service routes before the account's
// services, keeps both fresh with a refresh driver, and shows only a note to accounts below the
// plan that includes the feature.
class AnonymisationServicePage : public QWidget {
    Q_OBJECT
public:
    explicit AnonymisationServicePage(QWidget *parent = nullptr);

    // None for no signed-in account or one of the plan that includes the feature.
    static std::optional<QString> pageMessage();

    AnonymizationServiceLeft *panel() const { return m_left; }
    PageRefreshDriver *refreshDriver() const { return m_driver; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void render();

    AnonymizationServiceLeft *m_left;
    PageRefreshDriver *m_driver;
    bool m_tableRequested = false;
    bool m_tableAwaited = false;
};
