/*
 * Adapts TDatenmodul to the installation's ServiceTableStore. Closing and opening pass straight
 * through to the data module. Learned forms are copied into m_learned before the tables are
 * replaced and written back once they reopen, asking the user about forms the update brings too.
 * keepLearnedForms must run before restoreLearnedForms; an empty copy makes the restore do
 * nothing.
 */
#include "core/update/TDatenmodulTableStore.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"

#include <QCoreApplication>
#include <QStringList>
#include "core/services/TDatenmodul.h"

bool TDatenmodulTableStore::CloseServiceTables()
{
    return m_tables.CloseServiceTables();
}

bool TDatenmodulTableStore::OpenServiceTables()
{
    return m_tables.OpenServiceTables();
}

void TDatenmodulTableStore::clearSelectedOnlyViewFlag()
{
    try {
        // Clears only the OnlyTicked bit; every other view flag keeps its value.
        m_tables.SetViewFlags(m_tables.ViewFlags() & ~int(TDatenmodul::OnlyTicked));
    } catch (const SdError&) {
        // A user filter the new tables reject: the flag is cleared all the same, and the
        // view keeps its rows until the next filter change.
    }
}

void TDatenmodulTableStore::keepLearnedForms()
{
    try {
        m_learned = m_tables.learnedForms();
    } catch (const SdError&) {
        // A failed read also drops any earlier copy, so restoreLearnedForms then returns at once.
        m_learned.clear();
    }
}

QString TDatenmodulTableStore::replaceQuestion(const QList<TDatenmodul::LearnedForm>& forms)
{
    QStringList names;
    for (const TDatenmodul::LearnedForm& form : forms)
        names << form.name;
    return QCoreApplication::translate(
               "TDatenmodulTableStore",
               "The database update brings its own form for search services whose form you "
               "taught the submission assistant:\r%1\r\rKeep your forms? Choose No to take those "
               "of the update instead.",
               "IDS_LearnedReplace")
        .arg(names.join(QStringLiteral(", ")));
}

void TDatenmodulTableStore::restoreLearnedForms()
{
    if (m_learned.isEmpty())
        return;
    try {
        // The callback answers true only for No, which the question text ties to taking the
        // update's forms.
        m_tables.restoreLearnedForms(m_learned, [](const QList<TDatenmodul::LearnedForm>& forms) {
            return Platform::messages().confirm(replaceQuestion(forms), Messages::Buttons::YesNo)
                == Messages::Result::No;
        });
    } catch (const SdError& e) {
        Platform::messages().error(e.text());
    }
    // Cleared after success and after an error alike, so a second restore never writes the same
    // forms again.
    m_learned.clear();
}
