#pragma once
// The "Musical Content" group of the extract and item editors: tonality, key
// signature, tonic, meter, tempo, tempo term and featured instrument of one
// extract, written back into the record by applyTo.

#include <QGroupBox>

class TContentExtract;
class TContentFile;

namespace Ui {
class ContentMusicalWidget;
}

class TContentMusicalWidget : public QGroupBox
{
    Q_OBJECT
public:
    explicit TContentMusicalWidget(QWidget *parent = nullptr);
    ~TContentMusicalWidget() override;

    void setContent(TContentFile *file, TContentExtract *extract);
    void applyTo();

    Ui::ContentMusicalWidget *form() const { return ui; }

private slots:
    void on_tonality_currentIndexChanged(int index);
    void on_keySignature_currentIndexChanged(int index);
    void on_meter_currentIndexChanged(int index);
    void on_tempo_tempoChanged(int tempo);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillLists();
    void selectTonicOfKey();
    void selectTempoTerm(int tempo);

    Ui::ContentMusicalWidget *ui;
    TContentFile *m_file = nullptr;
    TContentExtract *m_extract = nullptr;
    bool m_updating = false;
    // What setContent showed of the meta items, so an unchanged visit writes nothing.
    int m_shownTempoTerm = 0;
    int m_shownInstrument = 0;
};
