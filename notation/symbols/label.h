#pragma once
// Texts above or below the event columns of a measure: plain or html.

#include "notation/symbol.h"

#include <QFont>
#include <QPointer>

class QTextDocument;
class QUrl;
class QVariant;
class TNotationEventDivision;

// What html texts from outside (shared scores, courses, the cloud) may load:
// the program's resources (":/", "qrc:") and "data:" addresses. Files and
// network addresses give an empty resource (a blank picture for images).
QVariant safeTextResource(int type, const QUrl& url);

class TNotationMeasureLabel {
public:
    TNotationMeasureLabel();
    TNotationMeasureLabel(const TNotationMeasureLabel& other);
    TNotationMeasureLabel& operator=(const TNotationMeasureLabel&) = delete;
    ~TNotationMeasureLabel();

    void assign(const TNotationMeasureLabel& other);
    QFont font() const;
    void setFont(const QFont& font);
    // Measures the label; returns its width.
    int layout();
    void paint(TCanvas* canvas, int dx, int dy);
    QTextDocument* document() const;

    int position = 1;
    bool between = false;
    TNotationTextItem item;
    bool html = false;
    int alignment = Qt::AlignLeft;
    bool bold = false;
    QColor colour = QColor(Qt::black);
    QString family;
    bool italic = false;
    int size = 10;
    bool underline = false;
    QString text;
    // The event column the label hangs on since the last layout (not copied).
    TNotationEventDivision* column = nullptr;

private:
    void dropDocument();
    // The html document (a QTextDocument), guarded while scheduled for deletion.
    QPointer<QObject> m_document;
};

class TNotationLabelList {
public:
    TNotationLabelList() = default;
    TNotationLabelList(const TNotationLabelList&) = delete;
    TNotationLabelList& operator=(const TNotationLabelList&) = delete;
    ~TNotationLabelList() { clear(); }

    void assign(const TNotationLabelList& other);
    void clear();
    int count() const { return labels.size(); }
    TNotationMeasureLabel* at(int i) const { return i >= 0 && i < labels.size() ? labels.at(i) : nullptr; }
    TNotationMeasureLabel* append();

    QList<TNotationMeasureLabel*> labels;
    int position = 1;
    bool between = false;
};
