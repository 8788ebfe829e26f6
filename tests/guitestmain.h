#pragma once

// The main of the GUI tests: QTEST_MAIN's, but the offscreen platform's
// warning that it passes no size hints on (one for every window of a fixed
// size) is left out of the log. Every other message still reaches it.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace guitest {

inline QtMessageHandler &testLogHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void withoutSizeHintNoise(QtMsgType type, const QMessageLogContext &context,
                                 const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("propagateSizeHints")))
        return;
    testLogHandler()(type, context, message);
}

// The program's data and settings go to a folder of the test's own, never the
// user's: its notebook and its "Numerilo.conf".
inline QTemporaryDir &homeOfTheTest()
{
    static QTemporaryDir home;
    return home;
}
inline void keepDataInTheTestsHome()
{
    qputenv("XDG_DATA_HOME", QDir(homeOfTheTest().path()).filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME",
            QDir(homeOfTheTest().path()).filePath(QStringLiteral("config")).toUtf8());
}
// Starts the next window as on a new computer: no notebook, no settings.
inline void forgetDataAndSettings()
{
    for (const char *folder : {"data", "config"})
        QDir(QDir(homeOfTheTest().path()).filePath(QString::fromLatin1(folder))).removeRecursively();
}

// Runs the tests of `TestObject` in the application made by the caller; the
// filter goes in once the test log has put its own handler in place.
template <class TestObject>
int runGuiTest(int argc, char *argv[])
{
    TestObject test;
    QTest::qInit(&test, argc, argv);
    testLogHandler() = qInstallMessageHandler(withoutSizeHintNoise);
    const int result = QTest::qRun();
    QTest::qCleanup();
    return result;
}

} // namespace guitest

#define NUMERILO_GUI_TEST_MAIN(TestObject)                                                       \
    int main(int argc, char *argv[])                                                             \
    {                                                                                            \
        guitest::keepDataInTheTestsHome();                                                       \
        QApplication app(argc, argv);                                                            \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                               \
        return guitest::runGuiTest<TestObject>(argc, argv);                                      \
    }
