#include "ui/display_check.h"
#include "ui/main_window.h"
#include "ui/translations.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    if (const auto missing = greedy::ui::MissingDisplayMessage(argc, argv)) {
        std::cerr << *missing << '\n';
        return 1;
    }
    QApplication app(argc, argv);
    greedy::ui::InstallGermanQtTexts(app);
    TForm1 form;
    form.show();
    return app.exec();
}
