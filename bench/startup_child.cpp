// What a start costs before the first window: the process is loaded (with every library
// it links) and the application object is made, then it ends. Built twice: linked with
// the program's window library, which carries the submission browser (its web engine is
// a module loaded on first use), and with Qt Widgets alone. bench_startup runs both.
#include <QApplication>

#ifdef SENDORA_WITH_GUI
#include "gui/manual/ManualSubmissionCommand.h"
#endif

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
#ifdef SENDORA_WITH_GUI
    // Keeps the manual submit command, the browser window and with them the web engine
    // in the executable, as in the program, without making any of them.
    void (*volatile keep)(const ManualSubmissionCommand::Host&) = &ManualSubmissionCommand::run;
    (void)keep;
#endif
    return 0;
}
