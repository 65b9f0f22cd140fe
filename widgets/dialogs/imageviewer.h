#pragma once
// Shows a picture in a modal dialog.

#include "widgets/forms.h"

class TLabelWidget;

class TImageViewerForm : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TImageViewerForm(const QPixmap &pixmap, QWidget *parent = nullptr);
    void retranslateUi() override;
    TLabelWidget *imageLabel() const { return m_label; }

private:
    TLabelWidget *m_label;
};
