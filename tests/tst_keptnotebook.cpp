// The notebook kept across restarts, as the window keeps it: read once the
// first frame is shown, written as the window closes, turned off and on from
// the menu "Окно", a bad file moved aside and told, a folder that cannot be
// written told once, and a file given on the command line opened in place
// of the kept one.

#include "guitest.h"

#include "notebook/keeper.h"
#include "solution/solutionform.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace numerilo;

namespace {

QString keptFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Numerilo");
}

QString keptPath() { return keptFolder() + QStringLiteral("/notebook.numerilo"); }

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class KeptNotebookTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void cleanup() { m_window.close(); }

    void runsAreThereAfterARestart();
    void keepingTurnedOffNeitherReadsNorWrites();
    void aBadKeptNotebookIsMovedAsideAndTold();
    void aFolderThatCannotBeWrittenIsToldOnce();
    void aFileGivenToTheProgramIsOpened();

private:
    // Runs the circle's area on `radius`.
    void runCircle(const QString &radius);
    // The exercises the "Решение" window shows.
    QList<NumberedExercise> shown();
    // Closes the window as the user does, and opens it again.
    void restart();

    WindowFixture m_window;
};

void KeptNotebookTest::runCircle(const QString &radius)
{
    m_window.showPage(QStringLiteral("TabSheet9"));
    m_window.enter(QStringLiteral("Edit24"), radius);
    m_window.click(QStringLiteral("SpeedButton17"));
}

QList<NumberedExercise> KeptNotebookTest::shown()
{
    m_window.control<QAction>(QStringLiteral("N5"))->trigger();
    return m_window.control<SolutionForm>(QStringLiteral("SolutionForm"))->shown();
}

void KeptNotebookTest::restart()
{
    m_window.form->close();
    m_window.close();
    m_window.open(true);
}

void KeptNotebookTest::runsAreThereAfterARestart()
{
    m_window.open();
    runCircle(QStringLiteral("1"));
    runCircle(QStringLiteral("2"));
    restart();
    // Read after the first frame.
    QTRY_COMPARE(shown().size(), 2);
    runCircle(QStringLiteral("3"));
    QCOMPARE(shown().size(), 3);
    QCOMPARE(shown().last().exercise->inputs(), QStringList {QStringLiteral("3")});
    restart();
    QTRY_COMPARE(shown().size(), 3);
    QString why;
    QCOMPARE(readNotebook(keptPath(), &why)->exercises.size(), 3);
}

// Off, the program neither reads the kept file nor writes it; on again, it
// reads it and puts this session's exercises after its own.
void KeptNotebookTest::keepingTurnedOffNeitherReadsNorWrites()
{
    m_window.open();
    runCircle(QStringLiteral("1"));
    m_window.form->N6->trigger();
    QVERIFY(!m_window.form->N6->isChecked());
    const QByteArray kept = readFile(keptPath());
    QVERIFY(kept.contains("CrugSAct"));
    runCircle(QStringLiteral("2"));
    restart();
    QVERIFY(!m_window.form->N6->isChecked()); // as the settings keep it
    QTest::qWait(300);
    QCOMPARE(shown().size(), 0);
    runCircle(QStringLiteral("3"));
    m_window.form->close();
    QCOMPARE(readFile(keptPath()), kept);

    m_window.close();
    m_window.open(true);
    runCircle(QStringLiteral("4"));
    m_window.form->N6->trigger();
    QTRY_COMPARE(shown().size(), 2);
    QCOMPARE(shown().first().exercise->inputs(), QStringList {QStringLiteral("1")});
    QCOMPARE(shown().last().exercise->inputs(), QStringList {QStringLiteral("4")});
    QSettings settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/Numerilo/Numerilo.conf"),
                       QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("notebook/keep")).toBool(), true);
}

void KeptNotebookTest::aBadKeptNotebookIsMovedAsideAndTold()
{
    m_window.open();
    m_window.form->close();
    m_window.close();
    QVERIFY(writeFile(keptPath(), "\xff\xfe not a notebook"));
    m_window.open(true);
    QTRY_COMPARE(m_window.recorder->texts(MessageKind::Error).size(), 1);
    const QString told = m_window.recorder->texts(MessageKind::Error).first();
    const QStringList aside
        = QDir(keptFolder()).entryList({QStringLiteral("notebook.numerilo.bad-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(told, QStringLiteral("Тетрадь «%1» не прочитана: файл не в кодировке UTF-8. Файл "
                                  "сохранён под именем «%2»; начата новая тетрадь.")
                       .arg(QDir::toNativeSeparators(keptPath()), aside.first()));
    QCOMPARE(readFile(keptFolder() + u'/' + aside.first()), QByteArray("\xff\xfe not a notebook"));
    // The program goes on, with a new notebook, kept.
    runCircle(QStringLiteral("5"));
    QCOMPARE(shown().size(), 1);
    m_window.form->close();
    QVERIFY(readFile(keptPath()).contains("CrugSAct"));
}

void KeptNotebookTest::aFolderThatCannotBeWrittenIsToldOnce()
{
    m_window.open();
    m_window.form->close();
    m_window.close();
    QVERIFY(QDir(keptFolder()).removeRecursively());
    QVERIFY(writeFile(keptFolder(), "a file where the folder goes"));
    m_window.open(true);
    for (const char *radius : {"1", "2", "3"}) {
        runCircle(QString::fromLatin1(radius));
        QTest::qWait(400);
    }
    const QStringList errors = m_window.recorder->texts(MessageKind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(QStringLiteral("Тетрадь не записывается в «%1»")
                                           .arg(QDir::toNativeSeparators(keptPath()))),
             qPrintable(errors.first()));
    QCOMPARE(shown().size(), 3);
    QVERIFY(QFile::remove(keptFolder()));
}

// "numerilo FILE.numerilo" shows that notebook and keeps it in its file; the
// kept notebook stays as it was.
void KeptNotebookTest::aFileGivenToTheProgramIsOpened()
{
    m_window.open();
    runCircle(QStringLiteral("1"));
    m_window.form->close();
    m_window.close();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Контрольная.numerilo"));
    QVERIFY(QFile::copy(keptPath(), path));
    QVERIFY(writeFile(keptPath(), "{\"format\": \"numerilo-notebook\", \"version\": 1, "
                                  "\"exercises\": []}"));
    const QByteArray empty = readFile(keptPath());
    m_window.open(true, path);
    QTRY_COMPARE(shown().size(), 1);
    runCircle(QStringLiteral("2"));
    m_window.form->close();
    QString why;
    QCOMPARE(readNotebook(path, &why)->exercises.size(), 2);
    QCOMPARE(readFile(keptPath()), empty);
}

NUMERILO_GUI_TEST_MAIN(KeptNotebookTest)
#include "tst_keptnotebook.moc"
