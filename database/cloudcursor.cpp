/*
 * Pushes a cursor onto Qt's override stack and pops it on destruction.
 */
#include "database/cloudcursor.h"

#include <QCursor>
#include <QGuiApplication>

TWaitCursor::TWaitCursor(Qt::CursorShape shape)
{
    QGuiApplication::setOverrideCursor(QCursor(shape));
}

TWaitCursor::~TWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
