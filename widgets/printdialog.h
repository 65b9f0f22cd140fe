#pragma once

// The toolkit's print dialog for a printer; the caller owns it.

class QPrintDialog;
class QPrinter;
class QWidget;

QPrintDialog *newPrintDialog(QPrinter *printer, QWidget *parent);
