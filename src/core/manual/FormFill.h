#pragma once

#include "core/manual/FormRecognition.h"
#include "core/services/TDatenmodul.h"

#include <QList>
#include <QString>
#include <QStringList>

class TProjektDetails;

// What the submission assistant fills into a recognised form, and what it keeps of a
// form the user finished as the service's form number and field pairs.
namespace FormFill {

// The text a detail puts into a text field: the value of the manual fill; for the
// list details (language, web type, category, country) the name of the project's code
// in the page's language (German, French, else English).
QString textValue(int detail, const TProjektDetails& details, const QString& pageLanguage);
// The texts a list option or a box may carry to stand for the project's code of a list
// detail: its names in the three languages, the code itself and, for a country, its
// two-letter code. Empty for other details and for a project without that code.
QStringList choices(int detail, const TProjektDetails& details);

struct Item
{
    int element = -1; // position among the form's elements
    QString name;
    int detail = 0;
    QString value;
    QStringList choices;
};

struct Plan
{
    int formNumber = 0; // 0: no form to fill
    QString frame;
    QList<Item> items; // only decided fields with something to fill
};

// The fill of the chosen form; a detail the project leaves empty fills nothing.
Plan plan(const FormRecognition::Page& page, const FormRecognition::Result& result,
          const TProjektDetails& details);

struct Learned
{
    int formNumber = 0;
    QList<TDatenmodul::FieldPair> pairs; // stored names: the field's name and ";"
    QStringList skipped; // names of filled fields whose value is no detail of the project
};

// The mapping of form (as the page holds it now) to the project's details: each named
// field whose content is the value of a detail, with the detail that was filled into it
// when several details have that value (filled: field name → detail).
Learned learn(const FormRecognition::Form& form, const QHash<QString, int>& filled,
              const TProjektDetails& details);

} // namespace FormFill
