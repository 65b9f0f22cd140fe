/*
 * Builds a print dialog on the heap; a non-null parent also deletes it.
 */
#include "widgets/printdialog.h"

#include <QPrintDialog>

QPrintDialog *newPrintDialog(QPrinter *printer, QWidget *parent)
{
    return new QPrintDialog(printer, parent);
}
