#pragma once

#include <QString>

class QWidget;
class WebPage;

// Loads the web engine module on first use and makes browsers from it. The module is
// looked for in SENDORA_WEBVIEW_MODULE (a file), beside the executable, and in the
// program's library folder; once loaded it stays (the engine cannot be unloaded).
namespace WebEngineModule {

// Whether the module is loaded; false until the first browser is asked for.
bool isLoaded();
// Loads the module; false with *error set when it cannot be found or loaded.
bool load(QString* error);
// A new browser as a child of parent; nullptr with *error set when the module is missing.
WebPage* createPage(QWidget* parent, QString* error);

} // namespace WebEngineModule
