#pragma once

#include <QWidget>
#include <optional>

class LandingPageLayout;

// The sign-in screen: a busy indicator while the session is not known, the upgrade card when
// this version should or must be upgraded, and otherwise the sign-in card.
class AuthScreen : public QWidget {
    Q_OBJECT
public:
    enum class Content { busy, upgrade, signIn };

    explicit AuthScreen(QWidget *parent = nullptr);

    Content content() const { return *m_content; }
    QWidget *contentWidget() const;
    LandingPageLayout *layout() const { return m_layout; }

    void render();

private:
    LandingPageLayout *m_layout;
    std::optional<Content> m_content;
};
