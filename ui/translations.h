#pragma once
// Qt's own texts (scroll bar menus, dialog buttons) in German. The program
// speaks German whatever the system's language, so they do too.

class QCoreApplication;

namespace greedy::ui {

// Installs Qt's German catalogue from Qt's translations folder on `app`.
// False when the catalogue is not installed; Qt's texts then stay English.
bool InstallGermanQtTexts(QCoreApplication& app);

} // namespace greedy::ui
