#pragma once

#include <QCoreApplication>
#include <QString>

// The folder chooser of the options dialog: the platform's folder dialog (through the
// FileDialogs interface), whose answer always ends with "/".
class tfrmselectdirectory
{
    Q_DECLARE_TR_FUNCTIONS(tfrmselectdirectory)

public:
    // The chosen folder with a trailing "/"; empty when the user cancelled.
    static QString choose(const QString& startFolder);
    static QString title();
};
