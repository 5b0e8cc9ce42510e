#include "quelvane_app/utils/select_dialog.h"

#include "quelvane_app/components/hover_container.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/components/qv_palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kBox = 500;
constexpr int kListWidth = 316;
constexpr int kListHeight = 381;
constexpr int kListMargin = 10;
constexpr int kEntryPadding = 10;
} // namespace

QWidget *selectDialogTextEntry(const QString &text, bool selected)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(text, row);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(qvFont(14, QFont::DemiBold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, selected ? QVPalette::linkBlue : QVPalette::darkBlue);
    label->setPalette(palette);
    layout->addWidget(label, 1);
    if (selected) {
        layout->addWidget(new QVIcon(QString::fromLatin1(QVIcons::check), 18, QVPalette::linkBlue, row));
    }
    return row;
}

QVModal *showSelectDialogGeneric(QWidget *screen, std::function<void(int)> onSelected, int count,
                                 const SelectEntryDrawer &drawEntry, const QString &title, int selectedIndex)
{
    auto *modal = new QVModal(title, screen);
    modal->setObjectName(QStringLiteral("selectDialog"));
    modal->setAttribute(Qt::WA_DeleteOnClose);
    modal->setMaximumBoxSize(QSize(kBox, kBox));

    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("selectDialog.list"));
    auto *entries = new QVBoxLayout(list);
    entries->setContentsMargins(0, 0, 0, 0);
    entries->setSpacing(0);
    QPointer<QVModal> guard(modal);
    for (int i = 0; i < count; ++i) {
        auto *entry = new HoverContainer(drawEntry(i, i == selectedIndex), list);
        entry->setObjectName(QStringLiteral("selectDialog.entry.%1").arg(i));
        entry->setClickable(true);
        entry->layout()->setContentsMargins(kEntryPadding, kEntryPadding, kEntryPadding, kEntryPadding);
        QObject::connect(entry, &HoverContainer::clicked, modal, [guard, onSelected, i] {
            if (onSelected) {
                onSelected(i);
            }
            if (guard) {
                guard->accept();
            }
        });
        entries->addWidget(entry);
    }
    entries->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("selectDialog.scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The list scrolls to the entry that takes the focus; the frame itself is no Tab stop.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(list);
    list->setAutoFillBackground(false);
    list->adjustSize();
    // Short lists shrink to their entries; long ones scroll within the list's full height.
    scroll->setFixedSize(kListWidth, qMin(kListHeight, list->sizeHint().height()));

    auto *holder = new QWidget;
    auto *margins = new QVBoxLayout(holder);
    margins->setContentsMargins(kListMargin, 0, kListMargin, 0);
    margins->addWidget(scroll);
    modal->setContent(holder);
    modal->open();
    return modal;
}

QVModal *showSelectDialog(QWidget *screen, std::function<void(int)> onSelected, const QStringList &entries,
                          const QString &title, int selectedIndex)
{
    return showSelectDialogGeneric(
        screen, std::move(onSelected), static_cast<int>(entries.size()),
        [entries](int index, bool selected) { return selectDialogTextEntry(entries[index], selected); },
        title, selectedIndex);
}
