#pragma once

#include "quelvane_app/screens/route_table/route_editor_dialog.h"

#include <QPointer>
#include <string>

class AnonymisationServiceAdvanced;

// The route editor of one service row: data source and filter, refresh period, start on boot,
// and the tunnel and privacy hops. Its fields live in the services holder; they reach the row
// and the service only on Save, and however the editor closes it is empty again afterwards.
class AnonymiseServiceAdvanced : public RouteEditorDialog {
    Q_OBJECT
public:
    AnonymiseServiceAdvanced(std::string serviceKey, QWidget *screen);

    const std::string &serviceKey() const { return m_serviceKey; }
    AnonymisationServiceAdvanced *routeEditor() const { return m_panels; }

private:
    QWidget *buildHeader(QWidget *parent);
    QWidget *buildLeftColumn(QWidget *parent);
    void render();
    void save();

    std::string m_serviceKey;
    QPointer<QWidget> m_screen;
    QLabel *m_organization = nullptr;
    QLabel *m_name = nullptr;
    AnonymisationServiceAdvanced *m_panels = nullptr;
};
