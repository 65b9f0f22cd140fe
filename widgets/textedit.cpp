#include "widgets/textedit.h"

TTextEdit::TTextEdit(QWidget *parent) : QTextEdit(parent) {}

QSize TTextEdit::sizeHint() const { return QSize(20, 20); }
QSize TTextEdit::minimumSizeHint() const { return QSize(20, 20); }
