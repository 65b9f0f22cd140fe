/*
 * Shows the licence text in a modal dialog and reports whether the user accepted it. A tracker
 * follows the text's scroll bar and signals once when it reaches the bottom, which unlocks the
 * acceptance box and the button. The box's state then decides what the button does: accept, or
 * refuse after a confirmation. A text too short to scroll is unlocked when the dialog is shown.
 */
#include "users/licenceviewer.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include "core/utilities.h"
#include "settings/programsettings.h"
#include "widgets/textedit.h"

// The explicit call matters when the resources sit in a static library, where the linker can drop
// their automatic registration. Qt requires the macro to be used outside any namespace.
static void initLicenceResources() { Q_INIT_RESOURCE(licence); }

// Passing null just detaches the tracker. Replacing the slider does not reset signalled, so one
// tracker emits sliderAtEnd at most once.
void TTrackSlider::setSlider(QAbstractSlider *s)
{
    // A slider left connected would have its values compared with the new slider's maximum.
    if (slider) {
        disconnect(slider, &QAbstractSlider::rangeChanged, this, &TTrackSlider::rangeChanged);
        disconnect(slider, &QAbstractSlider::valueChanged, this, &TTrackSlider::valueChanged);
    }
    slider = s;
    if (slider) {
        connect(slider, &QAbstractSlider::rangeChanged, this, &TTrackSlider::rangeChanged);
        connect(slider, &QAbstractSlider::valueChanged, this, &TTrackSlider::valueChanged);
        valueChanged(slider->value());
    }
}

// The end can be reached without the value moving: at 600 of 800, a larger window that cuts the
// maximum to 600 leaves the value at the end.
void TTrackSlider::rangeChanged()
{
    if (slider)
        valueChanged(slider->value());
}

void TTrackSlider::valueChanged(int value)
{
    // Before layout a scroll bar stands at 0 of 0, which would count as the end without the test
    // for a positive maximum.
    if (slider && value == slider->maximum() && slider->maximum() > 0 && !signalled) {
        signalled = true;
        emit sliderAtEnd();
    }
}

TLicenseViewer::TLicenseViewer(QWidget *parent)
    : TKorvunForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    initLicenceResources();
    setWindowTitle(QStringLiteral(" "));
    resize(900, 500);
    setMinimumSize(900, 500);
    auto *layout = new QVBoxLayout(this);
    heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setProperty("style", QStringLiteral("heading1"));
    textView = new TTextEdit(this);
    textView->setObjectName(QStringLiteral("textView"));
    textView->setReadOnly(true);
    textView->setTabChangesFocus(true);
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("widget"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(row);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);\nfont: bold;"));
    QSizePolicy hint(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // the row keeps its place once the hint has gone
    hint.setRetainSizeWhenHidden(true);
    label->setSizePolicy(hint);
    acceptance = new QCheckBox(row);
    acceptance->setObjectName(QStringLiteral("acceptance"));
    btnClose = new QPushButton(row);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setMinimumWidth(110);
    btnClose->setProperty("style", QStringLiteral("btnBlankDark"));
    rowLayout->addWidget(label);
    rowLayout->addItem(new QSpacerItem(80, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    rowLayout->addWidget(acceptance);
    rowLayout->addItem(new QSpacerItem(60, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    rowLayout->addWidget(btnClose);
    layout->addWidget(heading);
    layout->addWidget(textView, 1);
    layout->addWidget(row);

    // Needs the label, box and button to exist already, as it also sets the button's caption from
    // the box.
    retranslateUi();
    btnClose->setEnabled(false);
    acceptance->setChecked(false);
    acceptance->setEnabled(false);

    // Only an exact de_DE selects the German text; de_AT, for example, gets the English one.
    const bool german = programSettings()->LANG_CURRENT == QLatin1String("de_DE");
    const QByteArray bytes = readFileBytes(german ? QStringLiteral(":/setup/german_licence.html")
                                                  : QStringLiteral(":/setup/english_licence.html"));
    textView->setHtml(QString::fromUtf8(bytes));

    // Connected before setSlider, which checks the current position at once and could already
    // emit.
    connect(&tracker, &TTrackSlider::sliderAtEnd, this, &TLicenseViewer::enableAccept);
    tracker.setSlider(textView->verticalScrollBar());
    connect(btnClose, &QPushButton::clicked, this, &TLicenseViewer::on_btnClose_clicked);
    connect(acceptance, &QCheckBox::clicked, this, &TLicenseViewer::on_acceptance_clicked);
}

void TLicenseViewer::retranslateUi()
{
    heading->setText(tr("License agreement"));
    label->setText(tr("Please read through the agreement to enable the acceptance box and button.  "
                      "Use the scroll bar to move down."));
    acceptance->setText(tr("I accept the terms and conditions of this agreement."));
    on_acceptance_clicked();
}

// Covers the zero maximum that the tracker ignores. The zero timer defers the test until control
// returns to the event loop, giving the layout a chance to set the scroll range.
void TLicenseViewer::showEvent(QShowEvent *event)
{
    TKorvunForm::showEvent(event);
    // a text that needs no scrolling can be accepted at once
    QTimer::singleShot(0, this, [this]() {
        if (textView->verticalScrollBar()->maximum() == 0)
            enableAccept();
    });
}

void TLicenseViewer::enableAccept()
{
    // the end was reached: the hint to scroll down has done its work
    label->hide();
    acceptance->setEnabled(true);
    // Has to follow setEnabled, since a disabled widget cannot take the focus.
    acceptance->setFocus();
    btnClose->setEnabled(true);
}

void TLicenseViewer::on_acceptance_clicked()
{
    btnClose->setText(acceptance->isChecked() ? tr("I accept") : tr("Close"));
}

// The button is enabled without the box being ticked, so this is also the way to refuse. Answering
// no keeps the dialog open.
void TLicenseViewer::on_btnClose_clicked()
{
    if (acceptance->isChecked()) {
        accept();
        return;
    }
    if (!askYesNo(tr("You have not accepted the agreement and you will NOT be able to use the software "
                     "without accepting the agreement.\n\nAre you sure you wish to close?"),
                  QMessageBox::No))
        return;
    showError(tr("You have not accepted the aggreement."), true);
    reject();
}

bool showLicenceAgreement(QWidget *parent)
{
    auto *viewer = new TLicenseViewer(parent);
    const bool accepted = viewer->exec() == QDialog::Accepted;
    viewer->deleteLater();
    return accepted;
}
