#include "core/manual/FormRecognition.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>

namespace FormRecognition {

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(FormRecognition)
};

// --- words ---------------------------------------------------------------------------

// Lower case, accents dropped ("ü" → "u", "ß" → "ss"), split into words at everything
// that is no letter or digit, at a change from lower to upper case ("siteUrl") and
// between letters and digits ("email2").
QStringList words(const QString& text)
{
    QStringList out;
    QString current;
    auto flush = [&] {
        if (!current.isEmpty())
            out.append(current);
        current.clear();
    };
    QChar previous;
    const QString limited = text.left(kMaxTextLength);
    for (const QChar c0 : limited) {
        if (c0 == QChar(0x00DF)) { // ß
            current += QLatin1String("ss");
            previous = QLatin1Char('s');
            continue;
        }
        QChar c = c0;
        if (c.unicode() >= 0x80) {
            const QString plain = c.decomposition();
            if (!plain.isEmpty() && c.decompositionTag() == QChar::Canonical)
                c = plain.at(0);
        }
        if (!c.isLetterOrNumber()) {
            flush();
            previous = QChar();
            continue;
        }
        if (!current.isEmpty()
            && ((previous.isLower() && c.isUpper()) || (previous.isDigit() != c.isDigit())))
            flush();
        current += c.toLower();
        previous = c;
    }
    flush();
    return out;
}

struct Pattern
{
    int detail; // < 0: an exclusion (a Reason)
    QStringList words;
    bool weak; // a word that often means something else: half the weight
};

// Exclusions are given as negative numbers of their reason.
constexpr int ex(Reason r)
{
    return -int(r);
}

struct Vocabulary
{
    std::vector<Pattern> patterns;
    QHash<QString, QList<int>> byFirstWord;
    // Stems that exclude wherever they stand, also inside a longer word ("txtCaptcha").
    std::vector<std::pair<QString, Reason>> excludingStems;
};

const Vocabulary& vocabulary()
{
    static const Vocabulary v = [] {
        Vocabulary voc;
        auto add = [&](int detail, std::initializer_list<const char*> phrases) {
            // A leading "~" marks a weak phrase.
            for (const char* p : phrases) {
                const bool weak = *p == '~';
                voc.patterns.push_back(
                    { detail, words(QString::fromUtf8(weak ? p + 1 : p)), weak });
            }
        };
        // clang-format off
        // Exclusions: never filled, whatever else the field says.
        add(ex(Reason::Captcha),
            { "security code", "verification code", "verify code", "sicherheitscode",
              "sicherheits code", "code de securite", "code de verification", "anti spam",
              "antispam", "spam", "pruefcode", "prufcode", "bestaetigungscode",
              "how much is", "wie viel ist", "wieviel ist", "combien font",
              "combien fait", "solve", "rechenaufgabe", "verification", "i am human",
              "not a robot", "kein roboter", "pas un robot", "sum of" });
        add(ex(Reason::Reciprocal),
            { "link back", "return link", "link to us", "lien retour", "lien de retour",
              "back link", "our link", "unser link", "notre lien", "linking page",
              "link page", "where is our link", "where our link", "link location",
              "verlinkung" });
        add(ex(Reason::Terms),
            { "terms", "agb", "conditions", "cgu", "cgv", "privacy", "datenschutz",
              "dsgvo", "gdpr", "rgpd", "confidentialite", "accept", "agree", "akzeptiere",
              "akzeptieren", "einverstanden", "accepte", "j accepte", "nutzungsbedingungen",
              "newsletter", "subscribe", "abonnieren", "abonner", "mailing list", "opt in",
              "optin", "remember me", "angemeldet bleiben", "se souvenir" });
        add(ex(Reason::Search),
            { "search", "suche", "suchen", "recherche", "rechercher", "query" });
        add(ex(Reason::Login),
            { "username", "user name", "login", "log in", "benutzername", "benutzer",
              "identifiant", "nom d utilisateur", "pseudo", "nickname", "user id", "userid",
              "account" });
        add(ex(Reason::Password), { "password", "passwort", "kennwort", "mot de passe", "pwd" });

        // Details. A longer phrase wins over a shorter one it contains ("site name" over
        // "name", "email address" over "address").
        add(1, { "title", "titel", "titre", "site title", "website title", "page title",
                 "link title", "title of your site", "site name", "website name",
                 "name of your site", "name of site", "name of website", "name of the site",
                 "name of your website", "nom du site", "nom de votre site", "nom du site web",
                 "titre du site", "titre de votre site", "titel der website", "seitentitel",
                 "seitenname", "name der website", "name ihrer website", "webseitenname",
                 "websitename", "sitename", "name der webseite", "name ihrer webseite", "sitetitle", "linktitle", "anchor text",
                 "link text", "linktext", "texte du lien", "titre du lien", "linkname",
                 "link name", "name der seite", "titel ihrer website", "titel der seite",
                 "webseitentitel" });
        add(2, { "url", "uri", "website", "web site", "web address", "site url", "homepage",
                 "home page", "webseite", "website adresse", "webseitenadresse",
                 "internetadresse", "internet adresse", "webadresse", "web adresse",
                 "adresse web", "adresse du site", "adresse internet", "adresse de votre site",
                 "site web", "site internet", "link", "lien", "domain", "domaine",
                 "http", "https", "www", "adresse url",
                 "url du site", "link url", "site address", "website address", "homepage url" });
        add(3, { "keywords", "keyword", "key words", "tags", "schlusselworter",
                 "schluesselwoerter", "schlusselwoerter", "schlagworter", "schlagwoerter",
                 "stichworter", "stichwoerter", "mots cles", "mots clefs", "mot cle",
                 "meta keywords", "metakeywords", "suchbegriffe" });
        add(4, { "description", "beschreibung", "site description", "long description",
                 "ausfuhrliche beschreibung", "description longue", "desc", "descr",
                 "website beschreibung", "description du site", "description de votre site",
                 "beschreibung der website", "beschreibung ihrer website", "sitedesc",
                 "sitedescription", "linkdescription", "link description", "about your site",
                 "about the site", "about the website", "about your website", "text",
                 "describe", "describe your site", "decrivez", "decrivez votre site",
                 "describe your website" });
        add(46, { "short description", "kurzbeschreibung", "kurze beschreibung",
                  "description courte", "courte description", "summary", "zusammenfassung",
                  "resume", "teaser", "tagline", "slogan", "shortdesc", "short desc",
                  "one line description" });
        add(8, { "first name", "firstname", "fname", "given name", "vorname", "prenom",
                 "forename" });
        add(9, { "last name", "lastname", "lname", "surname", "family name", "nachname",
                 "familienname", "nom de famille", "zuname" });
        add(28, { "~name", "your name", "full name", "contact name", "contact person",
                  "ansprechpartner", "ihr name", "votre nom", "nom complet", "~nom", "author",
                  "autor", "auteur", "fullname", "yourname", "real name", "kontaktperson",
                  "nom et prenom", "name vorname", "vor und nachname" });
        add(15, { "email", "e mail", "mail", "your email", "email address", "e mail address",
                  "e mail adresse", "emailadresse", "email adresse", "mailadresse", "courriel",
                  "adresse email", "adresse e mail", "adresse electronique", "adresse mail",
                  "contact email", "webmaster email", "your e mail", "ihre e mail",
                  "votre email", "votre e mail", "votre courriel", "emailaddress",
                  "email addr" });
        add(13, { "general email", "info email", "allgemeine e mail", "email generale" });
        add(12, { "company", "company name", "firma", "firmenname", "unternehmen",
                  "societe", "entreprise", "organization", "organisation", "organisme",
                  "raison sociale", "nom de la societe", "nom de l entreprise" });
        add(18, { "~address", "street", "street address", "strasse", "anschrift", "~adresse",
                  "rue", "adresse postale", "postal address", "postanschrift", "str",
                  "strasse und hausnummer", "strasse hausnummer", "address line", "addr" });
        add(19, { "zip", "zip code", "zipcode", "postcode", "post code", "postal code",
                  "plz", "postleitzahl", "code postal", "codepostal", "cp", "npa" });
        add(20, { "city", "town", "stadt", "ort", "wohnort", "ville", "localite", "commune",
                  "city town" });
        add(16, { "state", "province", "region", "bundesland", "county", "departement",
                  "kanton", "canton" });
        add(17, { "country", "land", "pays", "nation", "staat", "country name" });
        add(21, { "phone", "telephone", "tel", "telefon", "telefonnummer", "phone number",
                  "numero de telephone", "rufnummer", "phone no", "tel no", "telephone number",
                  "phonenumber", "tel nr" });
        add(22, { "fax", "telefax", "telecopie", "fax number", "faxnummer", "numero de fax" });
        add(23, { "mobile", "cell", "cellphone", "cell phone", "handy", "mobil",
                  "mobiltelefon", "mobilnummer", "portable", "mobile phone", "telephone portable" });
        add(5, { "language", "sprache", "langue", "lang", "site language", "website language",
                 "sprache der website", "langue du site", "language of site" });
        add(7, { "category", "kategorie", "categorie", "rubrik", "rubrique", "cat",
                 "categories", "kategorien", "cats", "catid", "cat id", "category id" });
        // clang-format on
        for (int i = 0; i < int(voc.patterns.size()); ++i) {
            if (!voc.patterns[size_t(i)].words.isEmpty())
                voc.byFirstWord[voc.patterns[size_t(i)].words.first()].append(i);
        }
        voc.excludingStems = {
            { QStringLiteral("captcha"), Reason::Captcha },
            { QStringLiteral("honeypot"), Reason::Captcha },
            { QStringLiteral("recaptcha"), Reason::Captcha },
            { QStringLiteral("reciprocal"), Reason::Reciprocal },
            { QStringLiteral("recip"), Reason::Reciprocal },
            { QStringLiteral("backlink"), Reason::Reciprocal },
            { QStringLiteral("linkback"), Reason::Reciprocal },
            { QStringLiteral("gegenlink"), Reason::Reciprocal },
            { QStringLiteral("rucklink"), Reason::Reciprocal },
            { QStringLiteral("ruecklink"), Reason::Reciprocal },
            { QStringLiteral("reziprok"), Reason::Reciprocal },
            { QStringLiteral("reciproque"), Reason::Reciprocal },
            { QStringLiteral("password"), Reason::Password },
            { QStringLiteral("passwort"), Reason::Password },
            { QStringLiteral("kennwort"), Reason::Password },
            { QStringLiteral("motdepasse"), Reason::Password },
            { QStringLiteral("newsletter"), Reason::Terms },
            { QStringLiteral("spam"), Reason::Captcha },
        };
        return voc;
    }();
    return v;
}

struct Match
{
    int detail = 0; // 0: nothing; < 0: an exclusion
    int length = 0; // words matched
    bool weak = false;
    QString words;
};

// The longest phrase of the vocabulary in these words; on a tie, an exclusion first,
// then the later one in the text (the head of "your site's title" is the title).
Match bestMatch(const QStringList& w)
{
    const Vocabulary& voc = vocabulary();
    Match best;
    for (int i = 0; i < w.size(); ++i) {
        const auto found = voc.byFirstWord.constFind(w[i]);
        if (found == voc.byFirstWord.cend())
            continue;
        for (int index : *found) {
            const Pattern& p = voc.patterns[size_t(index)];
            const int n = int(p.words.size());
            if (i + n > w.size() || n < best.length)
                continue;
            bool all = true;
            for (int k = 1; k < n && all; ++k)
                all = w[i + k] == p.words[k];
            if (!all)
                continue;
            const bool better
                = n > best.length || (n == best.length && (p.detail < 0 || best.detail > 0));
            if (better && !(n == best.length && best.detail < 0 && p.detail > 0)) {
                best.detail = p.detail;
                best.length = n;
                best.weak = p.weak;
                best.words = p.words.join(QLatin1Char(' '));
            }
        }
    }
    return best;
}

// A word that holds a telling stem inside a longer word ("txtemail", "siteurl").
int stemDetail(const QStringList& w)
{
    for (const QString& word : w) {
        if (word.size() <= 3)
            continue;
        if (word.endsWith(QLatin1String("url")) || word.startsWith(QLatin1String("url")))
            return 2;
        if (word.contains(QLatin1String("email")))
            return 15;
    }
    return 0;
}

std::optional<Reason> excludingStem(const QStringList& w)
{
    const QString joined = w.join(QString());
    for (const auto& [stem, reason] : vocabulary().excludingStems) {
        if (joined.contains(stem))
            return reason;
    }
    return std::nullopt;
}

// --- sources -------------------------------------------------------------------------

struct Source
{
    const char* what;
    const QString* text;
    int weight;
};

int autocompleteDetail(const QString& token, std::optional<Reason>* exclusion)
{
    const QStringList parts = token.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return 0;
    const QString last = parts.last();
    const bool fax = parts.contains(QLatin1String("fax"));
    const bool mobile = parts.contains(QLatin1String("mobile"));
    static const QHash<QString, int> table {
        { QStringLiteral("url"), 2 },
        { QStringLiteral("email"), 15 },
        { QStringLiteral("name"), 28 },
        { QStringLiteral("given-name"), 8 },
        { QStringLiteral("family-name"), 9 },
        { QStringLiteral("organization"), 12 },
        { QStringLiteral("street-address"), 18 },
        { QStringLiteral("address-line1"), 18 },
        { QStringLiteral("postal-code"), 19 },
        { QStringLiteral("address-level2"), 20 },
        { QStringLiteral("address-level1"), 16 },
        { QStringLiteral("country-name"), 17 },
        { QStringLiteral("country"), 17 },
        { QStringLiteral("tel"), 21 },
        { QStringLiteral("tel-national"), 21 },
        { QStringLiteral("language"), 5 },
    };
    if (last == QLatin1String("current-password") || last == QLatin1String("new-password")) {
        *exclusion = Reason::Password;
        return 0;
    }
    if (last == QLatin1String("username")) {
        *exclusion = Reason::Login;
        return 0;
    }
    if (last == QLatin1String("one-time-code")) {
        *exclusion = Reason::Captcha;
        return 0;
    }
    int detail = table.value(last, 0);
    if (detail == 21 && fax)
        detail = 22;
    else if (detail == 21 && mobile)
        detail = 23;
    return detail;
}

bool sameFamily(int a, int b)
{
    auto family = [](int d) {
        if (d == 13 || d == 15 || d == 29)
            return 15;
        if (d == 4 || d == 46)
            return 4;
        return d;
    };
    return family(a) == family(b);
}

// Which details fit which kind of field.
bool fits(const Field& field, int detail)
{
    const bool list = isListDetail(detail) || detail == 16;
    if (field.tag == QLatin1String("select"))
        return list;
    if (field.type == QLatin1String("checkbox") || field.type == QLatin1String("radio"))
        return isListDetail(detail);
    if (field.type == QLatin1String("email"))
        return detail == 15 || detail == 13 || detail == 29;
    if (field.type == QLatin1String("url"))
        return detail == 2;
    if (field.type == QLatin1String("number") || field.type == QLatin1String("range")
        || field.type == QLatin1String("date") || field.type == QLatin1String("color")
        || field.type == QLatin1String("time") || field.type == QLatin1String("month")
        || field.type == QLatin1String("week") || field.type == QLatin1String("datetime-local"))
        return false;
    return detail != 6;
}

bool fillableKind(const Field& field)
{
    if (field.tag == QLatin1String("select") || field.tag == QLatin1String("textarea"))
        return true;
    static const QSet<QString> inputs {
        QStringLiteral("text"),     QStringLiteral("email"),    QStringLiteral("url"),
        QStringLiteral("tel"),      QStringLiteral("checkbox"), QStringLiteral("radio"),
        QStringLiteral(""),         QStringLiteral("number"),   QStringLiteral("search"),
        QStringLiteral("password"), QStringLiteral("file"),     QStringLiteral("hidden"),
    };
    return field.tag == QLatin1String("input") && inputs.contains(field.type);
}

} // namespace

bool isListDetail(int detail)
{
    return detail == 5 || detail == 6 || detail == 7 || detail == 17;
}

Decision decideField(const Field& field)
{
    Decision d;
    auto none = [&](Reason r, const QString& evidence = QString()) {
        d.detail = 0;
        d.reason = r;
        d.evidence = evidence;
        return d;
    };
    if (field.type == QLatin1String("password"))
        return none(Reason::Password);
    if (field.type == QLatin1String("file"))
        return none(Reason::FileInput);
    if (field.type == QLatin1String("search"))
        return none(Reason::Search);
    if (!fillableKind(field) || field.type == QLatin1String("hidden") || !field.visible
        || field.disabled || field.readOnly)
        return none(Reason::NotFillable);

    const bool box
        = field.type == QLatin1String("checkbox") || field.type == QLatin1String("radio");
    // A box's own label names its option ("English", "I accept the terms"); what the
    // box stands for is said by its name and the group's text.
    const QString emptyText;
    const std::array<Source, 8> sources { {
        { "label", box ? &emptyText : &field.label, 6 },
        { "aria-label", box ? &emptyText : &field.aria, 6 },
        { "text before", box ? &field.group : &field.cell, 5 },
        { "placeholder", &field.placeholder, 4 },
        { "name", &field.name, 4 },
        { "id", &field.id, 3 },
        { "title", &field.title, 2 },
        { "box", box ? &field.label : &emptyText, 3 },
    } };

    QHash<int, int> score;
    QHash<int, QString> evidence;
    std::optional<Reason> exclusion;
    QString exclusionEvidence;
    auto credit = [&](int detail, int weight, const QString& why) {
        if (detail <= 0)
            return;
        score[detail] += weight;
        if (!evidence.contains(detail))
            evidence.insert(detail, why);
    };

    if (!field.autocomplete.isEmpty()) {
        const int detail = autocompleteDetail(field.autocomplete, &exclusion);
        if (exclusion)
            exclusionEvidence = QStringLiteral("autocomplete=\"%1\"").arg(field.autocomplete);
        credit(detail, 10, QStringLiteral("autocomplete=\"%1\"").arg(field.autocomplete));
    }
    if (field.type == QLatin1String("email"))
        credit(15, 5, QStringLiteral("type=\"email\""));
    else if (field.type == QLatin1String("url"))
        credit(2, 5, QStringLiteral("type=\"url\""));
    else if (field.type == QLatin1String("tel"))
        credit(21, 3, QStringLiteral("type=\"tel\""));

    // An example address says more than its words ("name@example.com").
    const QString example = field.placeholder.trimmed();
    const bool exampleMail
        = example.contains(QLatin1Char('@')) && !example.contains(QLatin1Char(' '));
    const bool exampleUrl = example.startsWith(QLatin1String("http"), Qt::CaseInsensitive)
        || example.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
    if (exampleMail)
        credit(15, 4, QStringLiteral("placeholder \"%1\"").arg(example.left(60)));
    else if (exampleUrl)
        credit(2, 4, QStringLiteral("placeholder \"%1\"").arg(example.left(60)));

    for (const Source& s : sources) {
        if (s.text->isEmpty())
            continue;
        if ((exampleMail || exampleUrl) && s.text == &field.placeholder)
            continue;
        const QStringList w = words(*s.text);
        if (w.isEmpty())
            continue;
        const QString where
            = QStringLiteral("%1 \"%2\"").arg(QLatin1String(s.what), s.text->left(60).simplified());
        if (std::optional<Reason> stem = excludingStem(w)) {
            // The box's own label only counts for what a box must never be: terms.
            if (!(qstrcmp(s.what, "box") == 0 && *stem != Reason::Terms)) {
                if (!exclusion) {
                    exclusion = stem;
                    exclusionEvidence = where;
                }
                continue;
            }
        }
        const Match m = bestMatch(w);
        if (m.detail < 0) {
            const Reason r = Reason(-m.detail);
            if (qstrcmp(s.what, "box") == 0 && r != Reason::Terms)
                continue;
            if (!exclusion) {
                exclusion = r;
                exclusionEvidence = where;
            }
            continue;
        }
        if (qstrcmp(s.what, "box") == 0)
            continue; // an option's text says nothing about the detail
        int detail = m.detail;
        if (detail == 0)
            detail = stemDetail(w);
        credit(detail, m.weak ? s.weight / 2 : s.weight, where);
    }
    if (exclusion)
        return none(*exclusion, exclusionEvidence);

    // A text field called "description": a one-line input gets the short one.
    if (field.tag == QLatin1String("input") && score.contains(4)) {
        score[46] += score.take(4);
        evidence.insert(46, evidence.take(4));
    }

    int best = 0;
    int bestScore = 0;
    int second = 0;
    int secondScore = 0;
    for (auto it = score.cbegin(); it != score.cend(); ++it) {
        const int detail = it.key();
        const int s = it.value();
        if (s > bestScore || (s == bestScore && detail < best)) {
            second = best;
            secondScore = bestScore;
            best = detail;
            bestScore = s;
        } else if (s > secondScore || (s == secondScore && detail < second)) {
            second = detail;
            secondScore = s;
        }
    }
    if (best == 0 || bestScore < 4)
        return none(Reason::Unknown);
    if (second != 0 && !sameFamily(best, second) && bestScore < 2 * secondScore) {
        d = none(Reason::Unsure, evidence.value(best));
        d.candidate = best;
        d.rival = second;
        return d;
    }
    if (!fits(field, best)) {
        d = none(Reason::WrongKind, evidence.value(best));
        d.rival = best;
        return d;
    }
    d.detail = best;
    d.reason = Reason::Recognised;
    d.evidence = evidence.value(best);
    return d;
}

Result recognise(const Page& page)
{
    Result result;
    int bestScore = 0;
    for (int f = 0; f < page.forms.size(); ++f) {
        const Form& form = page.forms[f];
        FormVerdict verdict;
        verdict.form = f;
        int decided = 0;
        bool url = false;
        bool password = false;
        bool searchOnly = true;
        int textFields = 0;
        QSet<int> seen;
        for (const Field& field : form.fields) {
            Decision d = decideField(field);
            if (field.type == QLatin1String("password") && field.visible)
                password = true;
            const bool text = field.tag != QLatin1String("select")
                && field.type != QLatin1String("checkbox") && field.type != QLatin1String("radio")
                && field.type != QLatin1String("hidden") && field.visible;
            if (text) {
                ++textFields;
                if (d.reason != Reason::Search)
                    searchOnly = false;
            }
            verdict.fields.append(d);
        }
        // Plain "Name" beside a first-name field is the last name ("Name", "Vorname";
        // "Nom", "Prénom").
        bool firstName = false;
        for (const Decision& d : std::as_const(verdict.fields))
            firstName = firstName || d.detail == 8;
        for (Decision& d : verdict.fields) {
            if (firstName && d.detail == 28)
                d.detail = 9;
        }
        // A detail goes to one text field only; a second one of the same detail is left
        // alone (a "repeat your email" field excepted: it wants the same value).
        for (int i = 0; i < verdict.fields.size(); ++i) {
            Decision& d = verdict.fields[i];
            if (d.detail == 0)
                continue;
            const Field& field = form.fields[i];
            const bool box
                = field.type == QLatin1String("checkbox") || field.type == QLatin1String("radio");
            if (!box && seen.contains(d.detail) && d.detail != 15) {
                d.candidate = d.detail;
                d.rival = d.detail;
                d.detail = 0;
                d.reason = Reason::Unsure;
                continue;
            }
            if (!box)
                seen.insert(d.detail);
            if (!seen.contains(-1) || !box) {
                ++decided;
                if (box)
                    seen.insert(-1); // a group of boxes counts once
            }
            url = url || d.detail == 2;
        }
        const QStringList formWords
            = words(form.text + QLatin1Char(' ') + form.name + QLatin1Char(' ') + form.id
                    + QLatin1Char(' ') + form.action.section(QLatin1Char('/'), -1));
        const bool newsletterWords = formWords.contains(QLatin1String("newsletter"))
            || formWords.contains(QLatin1String("subscribe"))
            || formWords.contains(QLatin1String("abonnieren"))
            || formWords.contains(QLatin1String("abonner"));
        const bool searchWords
            = form.role.compare(QLatin1String("search"), Qt::CaseInsensitive) == 0;
        if (searchWords || (textFields > 0 && searchOnly)) {
            verdict.kind = QStringLiteral("search");
        } else if (password && !url) {
            verdict.kind = QStringLiteral("login");
        } else if (newsletterWords && !url) {
            verdict.kind = QStringLiteral("newsletter");
        } else {
            verdict.kind = QStringLiteral("other");
            verdict.score = decided + (url ? 3 : 0);
        }
        result.forms.append(verdict);
        // A submission form names the site: its address, or at least three details.
        const bool qualifies = (url && decided >= 2) || decided >= 3;
        if (qualifies && verdict.score > bestScore) {
            bestScore = verdict.score;
            result.chosen = f;
        }
    }
    if (result.chosen >= 0) {
        result.forms[result.chosen].chosen = true;
        result.forms[result.chosen].kind = QStringLiteral("submission");
    }
    return result;
}

// --- the description -----------------------------------------------------------------

namespace {

QString textOf(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString().left(kMaxTextLength);
}

} // namespace

bool parseDescription(const QByteArray& json, Page* page, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error)
            *error = Tr::tr("The page's description is no JSON object: %1")
                         .arg(parseError.error != QJsonParseError::NoError
                                  ? parseError.errorString()
                                  : QStringLiteral("not an object"));
        return false;
    }
    const QJsonObject root = doc.object();
    *page = Page();
    page->url = textOf(root, "url");
    page->language = textOf(root, "lang").toLower();
    page->cut = root.value(QLatin1String("cut")).toBool();
    const QJsonArray forms = root.value(QLatin1String("forms")).toArray();
    int fieldCount = 0;
    for (const QJsonValue& fv : forms) {
        if (page->forms.size() >= kMaxForms || fieldCount >= kMaxFields) {
            page->cut = true;
            break;
        }
        const QJsonObject fo = fv.toObject();
        Form form;
        form.number = page->forms.size() + 1;
        const int given = fo.value(QLatin1String("number")).toInt(0);
        if (given > 0)
            form.number = given;
        form.frame = textOf(fo, "frame");
        form.name = textOf(fo, "name");
        form.id = textOf(fo, "id");
        form.action = textOf(fo, "action");
        form.method = textOf(fo, "method").toLower();
        form.role = textOf(fo, "role");
        form.text = textOf(fo, "text");
        const QJsonArray fields = fo.value(QLatin1String("fields")).toArray();
        for (const QJsonValue& v : fields) {
            if (fieldCount >= kMaxFields) {
                page->cut = true;
                break;
            }
            const QJsonObject o = v.toObject();
            Field field;
            field.element = o.value(QLatin1String("element")).toInt(-1);
            field.tag = textOf(o, "tag").toLower();
            field.type = textOf(o, "type").toLower();
            if (field.tag == QLatin1String("input") && field.type.isEmpty())
                field.type = QStringLiteral("text");
            field.name = textOf(o, "name");
            field.id = textOf(o, "id");
            field.autocomplete = textOf(o, "autocomplete");
            field.label = textOf(o, "label");
            field.aria = textOf(o, "aria");
            field.cell = textOf(o, "cell");
            field.group = textOf(o, "group");
            field.placeholder = textOf(o, "placeholder");
            field.title = textOf(o, "title");
            field.value = textOf(o, "value");
            field.current = o.value(QLatin1String("current")).toString().left(100000);
            field.checked = o.value(QLatin1String("checked")).toBool(false);
            field.visible = o.value(QLatin1String("visible")).toBool(true);
            field.disabled = o.value(QLatin1String("disabled")).toBool(false);
            field.readOnly = o.value(QLatin1String("readonly")).toBool(false);
            field.maxLength = o.value(QLatin1String("maxlength")).toInt(-1);
            const QJsonArray options = o.value(QLatin1String("options")).toArray();
            for (const QJsonValue& ov : options) {
                if (field.options.size() >= kMaxOptions)
                    break;
                const QJsonObject oo = ov.toObject();
                field.options.append({ textOf(oo, "text"), textOf(oo, "value") });
            }
            form.fields.append(field);
            ++fieldCount;
        }
        page->forms.append(form);
    }
    return true;
}

QByteArray toJson(const Page& page)
{
    QJsonArray forms;
    for (const Form& form : page.forms) {
        QJsonArray fields;
        for (const Field& f : form.fields) {
            QJsonArray options;
            for (const Option& o : f.options)
                options.append(QJsonObject { { QStringLiteral("text"), o.text },
                                             { QStringLiteral("value"), o.value } });
            fields.append(QJsonObject {
                { QStringLiteral("element"), f.element },
                { QStringLiteral("tag"), f.tag },
                { QStringLiteral("type"), f.type },
                { QStringLiteral("name"), f.name },
                { QStringLiteral("id"), f.id },
                { QStringLiteral("autocomplete"), f.autocomplete },
                { QStringLiteral("label"), f.label },
                { QStringLiteral("aria"), f.aria },
                { QStringLiteral("cell"), f.cell },
                { QStringLiteral("group"), f.group },
                { QStringLiteral("placeholder"), f.placeholder },
                { QStringLiteral("title"), f.title },
                { QStringLiteral("value"), f.value },
                { QStringLiteral("current"), f.current },
                { QStringLiteral("checked"), f.checked },
                { QStringLiteral("visible"), f.visible },
                { QStringLiteral("disabled"), f.disabled },
                { QStringLiteral("readonly"), f.readOnly },
                { QStringLiteral("maxlength"), f.maxLength },
                { QStringLiteral("options"), options },
            });
        }
        forms.append(QJsonObject {
            { QStringLiteral("number"), form.number },
            { QStringLiteral("frame"), form.frame },
            { QStringLiteral("name"), form.name },
            { QStringLiteral("id"), form.id },
            { QStringLiteral("action"), form.action },
            { QStringLiteral("method"), form.method },
            { QStringLiteral("role"), form.role },
            { QStringLiteral("text"), form.text },
            { QStringLiteral("fields"), fields },
        });
    }
    return QJsonDocument(QJsonObject { { QStringLiteral("url"), page.url },
                                       { QStringLiteral("lang"), page.language },
                                       { QStringLiteral("cut"), page.cut },
                                       { QStringLiteral("forms"), forms } })
        .toJson(QJsonDocument::Compact);
}

// --- texts ---------------------------------------------------------------------------

QString detailName(int detail)
{
    switch (detail) {
    case 1:
        return Tr::tr("Title");
    case 2:
        return Tr::tr("URL");
    case 3:
        return Tr::tr("Keywords");
    case 4:
        return Tr::tr("Description");
    case 5:
        return Tr::tr("Language");
    case 6:
        return Tr::tr("Web type");
    case 7:
        return Tr::tr("Category");
    case 8:
        return Tr::tr("First name");
    case 9:
        return Tr::tr("Last name");
    case 12:
        return Tr::tr("Company");
    case 13:
        return Tr::tr("General email");
    case 15:
        return Tr::tr("Webmaster's email");
    case 16:
        return Tr::tr("State");
    case 17:
        return Tr::tr("Country");
    case 18:
        return Tr::tr("Address");
    case 19:
        return Tr::tr("Zip/postal code");
    case 20:
        return Tr::tr("City/town");
    case 21:
        return Tr::tr("Telephone");
    case 22:
        return Tr::tr("Fax");
    case 23:
        return Tr::tr("Mobile");
    case 28:
        return Tr::tr("Name");
    case 29:
        return Tr::tr("Webmaster's email");
    case 46:
        return Tr::tr("Short Description");
    default:
        return Tr::tr("Detail %1").arg(detail);
    }
}

QString kindText(const QString& kind)
{
    if (kind == QLatin1String("submission"))
        return Tr::tr("submission form");
    if (kind == QLatin1String("search"))
        return Tr::tr("search");
    if (kind == QLatin1String("login"))
        return Tr::tr("login");
    if (kind == QLatin1String("newsletter"))
        return Tr::tr("newsletter");
    return Tr::tr("other form");
}

QString reasonText(const Decision& decision)
{
    switch (decision.reason) {
    case Reason::Recognised:
        return Tr::tr("recognised by %1").arg(decision.evidence);
    case Reason::NotFillable:
        return Tr::tr("not filled: hidden, disabled, read-only or a button");
    case Reason::Password:
        return Tr::tr("never filled: a password");
    case Reason::Captcha:
        return Tr::tr("never filled: a check against robots (%1)").arg(decision.evidence);
    case Reason::FileInput:
        return Tr::tr("never filled: a file");
    case Reason::Reciprocal:
        return Tr::tr("never filled: the address of a link back (%1)").arg(decision.evidence);
    case Reason::Terms:
        return Tr::tr("never filled: the user's own consent (%1)").arg(decision.evidence);
    case Reason::Search:
        return Tr::tr("never filled: a search box");
    case Reason::Login:
        return Tr::tr("never filled: a login (%1)").arg(decision.evidence);
    case Reason::Unknown:
        return Tr::tr("not filled: nothing points at a detail");
    case Reason::Unsure:
        if (decision.candidate == decision.rival)
            return Tr::tr("not filled: another field of the form is the %1 already")
                .arg(detailName(decision.rival));
        return Tr::tr("not filled: %1 (%2) or %3?")
            .arg(detailName(decision.candidate), decision.evidence, detailName(decision.rival));
    case Reason::WrongKind:
        return Tr::tr("not filled: %1 does not fit this kind of field")
            .arg(detailName(decision.rival));
    }
    return QString();
}

} // namespace FormRecognition
