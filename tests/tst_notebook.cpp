// The notebook without a window: its file read with every check and written
// back as it was, its exercises recomputed and marked, kept in order with
// deletions undone, kept in its file across restarts and beside another
// program, its bad files moved aside, its failures to write told once, and
// any bytes refused with a reason.

#include "calc/catalogue.h"
#include "notebook/exports.h"
#include "notebook/keeper.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace numerilo;

namespace {

// Looks up the calculation by id and runs it on the typed texts with ',' as the separator; the id
// must name a calculation in the catalogue, since the lookup's result is dereferenced without a
// check.
RunRecord runOf(const char *id, const QStringList &typed)
{
    return runCalculation(*catalogue::calculation(QString::fromLatin1(id)), typed, u',');
}

// Wraps the given exercise texts in a version 1 notebook; `top` is spliced in just before
// "exercises", so it must end with ", " to keep the JSON whole, as the not UTF-8 row does.
QByteArray notebookOf(const QByteArray &exercises, const QByteArray &top = {})
{
    return "{\"format\": \"numerilo-notebook\", \"version\": 1, " + top + "\"exercises\": ["
        + exercises + "]}";
}

// One exercise as a file keeps it, with `field` set to `value` (JSON), or
// left out where `value` is empty.
QByteArray exerciseWith(const char *field = nullptr, const QByteArray &value = {})
{
    // The time and id are fixed so that every call gives the same bytes, and rows built from it
    // differ only in the field they change.
    QJsonObject exercise = exerciseOfRun(runOf("SpryamougAct", {"3", "4"}),
                                         QDateTime(QDate(2026, 12, 18), QTime(1, 2, 3), Qt::UTC),
                                         QStringLiteral("one"))
                               .stored();
    QByteArray text = QJsonDocument(exercise).toJson(QJsonDocument::Compact);
    if (!field)
        return text;
    // The field is removed and the object written again, so a row with an empty value tests the
    // key being absent altogether.
    exercise.remove(QLatin1String(field));
    text = QJsonDocument(exercise).toJson(QJsonDocument::Compact);
    if (value.isEmpty())
        return text;
    // The closing brace is cut and the value appended as raw text, so it can be JSON that a
    // QJsonObject would not hold as given; for example field "id" with value "1" gives
    // {...,"id":1}.
    text.chop(1);
    return text + ",\"" + field + "\":" + value + '}';
}

// True only when the file opened and every byte was written; WriteOnly truncates a file already
// there.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty one read the
// same here.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each private slot is a test that QTest runs in turn; the _data slot feeds its rows to the test
// of the same name.
class NotebookTest : public QObject
{
    Q_OBJECT
private slots:
    void badFilesAreRefusedWithWhy_data();
    void badFilesAreRefusedWithWhy();
    void whatIsWrongWithTheFileItselfIsSaid();
    void aFileIsWrittenBackAsItWas();
    void recomputingMarksWhatDiffers();
    void runsAreKeptInOrderAndDeletionsUndone();
    void exportsSetEachExerciseUnderItsHeading();
    void keptAcrossRestarts();
    void twoProgramsKeepingOneFileLoseNothing();
    void aBadKeptFileIsMovedAsideNeverOverwritten();
    void whatACrashLeftIsRemoved();
    void aFailureToWriteIsToldOnceUntilWritingWorks();
    void stoppedKeepingNeitherReadsNorWrites();
    void anyBytesAreReadOrRefused();
};

// Each row pairs bytes with the start of the reason parseNotebook must give; only that prefix is
// checked, so detail after it may vary.
void NotebookTest::badFilesAreRefusedWithWhy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");

    // One exercise known to be valid, so each row built from it fails only on what the row
    // changes.
    const QByteArray good = exerciseWith();
    QTest::newRow("empty") << QByteArray() << "файл пуст";
    QTest::newRow("not JSON") << QByteArray("Упражнение 1") << "это не JSON или файл обрезан";
    // Cutting three bytes removes the exercise's last brace and the closing "]}", leaving JSON
    // that ends early.
    QTest::newRow("cut short") << notebookOf(good).chopped(3) << "это не JSON или файл обрезан";
    // The byte 0xff never occurs in UTF-8, so the file is refused for its encoding while otherwise
    // being well-formed.
    QTest::newRow("not UTF-8") << notebookOf(good, "\"note\": \"\xff\", ")
                               << "файл не в кодировке UTF-8";
    QTest::newRow("a newer version")
        << QByteArray("{\"format\": \"numerilo-notebook\", \"version\": 2, \"exercises\": []}")
        << "тетрадь версии 2, а эта программа читает версию 1";
    QTest::newRow("a version that is not whole")
        << QByteArray("{\"format\": \"numerilo-notebook\", \"version\": 1.5, \"exercises\": []}")
        << "поле «version» — не целое число от 1";
    QTest::newRow("a version as text")
        << QByteArray("{\"format\": \"numerilo-notebook\", \"version\": \"1\", \"exercises\": []}")
        << "поле «version» — не целое число от 1";
    QTest::newRow("another format")
        << QByteArray("{\"format\": \"notes\", \"version\": 1, \"exercises\": []}")
        << "это не тетрадь Numerilo";
    QTest::newRow("an array") << QByteArray("[]") << "это не тетрадь Numerilo";
    QTest::newRow("exercises that are no array")
        << QByteArray("{\"format\": \"numerilo-notebook\", \"version\": 1, \"exercises\": {}}")
        << "поле «exercises» — не массив";
    // The second element is a bare number; exercises are counted from 1 in the reason.
    QTest::newRow("an exercise that is no object") << notebookOf(good + ", 7")
                                                   << "упражнение 2 — не объект JSON";
    // Each row is the good exercise followed by a changed copy, so every reason it expects names
    // exercise 2.
    const auto wrong = [&](const char *name, const char *field, const QByteArray &value,
                           const char *why) {
        QTest::newRow(name) << notebookOf(good + ',' + exerciseWith(field, value)) << why;
    };
    wrong("a calculation as a number", "calculation", "7",
          "поле «calculation» упражнения 2 не того типа");
    // An empty value leaves the field out, so these two rows test a required field that is absent.
    wrong("no calculation", "calculation", {}, "у упражнения 2 нет поля «calculation»");
    wrong("no separator", "separator", {}, "у упражнения 2 нет поля «separator»");
    wrong("an input that is a number", "inputs", "[\"3\", 4]",
          "поле «inputs» упражнения 2 не того типа");
    wrong("inputs as text", "inputs", "\"3 4\"", "поле «inputs» упражнения 2 не того типа");
    wrong("an end that is none", "end", "\"maybe\"",
          "поле «end» упражнения 2 — ни done, ни failed, ни refused");
    wrong("a time that is none", "time", "\"yesterday\"",
          "поле «time» упражнения 2 — не время ISO 8601 в UTC");
    // A well-formed ISO 8601 time is still refused when it carries an offset: only UTC is
    // accepted.
    wrong("a time with an offset", "time", "\"2026-12-18T01:02:03+03:00\"",
          "поле «time» упражнения 2 — не время ISO 8601 в UTC");
    wrong("a result without its text", "results", "[{\"control\": \"Label38\"}]",
          "поле «results» упражнения 2 не того типа");
    wrong("an exact form as a number", "results",
          "[{\"control\": \"Label38\", \"text\": \"S = 6\", \"exact\": 6}]",
          "поле «results» упражнения 2 не того типа");
    wrong("a message as a number", "message", "1", "поле «message» упражнения 2 не того типа");
    wrong("an id as a number", "id", "1", "поле «id» упражнения 2 не того типа");
    // The notebook, the list and the exercise are three levels.
    QByteArray deep = "0";
    // Sixty-two arrays around "0" inside the exercise object make 3 + 62 = 65 levels, one more
    // than allowed.
    for (int i = 0; i < 62; ++i)
        deep = '[' + deep + ']';
    wrong("nested 65 deep", "extra", deep, "вложенность глубже 64 уровней");
}

// Parsing must fail and give a reason beginning with the row's text; on failure the reason
// actually given is printed.
void NotebookTest::badFilesAreRefusedWithWhy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    QString said;
    QVERIFY(!parseNotebook(bytes, &said));
    QVERIFY2(said.startsWith(why), qPrintable(said));
}

// Too large, too many, not there, a folder: said before any byte is parsed.
void NotebookTest::whatIsWrongWithTheFileItselfIsSaid()
{
    QString why;
    // Spaces alone would otherwise be refused as not JSON, so the size reason proves size is
    // checked before parsing.
    QVERIFY(!parseNotebook(QByteArray(kLargestNotebook + 1, ' '), &why));
    QCOMPARE(why, QStringLiteral("файл больше 64 МиБ"));

    QByteArray many;
    const QByteArray one = exerciseWith();
    // Space is reserved once for kMostExercises + 1 copies and their commas, so the joining loop
    // does not reallocate.
    many.reserve((one.size() + 1) * (kMostExercises + 1));
    // A comma goes before every exercise but the first.
    for (qsizetype i = 0; i <= kMostExercises; ++i)
        many += (i ? "," : "") + one;
    QVERIFY(!parseNotebook(notebookOf(many), &why));
    QCOMPARE(why, QStringLiteral("в тетради больше 100 000 упражнений"));
    // Exactly as many as allowed, and 64 levels deep, are read.
    many.chop(one.size() + 1);
    QVERIFY2(parseNotebook(notebookOf(many), &why), qPrintable(why));
    QByteArray deep = "0";
    // Sixty-one arrays plus the notebook, list and exercise give 64 levels, the deepest that is
    // read.
    for (int i = 0; i < 61; ++i)
        deep = '[' + deep + ']';
    QVERIFY2(parseNotebook(notebookOf(exerciseWith("extra", deep)), &why), qPrintable(why));

    QTemporaryDir folder;
    // A folder at the path is named as such, not as an unreadable file.
    QVERIFY(!readNotebook(folder.path(), &why));
    QCOMPARE(why, QStringLiteral("на месте файла папка"));
    // A missing file is unreadable; the system's own detail follows the prefix, so only the prefix
    // is checked.
    QVERIFY(!readNotebook(folder.filePath(QStringLiteral("none.numerilo")), &why));
    QVERIFY2(why.startsWith(QStringLiteral("файл не читается: ")), qPrintable(why));
}

// What this program does not know, at the top, in an exercise, or a whole
// exercise of an unknown calculation, is written back as it was: a notebook
// opened and saved unchanged gives the same bytes.
void NotebookTest::aFileIsWrittenBackAsItWas()
{
    // An exercise whose calculation id is not in the catalogue, carrying its own name and inputs.
    QJsonObject unknown = QJsonDocument::fromJson(exerciseWith()).object();
    unknown.insert(QLatin1String("calculation"), QStringLiteral("NovyjAct"));
    unknown.insert(QLatin1String("name"), QStringLiteral("Новое вычисление"));
    unknown.insert(QLatin1String("inputs"), QJsonArray {QStringLiteral("7")});
    QJsonObject known = QJsonDocument::fromJson(exerciseWith()).object();
    // A field this program does not use, inside an exercise it does know.
    known.insert(QLatin1String("teacher"), QJsonObject {{QLatin1String("mark"), 5}});
    // An unknown top-level field beside the two exercises, so all three kinds of unknown content
    // are in one file.
    const NotebookFile written {QJsonObject {{QLatin1String("class"), QStringLiteral("7Б")}},
                                {known, unknown}};
    const QByteArray bytes = notebookBytes(written);

    QString why;
    const std::optional<NotebookFile> read = parseNotebook(bytes, &why);
    QVERIFY2(read, qPrintable(why));
    Notebook notebook;
    notebook.replace(*read);
    // Parsed, put in a Notebook and taken out again, the file must give byte for byte what was
    // written.
    QCOMPARE(notebookBytes(notebook.file()), bytes);

    // Only the exercise of a known calculation has a record; the unknown one is kept as stored.
    QVERIFY(notebook.exercises()[0].record());
    QVERIFY(!notebook.exercises()[1].record());
    const QString text = notebookText(numbered(notebook));
    // The unknown exercise is still exported, from its stored heading and name, with a line saying
    // its calculation is unknown.
    QVERIFY2(text.contains(QStringLiteral("Упражнение 2\nПланиметрия/Треугольник\nНовое вычисление\n"
                                          "Вычисление «NovyjAct» этой версии программы неизвестно")),
             qPrintable(text));
    // Its inputs and results come from what it stored, since it cannot be run.
    QVERIFY2(text.contains(QStringLiteral("Введено: 7\nS = (3*4)/2 = 6\n")), qPrintable(text));
}

// Opened, each exercise runs again: where today's calculations give another
// answer, it says so; what the file holds stays as it was.
void NotebookTest::recomputingMarksWhatDiffers()
{
    // The stored answer matches a fresh run, so there is nothing to mark.
    const Exercise agreeing = exerciseFromStored(QJsonDocument::fromJson(exerciseWith()).object());
    QCOMPARE(agreeing.recomputed(), QString());

    // The stored answer says 7 where a run on 3 and 4 gives 6.
    const QByteArray other
        = exerciseWith("results", "[{\"control\": \"Label38\", \"text\": \"S = (3*4)/2 = 7\", "
                                  "\"exact\": \"7\"}]");
    const QJsonObject stored = QJsonDocument::fromJson(other).object();
    const Exercise differing = exerciseFromStored(stored);
    QCOMPARE(differing.recomputed(), QStringLiteral("При пересчёте получено: S = (3*4)/2 = 6"));
    // Recomputing leaves the stored object untouched, so saving does not replace the file's
    // answer.
    QCOMPARE(differing.stored(), stored);
    // notebookText takes pairs of a number and an exercise; the recomputed line comes last, after
    // the stored answer.
    const QString text = notebookText({{1, &differing}});
    QVERIFY2(text.endsWith(QStringLiteral("S = 6\nПри пересчёте получено: S = (3*4)/2 = 6\n")),
             qPrintable(text));

    // An error then, a result now.
    const QJsonObject failed = exerciseOfRun(runOf("SpryamougAct", {"3", ""}),
                                             QDateTime::currentDateTimeUtc(), QStringLiteral("f"))
                                   .stored();
    // A run that failed on an empty second input, given inputs 3 and 4, now has an answer to
    // report.
    QJsonObject edited = failed;
    edited.insert(QLatin1String("inputs"), QJsonArray {QStringLiteral("3"), QStringLiteral("4")});
    QCOMPARE(exerciseFromStored(edited).recomputed(),
             QStringLiteral("При пересчёте получено: S = (3*4)/2 = 6"));
}

void NotebookTest::runsAreKeptInOrderAndDeletionsUndone()
{
    Notebook notebook;
    // add returns whether an exercise was made from the run.
    QVERIFY(notebook.add(runOf("SpryamougAct", {"3", "4"})));
    // The same calculation on the same texts as the newest: no exercise.
    QVERIFY(!notebook.add(runOf("SpryamougAct", {"3", "4"})));
    // No answer: no exercise.
    QVERIFY(!notebook.add(runOf("SinCosTgCtgAct", {"", "30"})));
    QVERIFY(notebook.add(runOf("CrugSAct", {"2"})));
    // The same run is added again once another exercise is newest, since only the newest is
    // compared.
    QVERIFY(notebook.add(runOf("SpryamougAct", {"3", "4"}))); // after another
    QVERIFY(notebook.add(runOf("ArabVRimAct", {""}))); // a refusal is an answer
    // Four: the repeat at once and the run with no answer made none.
    QCOMPARE(notebook.exercises().size(), 4);
    QCOMPARE(notebook.exercises()[3].stored().value(QLatin1String("end")).toString(),
             QStringLiteral("refused"));

    // The identity is taken before removal so the same exercise can be found again after undo.
    const QString second = notebook.exercises()[1].identity();
    notebook.remove(1);
    QCOMPARE(notebook.exercises().size(), 3);
    QVERIFY(notebook.deleted().contains(second));
    // Removal and clearing are undone one at a time, newest first: the first undo gives back the
    // three cleared, the second puts the removed one back at index 1.
    notebook.clear();
    QVERIFY(notebook.exercises().isEmpty());
    notebook.undo();
    QCOMPARE(notebook.exercises().size(), 3);
    notebook.undo();
    QCOMPARE(notebook.exercises().size(), 4);
    QCOMPARE(notebook.exercises()[1].identity(), second);
    QVERIFY(notebook.deleted().isEmpty());
    QVERIFY(!notebook.canUndo());

    // Another program's exercises go where their time puts them.
    Notebook other;
    other.add(runOf("KoltsoSAct", {"3", "1"}));
    // The other notebook's exercise is the newest by time, so merging places it last.
    notebook.merge(other.exercises());
    QCOMPARE(notebook.exercises().last().calculationId(), QStringLiteral("KoltsoSAct"));
    // Merging the same exercises again adds none; the count stays at five.
    notebook.merge(other.exercises()); // known: nothing new
    QCOMPARE(notebook.exercises().size(), 5);
}

void NotebookTest::exportsSetEachExerciseUnderItsHeading()
{
    Notebook notebook;
    notebook.add(runOf("SpryamougAct", {"3", "4"}));
    notebook.add(runOf("UravnenAct", {"1", "1", "1"}));
    // numbered gives each exercise its number in the whole notebook, which every export prints in
    // its heading.
    const QString text = notebookText(numbered(notebook));
    QVERIFY(text.startsWith(QStringLiteral("Упражнение 1\nПланиметрия/Треугольник\n")));
    QVERIFY(text.contains(QStringLiteral("\n\nУпражнение 2\nКвадратное уравнение\n")));
    // A page's part keeps the numbers.
    QVERIFY(notebookText(numbered(notebook, QStringLiteral("Квадратное уравнение")))
                .startsWith(QStringLiteral("Упражнение 2\n")));

    const QString markdown = notebookMarkdown(numbered(notebook));
    QVERIFY2(markdown.startsWith(QStringLiteral("## Упражнение 1\n\nПланиметрия/Треугольник\n\n"
                                                "**Площадь прямоугольного треугольника**\n")),
             qPrintable(markdown));
    // Formulas as math, as they are; text with Markdown's marks escaped.
    QVERIFY2(markdown.contains(QStringLiteral("\n$D = b^2 - 4ac$\n")), qPrintable(markdown));
    // In Markdown text the '<' is escaped with a backslash; formulas above are left as they are
    // inside $ signs.
    QVERIFY2(markdown.contains(QStringLiteral("\nD \\< 0: действительных корней нет")),
             qPrintable(markdown));

    // LaTeX export is a whole document, with formulas set in \[ \].
    const QString latex = notebookLatex(numbered(notebook));
    QVERIFY(latex.startsWith(QStringLiteral("\\documentclass{article}\n")));
    QVERIFY(latex.contains(QStringLiteral("\\section*{Упражнение 2}\nКвадратное уравнение\n")));
    QVERIFY(latex.contains(QStringLiteral("\\[ D = b^2 - 4ac \\]")));
    QVERIFY(latex.endsWith(QStringLiteral("\\end{document}\n")));
}

// Kept, a notebook is in its file a moment after each change, and a new
// program takes its exercises in before this session's.
void NotebookTest::keptAcrossRestarts()
{
    // The subfolder does not exist yet, so keeping must create it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Numerilo/notebook.numerilo"));
    {
        Notebook notebook;
        NotebookKeeper keeper(&notebook);
        keeper.keepIn(path);
        notebook.add(runOf("SpryamougAct", {"3", "4"}));
        notebook.add(runOf("CrugSAct", {"2"}));
        // Writing happens a moment after a change, so QTRY_VERIFY polls while running the event
        // loop.
        QTRY_VERIFY(readFile(path).contains("CrugSAct"));
    }
    Notebook notebook;
    // Added before the file is read, so the file's two exercises must be placed ahead of it.
    notebook.add(runOf("KoltsoSAct", {"3", "1"})); // before the file is read
    NotebookKeeper keeper(&notebook);
    keeper.keepIn(path);
    QTRY_COMPARE(notebook.exercises().size(), 3);
    QCOMPARE(notebook.exercises()[0].calculationId(), QStringLiteral("SpryamougAct"));
    QCOMPARE(notebook.exercises()[2].calculationId(), QStringLiteral("KoltsoSAct"));
    // This session's exercise is written after the kept ones.
    keeper.flush();
    QString why;
    const std::optional<NotebookFile> file = readNotebook(path, &why);
    QVERIFY2(file, qPrintable(why));
    QCOMPARE(file->exercises.size(), 3);
    QCOMPARE(file->exercises[2].value(QLatin1String("calculation")).toString(),
             QStringLiteral("KoltsoSAct"));
}

// Two programs keeping one file: each writing takes in what the other wrote.
void NotebookTest::twoProgramsKeepingOneFileLoseNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notebook.numerilo"));
    // Both keep one path; each flush takes in what the file holds before writing, so neither loses
    // the other's exercises.
    Notebook first, second;
    NotebookKeeper firstKeeper(&first), secondKeeper(&second);
    firstKeeper.keepIn(path);
    secondKeeper.keepIn(path);
    firstKeeper.flush();
    secondKeeper.flush();
    // Flushes alternate: odd rounds by the first keeper, even ones by the second.
    for (int i = 1; i <= 5; ++i) {
        first.add(runOf("CrugSAct", {QString::number(i)}));
        second.add(runOf("KoltsoSAct", {QString::number(i + 1), QString::number(i)}));
        if (i % 2)
            firstKeeper.flush();
        else
            secondKeeper.flush();
    }
    firstKeeper.flush();
    secondKeeper.flush();
    QString why;
    const std::optional<NotebookFile> file = readNotebook(path, &why);
    QVERIFY2(file, qPrintable(why));
    // Ten in the file: five from each program, none lost.
    QCOMPARE(file->exercises.size(), 10);
    // The second program's last flush took in all five of the first's.
    QCOMPARE(second.exercises().size(), 10);
    // The next writing takes in all the other wrote.
    first.add(runOf("CrugSAct", {"9"}));
    firstKeeper.flush();
    // Its own six and the other's five: the file held all ten before this writing.
    QCOMPARE(first.exercises().size(), 11);
    // A deletion here does not come back from the other's file.
    first.remove(0);
    firstKeeper.flush();
    QCOMPARE(first.exercises().size(), 10);
    QCOMPARE(readNotebook(path, &why)->exercises.size(), 10);
}

// A kept file that cannot be read is renamed, never written over, and told
// with its full path, why, and its new name.
void NotebookTest::aBadKeptFileIsMovedAsideNeverOverwritten()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notebook.numerilo"));
    // A file that ends early, so reading it fails.
    QVERIFY(writeFile(path, "{\"format\": \"numerilo-notebook\""));
    Notebook notebook;
    notebook.add(runOf("SpryamougAct", {"3", "4"}));
    NotebookKeeper keeper(&notebook);
    QSignalSpy refused(&keeper, &NotebookKeeper::refused);
    keeper.keepIn(path);
    // The signal gives the path, the reason and the name the file was moved to.
    QTRY_COMPARE(refused.size(), 1);
    QCOMPARE(refused[0][0].toString(), path);
    QVERIFY2(refused[0][1].toString().startsWith(QStringLiteral("это не JSON или файл обрезан")),
             qPrintable(refused[0][1].toString()));
    const QString moved = refused[0][2].toString();
    // The moved name is the original name, ".bad-" and a UTC time stamp of eight digits, T, six
    // digits and Z.
    QVERIFY2(QFileInfo(moved).fileName().contains(
                 QRegularExpression(QStringLiteral("^notebook\\.numerilo\\.bad-\\d{8}T\\d{6}Z$"))),
             qPrintable(moved));
    QCOMPARE(readFile(moved), QByteArray("{\"format\": \"numerilo-notebook\""));
    // The notebook goes on, and is kept.
    keeper.flush();
    QTRY_VERIFY(readFile(path).contains("SpryamougAct"));
    QCOMPARE(notebook.exercises().size(), 1);
    // The message built for the user names the moved file by its file name in guillemets.
    QVERIFY(notebookRefused(path, QStringLiteral("файл пуст"), moved)
                .contains(QStringLiteral("«%1»").arg(QFileInfo(moved).fileName())));

    // Names already taken get a number.
    const QString aside = NotebookKeeper::asideName(path);
    QVERIFY(writeFile(aside, "x"));
    const QString next = NotebookKeeper::asideName(path);
    QVERIFY2(next == aside + QStringLiteral("-2")
                 || !next.startsWith(aside), // the second turned meanwhile
             qPrintable(next));
}

void NotebookTest::whatACrashLeftIsRemoved()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notebook.numerilo"));
    // A leftover beside the notebook with a six-character suffix must be removed, while a
    // moved-aside file and another file's leftover stay.
    QVERIFY(writeFile(path + QStringLiteral(".Ab12Cd"), "half a notebook"));
    QVERIFY(writeFile(path + QStringLiteral(".bad-20261218T010203Z"), "kept aside"));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("other.txt.Ab12Cd")), "not ours"));
    Notebook notebook;
    NotebookKeeper keeper(&notebook);
    keeper.keepIn(path);
    keeper.flush();
    QDir listing(folder.path());
    // Hidden files are listed too, so none left behind could escape the comparison.
    QCOMPARE(listing.entryList(QDir::Files | QDir::Hidden),
             (QStringList {QStringLiteral("notebook.numerilo.bad-20261218T010203Z"),
                           QStringLiteral("other.txt.Ab12Cd")}));
}

// A folder that cannot be written (here: a file stands where its folder
// should) is told once; the exercises stay and are written once it can be;
// failing again is told again.
void NotebookTest::aFailureToWriteIsToldOnceUntilWritingWorks()
{
    QTemporaryDir folder;
    const QString blocker = folder.filePath(QStringLiteral("Numerilo"));
    const QString path = blocker + QStringLiteral("/notebook.numerilo");
    // A plain file stands where the folder should be created, so every write fails.
    QVERIFY(writeFile(blocker, "a file where the folder goes"));
    Notebook notebook;
    NotebookKeeper keeper(&notebook);
    QSignalSpy told(&keeper, &NotebookKeeper::cannotWrite);
    keeper.keepIn(path);
    keeper.flush();
    notebook.add(runOf("CrugSAct", {"1"}));
    keeper.flush();
    notebook.add(runOf("CrugSAct", {"2"}));
    keeper.flush();
    // Three flushes failed, yet the failure is told only once.
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0][0].toString(), path);
    // The message built for the user contains the full path.
    QVERIFY(notebookNotWritten(path, told[0][1].toString()).contains(path));

    // With the blocker gone the folder can be made, and all three exercises kept in memory are
    // written.
    QVERIFY(QFile::remove(blocker));
    notebook.add(runOf("CrugSAct", {"3"}));
    keeper.flush();
    QString why;
    const std::optional<NotebookFile> file = readNotebook(path, &why);
    QVERIFY2(file, qPrintable(why));
    QCOMPARE(file->exercises.size(), 3);

    // Blocking again after a write that worked makes the next failure be told a second time.
    QVERIFY(QDir(blocker).removeRecursively());
    QVERIFY(writeFile(blocker, "a file again"));
    notebook.add(runOf("CrugSAct", {"4"}));
    keeper.flush();
    QCOMPARE(told.size(), 2);
    // The failed write does not drop the new exercise from the notebook.
    QCOMPARE(notebook.exercises().size(), 4);
}

void NotebookTest::stoppedKeepingNeitherReadsNorWrites()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notebook.numerilo"));
    Notebook notebook;
    NotebookKeeper keeper(&notebook);
    keeper.keepIn(path);
    notebook.add(runOf("CrugSAct", {"1"}));
    keeper.flush();
    const QByteArray kept = readFile(path);
    QVERIFY(kept.contains("CrugSAct"));
    // After stopKeeping neither a flush nor the delayed write may touch the file; the wait gives
    // any timed write time to happen.
    keeper.stopKeeping();
    notebook.add(runOf("CrugSAct", {"2"}));
    keeper.flush();
    QTest::qWait(400);
    QCOMPARE(readFile(path), kept);
    // Clearing while not keeping leaves the file as it was too.
    notebook.clear();
    keeper.flush();
    QCOMPARE(readFile(path), kept);
    // Kept again: the file's exercises first, this session's after.
    notebook.undo();
    notebook.add(runOf("CrugSAct", {"3"}));
    keeper.keepIn(path);
    QTRY_COMPARE(notebook.exercises().size(), 3);
    keeper.flush();
    QString why;
    // The file now holds all three.
    QCOMPARE(readNotebook(path, &why)->exercises.size(), 3);
}

// Any bytes: read, or refused with a reason, never a crash. Seeded, so that a
// failure repeats.
void NotebookTest::anyBytesAreReadOrRefused()
{
    // A fixed seed makes every run use the same byte changes, so a failing round can be repeated.
    QRandomGenerator random(33);
    // Two exercises that differ only in their id, so both are kept when parsed.
    const QByteArray good = notebookOf(exerciseWith() + ',' + exerciseWith("id", "\"two\""));
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = good;
        // Each round makes one to five changes to a fresh copy of the good notebook.
        for (int change = random.bounded(1, 6); change > 0; --change) {
            // The position may equal the size, so insertions can also append.
            const qsizetype at = random.bounded(bytes.size() + 1);
            // Four kinds of change: remove up to 19 bytes, insert one random byte, insert a
            // fragment of JSON punctuation, or overwrite a byte inside the text.
            switch (random.bounded(4)) {
            case 0:
                bytes.remove(at, random.bounded(1, 20));
                break;
            case 1:
                bytes.insert(at, char(random.bounded(256)));
                break;
            case 2:
                bytes.insert(at, random.bounded(2) ? "[{\"" : "\"},]");
                break;
            default:
                if (at < bytes.size())
                    bytes[at] = char(random.bounded(256));
            }
        }
        QString why;
        const std::optional<NotebookFile> file = parseNotebook(bytes, &why);
        // Either a notebook comes back, or the reason is not empty.
        QVERIFY(file || !why.isEmpty());
        if (file) {
            // Each exercise read is also built and recomputed, so odd but parseable content must
            // not crash either.
            for (const QJsonObject &stored : file->exercises)
                exerciseFromStored(stored);
        }
    }
}

// Runs the tests with a QCoreApplication, giving QTRY, timers and signal spies an event loop
// without a window.
QTEST_GUILESS_MAIN(NotebookTest)
#include "tst_notebook.moc"
