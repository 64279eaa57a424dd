/*
 * Shows a modal QMessageBox for the Messages interface and maps the pressed button to a Result.
 * The box gets the active modal widget or window as parent, a fixed caption, a plain-text body
 * with normalised line breaks, an icon and object name chosen by Kind, and the buttons for
 * Buttons. The button captions come from the "Messages" translation context. A close without a
 * button yields the escape answer of the button set.
 */
#include "gui/platform/GuiMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

QString GuiMessages::caption()
{
    return QStringLiteral("Sendora!");
}

Messages::Result GuiMessages::show(Kind kind, const QString& text, Buttons buttons)
{
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();

    QMessageBox box(parent);
    // The name a later start reports when it brings this box to the front.
    static const char* const kNames[] = {"ErrorMessage", "WarningMessage", "InformationMessage",
                                         "ConfirmationMessage"};
    // kNames follows the order Error, Warning, Information, Confirmation and is indexed by
    // int(kind).
    box.setObjectName(QLatin1String(kNames[int(kind)]));
    box.setWindowTitle(caption());
    // File names and server texts end up in messages: never interpret them as markup.
    box.setTextFormat(Qt::PlainText);
    QString shown = text;
    // Pairs are replaced before lone carriage returns, so "a\r\nb" gets one line break, not two.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    switch (kind) {
    case Kind::Error: box.setIcon(QMessageBox::Critical); break;
    case Kind::Warning: box.setIcon(QMessageBox::Warning); break;
    case Kind::Information: box.setIcon(QMessageBox::Information); break;
    case Kind::Confirmation: box.setIcon(QMessageBox::Question); break;
    }

    QMessageBox::StandardButtons standard;
    // The escape button is the cautious answer of each set: Cancel where present, else No, and Ok
    // when it is the only button.
    QMessageBox::StandardButton escape = QMessageBox::NoButton;
    switch (buttons) {
    case Buttons::Ok:
        standard = QMessageBox::Ok;
        escape = QMessageBox::Ok;
        break;
    case Buttons::OkCancel:
        standard = QMessageBox::Ok | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    case Buttons::YesNo:
        standard = QMessageBox::Yes | QMessageBox::No;
        escape = QMessageBox::No;
        break;
    case Buttons::YesNoCancel:
        standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    }
    box.setStandardButtons(standard);
    box.setEscapeButton(escape);
    const struct
    {
        QMessageBox::StandardButton button;
        QString text;
    } captions[] = {
        {QMessageBox::Ok, QApplication::translate("Messages", "OK", "IDS_BtnOK")},
        {QMessageBox::Cancel, QApplication::translate("Messages", "Cancel", "IDS_BtnCancel")},
        {QMessageBox::Yes, QApplication::translate("Messages", "&Yes", "IDS_BtnYes")},
        {QMessageBox::No, QApplication::translate("Messages", "&No", "IDS_BtnNo")},
    };
    // button() returns null for a button that is not in this box, and such entries are skipped.
    for (const auto& c : captions) {
        if (QAbstractButton* b = box.button(c.button))
            b->setText(c.text);
    }

    // exec returns the standard button pressed; any other value falls through to the escape
    // mapping below.
    switch (box.exec()) {
    case QMessageBox::Ok: return Result::Ok;
    case QMessageBox::Yes: return Result::Yes;
    case QMessageBox::No: return Result::No;
    case QMessageBox::Cancel: return Result::Cancel;
    default: break;
    }
    // Closed by other means (window manager): the escape answer.
    switch (buttons) {
    case Buttons::Ok: return Result::Ok;
    case Buttons::YesNo: return Result::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel: return Result::Cancel;
    }
    return Result::Cancel;
}
