#pragma once

#include <QPointer>

#include "widgets/forms.h"

class QAbstractSlider;
class QCheckBox;
class QLabel;
class QPushButton;
class TTextEdit;

// Reports once that a slider reached its maximum.
class TTrackSlider : public QObject
{
    Q_OBJECT
public:
    explicit TTrackSlider(QObject *parent = nullptr) : QObject(parent) {}
    void setSlider(QAbstractSlider *slider);

signals:
    void sliderAtEnd();

private slots:
    void rangeChanged();
    void valueChanged(int value);

private:
    QPointer<QAbstractSlider> slider;
    bool signalled = false;
};

// The licence agreement, to be read to its end before it can be accepted.
class TLicenseViewer : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TLicenseViewer(QWidget *parent = nullptr);

public slots:
    void enableAccept();
    void on_btnClose_clicked();
    void on_acceptance_clicked();

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent *event) override;

private:
    TTrackSlider tracker;
    QLabel *heading;
    TTextEdit *textView;
    QLabel *label;
    QCheckBox *acceptance;
    QPushButton *btnClose;
};

bool showLicenceAgreement(QWidget *parent);
