#pragma once

#include "quelvane_app/components/qv_modal.h"

#include <QFont>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QVBoxLayout;
class QVButton;
class QVCheckbox;
class QVInput;
class RouteTableHolder;

// The route editor of a route table's row: a white dialog whose fields live in the table's
// holder. The fields every such editor has are made here, bound to the holder: the data-source
// button and its dialog, the source filter, the refresh period with its explanation, the
// start-on-boot box, and Cancel and Save. A feature's editor makes each where it stands in its
// form (the order is the order of the keyboard focus), and its hops with RouteTableHopEditor.
class RouteEditorDialog : public QVModal {
    Q_OBJECT
public:
    QVButton *dataSourceButton() const { return m_dataSource; }
    QVInput *sourceFilterInput() const { return m_sourceFilter; }
    QComboBox *refreshPeriodBox() const { return m_refreshPeriod; }
    QVCheckbox *startOnBootCheckbox() const { return m_startOnBoot; }
    QVButton *saveButton() const { return m_save; }
    QVButton *cancelButton() const { return m_cancel; }

    // The periods a route may be refreshed by, as the service names them.
    static const QStringList &refreshPeriods();

protected:
    // `prefix` begins the object names ("anonymisationPlatform.editor"); the box is at most
    // `width` wide.
    RouteEditorDialog(RouteTableHolder &holder, const QString &prefix, const QString &title, int width,
                      QWidget *screen);

    // The form inside the box, and the column of fields on its left, `width` wide.
    QVBoxLayout *makeForm(QWidget *content);
    static QVBoxLayout *makeFieldColumn(QWidget *fields, int width);
    QVButton *makeDataSourceButton(QWidget *parent);
    QVInput *makeSourceFilter(QWidget *parent);
    QWidget *makeRefreshPeriodRow(QWidget *parent);
    QVCheckbox *makeStartOnBoot(QWidget *parent);
    QVButton *makeCancelButton(QWidget *parent);
    QVButton *makeSaveButton(const QString &label, QWidget *parent);
    // Under the form's heading: the fields on the left, and on the right "Define your Quelvane
    // route" over the hops.
    static void addColumns(QVBoxLayout *form, QWidget *fields, QWidget *hops, QWidget *parent);

    // Shows the holder's fields.
    void renderFields();

    // Writes back only what differs, so that typing keeps its cursor.
    static void showText(QVInput *input, const QString &value);
    // A text of the editor, dark blue and wrapping, shown as plain text.
    static QLabel *editorText(const QString &value, qreal size, QFont::Weight weight, QWidget *parent);
    // The thin grey line under the editor's heading.
    static QWidget *divider(QWidget *parent);

private:
    void selectDataSource();

    RouteTableHolder &m_holder;
    QString m_prefix;
    int m_width;
    QVButton *m_dataSource = nullptr;
    QVInput *m_sourceFilter = nullptr;
    QComboBox *m_refreshPeriod = nullptr;
    QVCheckbox *m_startOnBoot = nullptr;
    QVButton *m_cancel = nullptr;
    QVButton *m_save = nullptr;
};
