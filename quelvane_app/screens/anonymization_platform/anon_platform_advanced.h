#pragma once

#include "quelvane_app/screens/route_table/route_editor_dialog.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <cstdint>
#include <optional>

class AnonymisationPlatformAdvanced;
class QVErrorText;

// The route editor of the platform: name, data source, source and destination filters, refresh
// period, start on boot and the five hops of a new route (no key) or of stored route `key`. The
// fields live in the platform holder; Save stays off until an edited route's fields are filled.
class AnonPlatformAdvanced : public RouteEditorDialog {
    Q_OBJECT
public:
    AnonPlatformAdvanced(std::optional<std::int64_t> routeKey, QWidget *screen);

    bool toEdit() const { return m_routeKey.has_value(); }
    QVInput *nameInput() const { return m_name; }
    QVInput *destinationFilterInput() const { return m_destinationFilter; }
    QVErrorText *errorText() const { return m_error; }
    AnonymisationPlatformAdvanced *hopEditor() const { return m_hops; }

private:
    QWidget *buildLeftColumn(QWidget *parent);
    void render();
    void save();
    static QCoro::Task<void> saveAndClose(AnonPlatformAdvanced *editor);
    static QCoro::Task<void> fillFromRoute(AnonPlatformAdvanced *editor, std::int64_t key);
    void clearFilters();

    std::optional<std::int64_t> m_routeKey;
    QPointer<QWidget> m_screen;
    bool m_filled = true;
    bool m_saving = false;
    QVInput *m_name = nullptr;
    QVInput *m_destinationFilter = nullptr;
    QVErrorText *m_error = nullptr;
    AnonymisationPlatformAdvanced *m_hops = nullptr;
};
