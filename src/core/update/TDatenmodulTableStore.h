#pragma once

#include "core/services/TDatenmodul.h"
#include "core/update/ServiceTableStore.h"

// The installation's view of the program's data module.
class TDatenmodulTableStore final : public ServiceTableStore
{
public:
    explicit TDatenmodulTableStore(TDatenmodul& tables)
        : m_tables(tables)
    { }

    bool CloseServiceTables() override;
    bool OpenServiceTables() override;
    void clearSelectedOnlyViewFlag() override;
    void keepLearnedForms() override;
    void restoreLearnedForms() override;

    // The question whether the new tables' own forms replace learned ones.
    static QString replaceQuestion(const QList<TDatenmodul::LearnedForm>& forms);

private:
    TDatenmodul& m_tables;
    QList<TDatenmodul::LearnedForm> m_learned;
};
