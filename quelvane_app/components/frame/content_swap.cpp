/*
 * Hides replaced content and schedules its deletion, ignoring null or unchanged content.
 */
#include "quelvane_app/components/frame/content_swap.h"

#include <QWidget>

void retireContent(QWidget *old, QWidget *next)
{
    if (old && old != next) {
        old->hide();
        old->deleteLater();
    }
}
