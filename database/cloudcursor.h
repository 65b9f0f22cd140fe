/*
 * Ties an override cursor to the lifetime of an object.
 */
#pragma once

#include <Qt>

// Scoped application-wide override cursor.
class TWaitCursor
{
public:
    explicit TWaitCursor(Qt::CursorShape shape = Qt::WaitCursor);
    ~TWaitCursor();
    // A copy would restore twice.
    TWaitCursor(const TWaitCursor &) = delete;
    TWaitCursor &operator=(const TWaitCursor &) = delete;
};
