#pragma once
// Qt gives up on a window system it cannot start with qFatal: English text
// about reinstalling the application, then abort. The application object is
// made here under a message handler that keeps Qt's messages meanwhile; should
// Qt give up, the program says in one German line why (display_check.h) and
// ends with NoWindowStatus. Otherwise the messages go on as they would have.

#include <QApplication>

#include <memory>

namespace greedy::ui {

// The exit status when no window can be opened.
inline constexpr int NoWindowStatus = 1;

// As QApplication(argc, argv): both must outlive the application object.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

} // namespace greedy::ui
