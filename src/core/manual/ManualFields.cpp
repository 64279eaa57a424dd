/*
 * Builds the name and value list that the submission browser fills into a service's form. There is
 * one entry per field pair, in pair order, and each value is taken from the site's details.
 */
#include "core/manual/ManualFields.h"

#include "core/project/TProjektDetails.h"
#include "core/submit/SubmissionJob.h"

#include <QHash>

namespace ManualFields {

QString ManualDetailValue(int fieldNumber, const TProjektDetails& details)
{
    // The address comes straight from details.URL(). Number 7 and the two IndexNow numbers stay
    // empty, and every other number goes through DetailValue with an empty third argument.
    switch (fieldNumber) {
    case 2:
        return details.URL();
    case 7:
        return QString();
    case DetailNumber::kIndexNowKey:
    case DetailNumber::kIndexNowKeyLocation:
        return QString();
    default:
        return DetailValue(fieldNumber, details, QString());
    }
}

QList<FormField> BuildFieldList(const QList<TDatenmodul::FieldPair>& pairs,
                                const TProjektDetails& details)
{
    QList<FormField> fields;
    QHash<QString, QString> first;
    for (const TDatenmodul::FieldPair& pair : pairs) {
        const QString name = FormFieldName(pair.nameInEngine);
        // A name already seen reuses its first pair's value, so the later pair's own detail number
        // is never looked up.
        auto known = first.constFind(name);
        const QString value
            = known != first.cend() ? *known : ManualDetailValue(pair.detailNumber, details);
        if (known == first.cend())
            first.insert(name, value);
        fields.append({ name, value });
    }
    return fields;
}

} // namespace ManualFields
