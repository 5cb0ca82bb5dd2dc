#include "app/command_line.h"
#include "app/experiment_run.h"
#include "app/identity.h"
#include "logic/messages.h"
#include "logic/terrain.h"
#include "ui/application_start.h"
#include "ui/display_check.h"
#include "ui/main_window.h"
#include "ui/translations.h"

#include <QApplication>
#include <QLocale>
#include <QString>

#include <iostream>
#include <memory>
#include <string>

int main(int argc, char* argv[])
{
    // Before QApplication: --help, --version and mistakes must not need a
    // display, and without one Qt would only abort with a message of its own.
    const greedy::app::CommandLine command = greedy::app::ParseCommandLine(argc, argv);
    if (command.action == greedy::app::CommandLine::Action::Experiment) {
        // The window's separator, from the same system locale, which needs no application.
        const std::string separator = greedy::DecimalSeparator(QLocale::system().decimalPoint().toStdString());
        return greedy::app::RunExperimentCommand(command, separator, stdout, stderr);
    }
    if (command.action != greedy::app::CommandLine::Action::Run)
        return greedy::app::Finish(command);
    if (const auto missing = greedy::ui::MissingDisplayMessage(command.platformChosen)) {
        std::cerr << *missing << '\n';
        return greedy::ui::NoWindowStatus;
    }

    // Qt's own options are still in argv: QApplication reads them.
    const std::unique_ptr<QApplication> application = greedy::ui::StartApplication(argc, argv);
    QApplication& app = *application;
    QApplication::setApplicationName(QString::fromLatin1(greedy::app::ProgramName));
    QApplication::setApplicationVersion(QString::fromLatin1(greedy::app::Version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(greedy::app::AppId));
    greedy::ui::InstallGermanQtTexts(app);

    greedy::RandomHeights heights(command.seed.value_or(greedy::RandomHeights::ClockSeed()));
    greedy::ui::MainWindow form(heights);
    form.show();
    return app.exec();
}
