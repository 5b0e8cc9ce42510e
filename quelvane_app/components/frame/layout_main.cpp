/*
 * Stacks the top bar over a row of side bar and content. The layouts make all three widgets
 * children of this frame, and none may be null, since each is used while the frame is built.
 */
#include "quelvane_app/components/frame/layout_main.h"

#include "quelvane_app/components/frame/qv_sidebar.h"
#include "quelvane_app/components/frame/qv_topbar.h"
#include "quelvane_app/components/qv_palette.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

LayoutMain::LayoutMain(QVTopbar *topbar, QVSidebar *sidebar, QWidget *content, QWidget *parent)
    : QWidget(parent), m_topbar(topbar), m_sidebar(sidebar), m_content(content)
{
    setObjectName(QStringLiteral("layoutMain"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    topbar->setBarHidden(false);
    column->addWidget(topbar);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(sidebar);
    // Without auto-fill a plain child widget would not paint the Window colour set below.
    content->setAutoFillBackground(true);
    QPalette white = content->palette();
    white.setColor(QPalette::Window, QVPalette::white);
    content->setPalette(white);
    row->addWidget(content, 1);
    column->addLayout(row, 1);
}

#include "moc_layout_main.cpp"
