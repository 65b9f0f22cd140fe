#pragma once

// A translator for language-change tests: answers the (context, source) pairs
// it was given and nothing else. Installed for its lifetime.

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPair>
#include <QTranslator>
#include <QWidget>

class TTestTranslator : public QTranslator
{
public:
    TTestTranslator() { QCoreApplication::installTranslator(this); }
    ~TTestTranslator() override { QCoreApplication::removeTranslator(this); }

    void add(const char *context, const char *source, const QString &text)
    {
        m_texts.insert(qMakePair(QByteArray(context), QByteArray(source)), text);
    }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return m_texts.value(qMakePair(QByteArray(context), QByteArray(source)));
    }
    bool isEmpty() const override { return false; }

    // What the application delivers to every widget when the language changes.
    static void languageChanged(QWidget *widget)
    {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(widget, &change);
    }

private:
    QHash<QPair<QByteArray, QByteArray>, QString> m_texts;
};
