/*
 * Fills a tree with the library files that match the search box and hands the chosen row's extract
 * number to the question on closing. The constructor works out the content type and the earlier
 * choice, then runs the first search, which uses up that preselection. Each later search rebuilds
 * the whole tree. File and extract rows both carry an extract number, a file row that of its
 * default extract, so playing and storing treat them alike.
 */
#include "library/editors/extractselectform.h"
#include "ui_extractselectform.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>

#include "library/contentfile.h"
#include "library/contentquestion.h"
#include "settings/programsettings.h"
#include "theory/duration.h"
#include "widgets/buttonimages.h"

namespace {
const Qt::WindowFlags pickerFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;

// Without settings, or with a negative LANG_RHYTHM, language 0 is used.
QString expandedText(const QString &text)
{
    const TProgramSettings *s = programSettings();
    return TDuration::expandDurationTags(text, s ? qMax(0, s->LANG_RHYTHM) : 0);
}

// Null for other types makes the constructor leave the row icon empty.
const char *typeImageName(int contentType)
{
    switch (contentType) {
    case ctAudio: return "btnAudio";
    case ctImage: return "btnImage";
    case ctNotation: return "btnNotation";
    case ctMidi: return "btnMidi";
    default: return nullptr;
    }
}
} // namespace

TExtractSelectForm::TExtractSelectForm(TAppSession *session, TContentQuestion *question, int usage,
                                       const QString &requirement, bool &hasItems, int choice, QWidget *parent)
    : TKorvunForm(parent, pickerFlags), m_session(session), m_question(question), m_usage(usage), m_choice(choice),
      ui(new Ui::ExtractSelectForm)
{
    ui->setupUi(this);
    ui->btnHelp->hide();
    ui->search->installEventFilter(this);
    ui->fileTree->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->search->setText(requirement);
    m_contentType = contentTypeOfUsage(usage);
    if (const char *image = typeImageName(m_contentType))
        m_typeIcon = TButtonImages::instance()->icon(QLatin1String(image));
    ui->playControls->setVisible(m_contentType != ctImage);
    ui->windowCaption->setText(tr("Select %1").arg(contentTypeString(m_contentType)));
    setWindowTitle(QStringLiteral(" "));
    m_questionExtract = question ? question->questionExtract(usage, choice) : nullptr;
    // A question extract flagged deleted counts as no choice. Kind 2 looks for the number among
    // file rows, kind 3 among extract rows, and 0 looks for nothing. If the library no longer has
    // the extract, kind 3 finds no row and the first file stays current.
    if (m_questionExtract && !m_questionExtract->deleted) {
        m_currentExtract = contentFileData().extractByNum(m_questionExtract->extractNum);
        m_preselectedExtract = m_questionExtract->extractNum;
        m_preselectKind = m_currentExtract && m_currentExtract->isDefault ? 2 : 3;
    }
    // This must follow the preselection fields, which it reads and resets, and come before
    // hasItems, which counts its rows.
    on_search_textEditedDelayed();
    ui->search->setFocus();
    hasItems = ui->fileTree->topLevelItemCount() > 0;
    setPreferredSize(10000, 10000);
}

TExtractSelectForm::~TExtractSelectForm() { delete ui; }

void TExtractSelectForm::retranslateUi()
{
    ui->retranslateUi(this);
    setWindowTitle(QStringLiteral(" "));
    ui->windowCaption->setText(tr("Select %1").arg(contentTypeString(m_contentType)));
}

TContentExtract *TExtractSelectForm::extractOfItem(QTreeWidgetItem *item) const
{
    // Composer rows are ruled out because their value is a file number, and looking that up as an
    // extract number could give an unrelated extract.
    if (!item || (item->type() != rowFile && item->type() != rowExtract))
        return nullptr;
    return contentFileData().extractByNum(ui->fileTree->itemValue(item));
}

void TExtractSelectForm::on_search_textEditedDelayed()
{
    TContentFileList &files = contentFileData().files;
    // The loop opens a new composer row whenever the composer number changes, so it relies on a
    // composer's files standing together.
    files.sort();
    TTreeWidget *tree = ui->fileTree;
    tree->clear();
    tree->setColumnCount(3);
    tree->setHeaderLabels({tr("Media"), tr("Details"), tr("Description")});
    tree->header()->setStretchLastSection(true);
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_search.filesOfType(ui->search->text(), m_contentType);
    QTreeWidgetItem *composerRow = nullptr;
    int composerRowNum = -1;
    QTreeWidgetItem *current = nullptr;
    bool preselectedFound = false;
    for (TContentFile *f : files) {
        if (!f->searchMatched || f->contentType != m_contentType)
            continue;
        // A file without a default extract is left out, as its row would have no extract number to
        // carry.
        TContentExtract *def = f->defaultExtract();
        if (!def)
            continue;
        QTreeWidgetItem *parent = nullptr;
        // Files without a composer number or name go to the top level.
        const QString composer = f->composerNum > 0 ? f->composerName(true) : QString();
        if (!composer.isEmpty()) {
            if (!composerRow || composerRowNum != f->composerNum) {
                composerRow = tree->addItem(nullptr, -1, composer, f->fileNum, rowComposer, 0);
                composerRowNum = f->composerNum;
                composerRow->setExpanded(true);
            }
            parent = composerRow;
        }
        QTreeWidgetItem *fileRow = tree->addItem(parent, -1, f->title(), def->extractNum, rowFile, 0);
        fileRow->setIcon(0, m_typeIcon);
        fileRow->setText(1, def->sizeText());
        fileRow->setText(2, expandedText(def->description));
        fileRow->setExpanded(true);
        // The first file listed is the fallback when the preselected row is not found.
        if (!current)
            current = fileRow;
        if (m_preselectKind == 2 && def->extractNum == m_preselectedExtract && !preselectedFound) {
            current = fileRow;
            preselectedFound = true;
        }
        for (TContentExtract *e : f->extracts) {
            // The default extract is already represented by the file row.
            if (e == def || e->isDefault || !e->searchMatched || e->deleted)
                continue;
            QString text = e->rangeText(f->contentType);
            if (e->name != f->fileName)
                text = e->name + QLatin1Char(' ') + text;
            QTreeWidgetItem *row = tree->addItem(fileRow, -1, text, e->extractNum, rowExtract, 0);
            row->setText(2, expandedText(e->description));
            if (m_preselectKind == 3 && e->extractNum == m_preselectedExtract && !preselectedFound) {
                current = row;
                preselectedFound = true;
            }
        }
    }
    if (current)
        tree->expandParents(current);
    tree->resizeColumnToContents(0);
    tree->resizeColumnToContents(1);
    // The preselection serves one fill only; later searches start at their first match.
    m_preselectKind = 0;
    if (current) {
        // Setting an item that is already current changes no selection, so the signal is sent by
        // hand.
        if (tree->currentItem() == current)
            emit tree->itemSelectionChanged();
        tree->setCurrentItem(current);
    }
}

void TExtractSelectForm::on_playControls_playClicked()
{
    ui->playControls->setSource(extractOfItem(ui->fileTree->currentItem()));
}

bool TExtractSelectForm::eventFilter(QObject *watched, QEvent *event)
{
    // Return and Enter stop here and have no further effect from the search box.
    if (watched == ui->search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return TKorvunForm::eventFilter(watched, event);
}

void TExtractSelectForm::closeEvent(QCloseEvent *event)
{
    // An empty tree lets the window close and stores nothing. Otherwise a file or extract row must
    // be current; with a composer row selected the window stays open.
    if (ui->fileTree->topLevelItemCount() > 0) {
        QTreeWidgetItem *item = ui->fileTree->currentItem();
        const bool valid = item && (item->type() == rowFile || item->type() == rowExtract)
                           && ui->fileTree->itemValue(item) >= 1;
        if (!valid) {
            showWarning(windowTitle(), tr("You need to select a file or an extract."));
            event->ignore();
            return;
        }
        if (m_question)
            m_question->setExtract(m_usage, ui->fileTree->itemValue(item), m_choice, QString());
    }
    TKorvunForm::closeEvent(event);
}
