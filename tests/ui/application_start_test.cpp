// The application object made under the program's message handler: when Qt
// finds a window system after all, the messages it wrote meanwhile reach the
// handler that was there before, which is back in place afterwards. (When Qt
// finds none, the real program is run: no_window.cmake.)

#include "ui/application_start.h"

#include <QtTest>

#include <memory>

namespace {

struct Recorded {
    QtMsgType type;
    QString category;
    QString text;
};

QList<Recorded> recorded;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    recorded.append({type, QString::fromLatin1(context.category), text});
}

qsizetype IndexOf(const QString& piece)
{
    for (qsizetype i = 0; i < recorded.size(); ++i) {
        if (recorded[i].text.contains(piece))
            return i;
    }
    return -1;
}

} // namespace

class ApplicationStartTest : public QObject {
    Q_OBJECT

private slots:
    void passesMessagesOnOnceStarted()
    {
        // Qt looks for "nosuch" first, says it is not there, and then starts
        // the offscreen platform.
        char program[] = "application_start_test";
        char platformOption[] = "-platform";
        char platforms[] = "nosuch;offscreen";
        char sessionOption[] = "-session";
        char session[] = "10d4f1e2c3b4a59687";
        char* argv[] = {program, platformOption, platforms, sessionOption, session, nullptr};
        int argc = 5;

        const QtMessageHandler qtTestHandler = qInstallMessageHandler(Record);
        const std::unique_ptr<QApplication> application = greedy::ui::StartApplication(argc, argv);
        qWarning("written after the start");
        qInstallMessageHandler(qtTestHandler);

        QVERIFY(application);
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        // Qt read its options from the arguments it was given.
        QCOMPARE(argc, 1);
        QVERIFY(application->isSessionRestored());
        QCOMPARE(application->sessionId(), QStringLiteral("10d4f1e2c3b4a59687"));

        const qsizetype kept = IndexOf(QStringLiteral("\"nosuch\""));
        QVERIFY2(kept >= 0, "Qt's message about \"nosuch\" was not passed on");
        QCOMPARE(recorded[kept].type, QtWarningMsg);
        QCOMPARE(recorded[kept].category, QStringLiteral("qt.qpa.plugin"));
        QCOMPARE(IndexOf(QStringLiteral("written after the start")), recorded.size() - 1);
        QVERIFY(kept < recorded.size() - 1);
    }
};

QTEST_APPLESS_MAIN(ApplicationStartTest)
#include "application_start_test.moc"
