#pragma once

// Mnemonics of menus and dialogs, for the gui tests: no two entries of one menu or one
// dialog may share one.

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace MnemonicCheck {

inline QChar mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

// "where: 'x' in A and B" for every letter used twice among texts.
inline QStringList clashes(const QString& where, const QStringList& texts)
{
    QHash<QChar, QString> seen;
    QStringList found;
    for (const QString& text : texts) {
        const QChar letter = mnemonic(text);
        if (letter.isNull())
            continue;
        if (seen.contains(letter))
            found << QStringLiteral("%1: '%2' in \"%3\" and \"%4\"").arg(where, letter, seen[letter], text);
        else
            seen.insert(letter, text);
    }
    return found;
}

// The texts of a dialog that carry mnemonics: buttons, group boxes and labels of inputs.
inline QStringList dialogTexts(QWidget* dialog)
{
    QStringList texts;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
        if (b->isVisibleTo(dialog))
            texts << b->text();
    }
    for (QGroupBox* g : dialog->findChildren<QGroupBox*>()) {
        if (g->isVisibleTo(dialog))
            texts << g->title();
    }
    for (QLabel* l : dialog->findChildren<QLabel*>()) {
        if (l->buddy() && l->isVisibleTo(dialog))
            texts << l->text();
    }
    return texts;
}

} // namespace MnemonicCheck
