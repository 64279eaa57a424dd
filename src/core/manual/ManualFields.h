#pragma once

#include "core/services/TDatenmodul.h"

#include <QList>
#include <QString>

class TProjektDetails;

// What the submission browser fills into a service's form.
namespace ManualFields {

// The value of site detail fieldNumber for a form the user fills in the browser: the
// value of the request builder's table, except that the site's address is given as it
// was entered and the category (7) is left empty, as the request builder's category text
// belongs to the service's own category list. Unknown numbers give an empty value.
QString ManualDetailValue(int fieldNumber, const TProjektDetails& details);

struct FormField
{
    QString name; // the form field's name
    QString value;

    bool operator==(const FormField&) const = default;
};

// One field per field pair of the service, in order. A name that occurs more than once
// gets the value of its first pair everywhere, as the form has only one such field to
// fill first.
QList<FormField> BuildFieldList(const QList<TDatenmodul::FieldPair>& pairs,
                                const TProjektDetails& details);

} // namespace ManualFields
