#pragma once

// Finds the texts a window shows cut off: visible labels and buttons that are
// narrower than their text needs, or that stick out of a parent that clips
// them, and date and number boxes too narrow for the text they show. Scroll
// areas clip only sideways here; scrolling down is fine.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

inline QString clippedTextName(const QWidget *w, const QString &text)
{
    return QStringLiteral("%1 '%2'").arg(w->objectName(), text.left(40));
}


inline QStringList clippedTexts(QWidget *window)
{
    QStringList found;
    // Buttons drawn without a text (icons, painted chord symbols) count when they are cut off by a parent.
    const auto check = [&](QWidget *w, const QString &text, bool wraps, bool always = false) {
        if ((!always && text.trimmed().isEmpty()) || !w->isVisibleTo(window))
            return;
        // A widget of fixed size (a letter button) is designed that small:
        // only its text itself has to fit
        const bool fixed = w->minimumSize() == w->maximumSize();
        const int needs = fixed ? w->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 2
                                : w->sizeHint().width();
        if (!wraps && !text.trimmed().isEmpty() && w->width() + 1 < needs) {
            found << clippedTextName(w, text) + QStringLiteral(" %1 < %2").arg(w->width()).arg(needs);
            return;
        }
        // Out of an ancestor's bounds? Past a scroll area's viewport only the
        // directions it cannot scroll count.
        bool checkAcross = true, checkDown = true;
        for (QWidget *p = w->parentWidget(); p && p != window->parentWidget(); p = p->parentWidget()) {
            auto *area = p->parentWidget() ? qobject_cast<QAbstractScrollArea *>(p->parentWidget()) : nullptr;
            if (area && area->viewport() == p) {
                checkAcross = checkAcross && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
                checkDown = checkDown && area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
            }
            const QRect r(w->mapTo(p, QPoint(0, 0)), w->size());
            const bool outside = (checkAcross && (r.left() < -1 || r.right() > p->width() + 1))
                                 || (checkDown && (r.top() < -1 || r.bottom() > p->height() + 1));
            if (outside) {
                found << clippedTextName(w, text) + QStringLiteral(" outside %1").arg(p->objectName());
                return;
            }
            if (p == window)
                break;
        }
    };
    for (QLabel *l : window->findChildren<QLabel *>())
        if (l->pixmap() == nullptr || l->pixmap()->isNull())
            check(l, l->text(), l->wordWrap());
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        check(b, b->text(), false, true);
    // Date, time and number boxes: the text must fit the box's edit field.
    for (QAbstractSpinBox *box : window->findChildren<QAbstractSpinBox *>()) {
        auto *edit = box->findChild<QLineEdit *>();
        if (!edit || !box->isVisibleTo(window) || box->text().isEmpty())
            continue;
        const QMargins m = edit->textMargins();
        const int needs = edit->fontMetrics().horizontalAdvance(box->text()) + m.left() + m.right() + 2;
        if (edit->width() < needs)
            found << clippedTextName(box, box->text()) + QStringLiteral(" %1 < %2").arg(edit->width()).arg(needs);
    }
    return found;
}
