/*
 * Stacks the top bar above the content, which gets the remaining height through its stretch of 1.
 * `topbar` must not be null, because it is switched to its hidden form before being added.
 */
#include "quelvane_app/components/frame/welcome_layout.h"

#include "quelvane_app/components/frame/qv_topbar.h"

#include <QVBoxLayout>

WelcomeLayout::WelcomeLayout(QVTopbar *topbar, QWidget *content, QWidget *parent)
    : QWidget(parent), m_topbar(topbar), m_content(content)
{
    setObjectName(QStringLiteral("welcomeLayout"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    topbar->setBarHidden(true);
    column->addWidget(topbar);
    column->addWidget(content, 1);
}

#include "moc_welcome_layout.cpp"
