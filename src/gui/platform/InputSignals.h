#pragma once

#include <QObject>

#include <functional>

class QWidget;

// What "the user changed it" and "the user left the input" mean in this program.
//
// Changes: connect the user-only signals, never the ones that also fire for values the
// program sets:
//     QLineEdit        textEdited          (not textChanged)
//     QComboBox        activated           (not currentIndexChanged)
//     QAbstractButton  clicked             (not toggled)
//     QListWidget      itemActivated / a mouse or key handler (not currentRowChanged)
// A value set by the program then runs no check and marks nothing changed.
//
// Leaving: onLeave() runs its action when the focus moves from the input to another
// place of the program by the user's doing (Tab, Shift+Tab, a click, a shortcut); the
// program moving the focus, or a window being destroyed, is no leaving. Focus lost to
// another application or window, to a popup (a completer, a drop-down list) or to the
// menu is not leaving: the user comes back to the same input.
namespace InputSignals {

// Whether a focus-out for reason counts as leaving the input.
bool isLeaving(Qt::FocusReason reason);

// Calls action whenever the user leaves input (see above). The connection lives as long
// as input.
void onLeave(QWidget* input, std::function<void()> action);

} // namespace InputSignals
