/*
 * Passes on the size hints of the page shown while m_adjustSizeToCurrent is set, and has the
 * surrounding layout ask for them again when the page changes.
 */
#include "widgets/stackedwidget.h"

TStackedWidget::TStackedWidget(QWidget *parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, [this] {
        if (m_adjustSizeToCurrent)
            updateGeometry();
    });
}

TStackedWidget::~TStackedWidget() = default;

QSize TStackedWidget::sizeHint() const
{
    // Without pages currentWidget() is null and the base class answers.
    if (m_adjustSizeToCurrent && currentWidget())
        return currentWidget()->sizeHint();
    return QStackedWidget::sizeHint();
}

QSize TStackedWidget::minimumSizeHint() const
{
    if (m_adjustSizeToCurrent && currentWidget())
        return currentWidget()->minimumSizeHint();
    return QStackedWidget::minimumSizeHint();
}
