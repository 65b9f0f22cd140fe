/*
 * Shows a pixmap in a label that fills the window and scales the picture to fit.
 */
#include "widgets/dialogs/imageviewer.h"

#include <QGridLayout>

#include "widgets/labelwidget.h"

TImageViewerForm::TImageViewerForm(const QPixmap &pixmap, QWidget *parent) : TKorvunForm(parent)
{
    setObjectName(QStringLiteral("ImageViewerForm"));
    resize(300, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *grid = new QGridLayout(this);
    m_label = new TLabelWidget(this);
    m_label->setObjectName(QStringLiteral("imageLabel"));
    m_label->setResizeImageToFit(true);
    grid->addWidget(m_label, 0, 0);
    retranslateUi();
    m_label->setPixmap(pixmap);
    // The minimum follows the picture within 200 by 100 and 600 by 500: a 1000 by 50 picture gives
    // 600 by 100.
    m_label->setMinimumSize(pixmap.size().expandedTo(QSize(200, 100)).boundedTo(QSize(600, 500)));
}

void TImageViewerForm::retranslateUi()
{
    setWindowTitle(tr("Image viewer"));
}
