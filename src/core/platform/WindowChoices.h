#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The choices a window remembers between runs (the last source of an import, a filter
// switch, a column width), kept in a section of their own in sd.ini ("Filter",
// "TFormMHAuswahl", "Browser", ...):
//
//     WindowChoices choices(settings.iniPath(), QStringLiteral("TfrmMetaTagsImportieren"));
//     group->button(choices.integer(QStringLiteral("rdGrpAuswahl.ItemIndex"), 2))->click();
//     ...
//     choices.setInteger(QStringLiteral("rdGrpAuswahl.ItemIndex"), index);
//     if (!choices.save(&error)) Platform::messages().error(error);
//
// The file is read once on construction. save() reads it again and writes only the keys
// set through this object, so the settings record and other windows that saved in the
// meantime keep what they wrote.
class WindowChoices
{
public:
    WindowChoices(QString iniPath, QString section);

    QString section() const { return m_section; }

    int integer(const QString& key, int def) const;
    bool boolean(const QString& key, bool def) const;
    QString string(const QString& key, const QString& def = QString()) const;

    void setInteger(const QString& key, int value);
    void setBoolean(const QString& key, bool value);
    void setString(const QString& key, const QString& value);

    // Writes the keys set since construction (or the last save). Atomic; false with
    // *error set when the file could not be written.
    bool save(QString* error = nullptr);

private:
    struct Change
    {
        QString key;
        QVariant value; // int, bool or QString
    };
    const Change* pending(const QString& key) const;
    void set(const QString& key, const QVariant& value);

    QString m_path;
    QString m_section;
    QList<Change> m_changes;
    QList<std::pair<QString, QString>> m_read; // key (case-folded), value as read
};
