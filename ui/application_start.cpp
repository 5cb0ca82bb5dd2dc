#include "ui/application_start.h"

#include "ui/display_check.h"

#include <QGuiApplication>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace greedy::ui {
namespace {

// A message kept until the application object stands. Copies, not Qt's
// pointers: a plugin that failed to load may be gone by then, and its
// strings with it.
struct Kept {
    QtMsgType type;
    std::optional<std::string> file;
    int line;
    std::optional<std::string> function;
    std::optional<std::string> category;
    QString text;
};

std::optional<std::string> Copy(const char* text)
{
    if (text == nullptr)
        return std::nullopt;
    return std::string(text);
}

const char* Pointer(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

// Qt may write from its own threads while it starts (the X11 event reader).
std::mutex keptMutex;
std::vector<Kept> kept;

void Keep(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::vector<QtMessage> seen;
    {
        const std::lock_guard lock(keptMutex);
        kept.push_back({type, Copy(context.file), context.line, Copy(context.function), Copy(context.category), text});
        if (type != QtFatalMsg)
            return;
        for (const Kept& message : kept)
            seen.push_back({message.category.value_or(std::string()), message.text.toStdString()});
    }
    const std::string line = NoWindowText(seen, QGuiApplication::platformName().toStdString()) + '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // Qt aborts once this returns, and destructors must not run from inside
    // QApplication's constructor.
    std::_Exit(NoWindowStatus);
}

} // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv)
{
    // Whoever makes Qt's warnings fatal is looking for Qt's own abort, and a
    // warning kept here would end the program without a word.
    if (!qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS") || !qEnvironmentVariableIsEmpty("QT_FATAL_CRITICALS"))
        return std::make_unique<QApplication>(argc, argv);

    const QtMessageHandler previous = qInstallMessageHandler(Keep);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);

    std::vector<Kept> messages;
    {
        const std::lock_guard lock(keptMutex);
        messages.swap(kept);
    }
    for (const Kept& message : messages) {
        const QMessageLogContext context(Pointer(message.file), message.line, Pointer(message.function),
                                         Pointer(message.category));
        previous(message.type, context, message.text);
    }
    return application;
}

} // namespace greedy::ui
