#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class AnonPlatformLeft;
class PageRefreshDriver;

// The Anonymisation Platform screen. It keeps the holder's data fresh with a refresh driver,
// loads the route table when first shown, and shows only a note to accounts below the plan that
// includes the feature.
class AnonymisationPlatformPage : public QWidget {
    Q_OBJECT
public:
    explicit AnonymisationPlatformPage(QWidget *parent = nullptr);

    // None for no signed-in account or one of the plan that includes the feature.
    static std::optional<QString> pageMessage();

    AnonPlatformLeft *panel() const { return m_left; }
    PageRefreshDriver *refreshDriver() const { return m_driver; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void render();

    AnonPlatformLeft *m_left;
    PageRefreshDriver *m_driver;
    bool m_tableRequested = false;
};
