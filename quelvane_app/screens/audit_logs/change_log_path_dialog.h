#pragma once

#include "quelvane_app/components/qv_modal.h"

class QVButton;
class QVInput;

// "Change Log Path": one field for the directory the service writes its action log to, prefilled
// with the current one. Save reports the entered text with surrounding blanks removed; the page
// decides what to do with it. It deletes itself when closed.
class ChangeLogPathDialog : public QVModal {
    Q_OBJECT
public:
    ChangeLogPathDialog(const QString &currentDirectory, QWidget *parent);

    QVInput *input() const { return m_input; }
    QVButton *saveButton() const { return m_save; }
    QVButton *cancelButton() const { return m_cancel; }

signals:
    void saveRequested(const QString &directory);

private:
    QVInput *m_input;
    QVButton *m_save;
    QVButton *m_cancel;
};
