// numerilo-calc's command line, run in the test's own process on buffers in
// place of the standard streams: what each call prints where, and its exit
// status; the batch reader on every shape of line; and random bytes, which
// must give an answer or an error a line, each valid JSON.

#include "cli/batch.h"
#include "cli/commandline.h"
#include "notebook/notebookfile.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace numerilo;
using namespace numerilo::cli;

namespace {

// What one run of the command line leaves behind: its exit status and every byte written to
// standard output and to standard error, kept whole so that a row can compare them exactly.
struct Outcome
{
    // In the rows below: 0 for a finished run, a run with no answer, or any batch; 1 when a single
    // run fails, is refused or meets a bad text; 2 for a usage fault.
    int status;
    QByteArray out;
    QByteArray err;
};

// Runs runCommandLine in the test's own process. The input is copied into a local array because
// QBuffer wraps a non-const QByteArray. With the default empty input, a batch read from "-" finds
// the end of input at once.
Outcome call(const QByteArrayList &arguments, const QByteArray &input = {})
{
    QByteArray in = input, out, err;
    // Each buffer writes through its pointer into the local array beside it. So once the call
    // returns, out and err hold exactly what the run wrote.
    QBuffer inBuffer(&in), outBuffer(&out), errBuffer(&err);
    inBuffer.open(QIODevice::ReadOnly);
    outBuffer.open(QIODevice::WriteOnly);
    errBuffer.open(QIODevice::WriteOnly);
    const int status = runCommandLine(arguments, inBuffer, outBuffer, errBuffer);
    // The arrays are returned by value, so the Outcome does not depend on the buffers, which go
    // out of scope here.
    return {status, out, err};
}

// Parses one output line as a JSON object. On a parse error or a non-object it only warns;
// document.object() then gives an empty object, so the caller's QCOMPARE fails on the missing key
// with the warning printed above it.
QJsonObject jsonLine(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qWarning("not a JSON object: %s", line.constData());
    return document.object();
}

// Splits output into its lines. Text that ends in '\n' leaves one empty piece after the split, and
// only that last piece is dropped. Example: "a\nb\n" splits to {"a", "b", ""} and gives {"a",
// "b"}, and "a\n\n" gives {"a", ""}.
QList<QByteArray> lines(const QByteArray &text)
{
    QList<QByteArray> all = text.split('\n');
    if (!all.isEmpty() && all.last().isEmpty())
        all.removeLast();
    return all;
}

} // namespace

// QTest runs these slots in the order they are declared. Each slot ending in _data fills the table
// for the slot of the same name without it.
class CommandLineTest : public QObject
{
    Q_OBJECT
private slots:
    // The English words and the full stop: the window's separator where the
    // locale names none.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    void oneRun_data();
    void oneRun();
    void jsonHoldsTheWholeRun();
    void latexIsTheSolutionWindowsCopy();
    void usageFaults_data();
    void usageFaults();
    void listsTheCatalogue();
    void batchLines_data();
    void batchLines();
    void batchAsOneLatexDocument();
    void aLongLineIsRefusedWithoutBeingHeld();
    void anyBytesGiveAJsonLineEach();
    void aBatchBecomesANotebook();
    void aNotebookIsExported();
};

// Each row gives the arguments of one call, its exit status, and the exact bytes expected on
// standard output and standard error.
void CommandLineTest::oneRun_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    // The approximate line comes first and the exact line "Точно:" after it.
    QTest::newRow("a result and its exact form")
        << QByteArrayList {"SpryamougAct", "3", "4"} << 0
        << QByteArray("S = (3*4)/2 = 6\nТочно: S = 6\n") << QByteArray();
    // The UK locale set in initTestCase makes "2.5" valid and the results use a full stop. S =
    // π·2.5² ≈ 19.6349540849362 and L = 2π·2.5 ≈ 15.707963267949, exactly 25π/4 and 5π.
    QTest::newRow("the separator of the locale")
        << QByteArrayList {"CrugSAct", "2.5"} << 0
        << QByteArray("S = 19.6349540849362\nL = 15.707963267949\nТочно: S = 25π/4; L = 5π\n")
        << QByteArray();
    // After the id, "-3" is a text, not an option (compare "a number before the id" in
    // usageFaults_data). The run finishes with status 0 and prints the length warning last. The
    // exact line writes −6 with a Unicode minus.
    QTest::newRow("a negative number is a text after the id")
        << QByteArrayList {"SpryamougAct", "-3", "4"} << 0
        << QByteArray("S = (-3*4)/2 = -6\nТочно: S = −6\nДлина должна быть больше нуля: a = -3\n")
        << QByteArray();
    // D = 1 − 4·1·1 = −3. The root labels are emptied, so they print no lines, and the sentence
    // follows the exact line.
    QTest::newRow("roots emptied by D < 0 print nothing, the sentence does")
        << QByteArrayList {"UravnenAct", "1", "1", "1"} << 0
        << QByteArray("D = -3       Меньше ноля\nТочно: D = −3\n"
                      "D < 0: действительных корней нет, парабола не пересекает ось x\n")
        << QByteArray();
    // Standard output keeps what was written before the failure: D = 4 and the sentence. The error
    // message goes to standard error alone, with status 1.
    QTest::newRow("a failure: what was written, then the error on its own")
        << QByteArrayList {"UravnenAct", "0", "-2", "1"} << 1
        << QByteArray("D=-2*-2-4*0*1=4\na = 0: уравнение не квадратное\n")
        << QByteArray("Floating point division by zero.\n");
    // tg 90° needs cos 90° = 0 as a divisor. The explaining sentence goes to standard output and
    // the division error to standard error.
    QTest::newRow("a pole") << QByteArrayList {"SinCosTgCtgAct", "Tg", "90"} << 1
                            << QByteArray("tg 90° не существует: cos 90° = 0\n")
                            << QByteArray("Floating point division by zero.\n");
    // An empty text is read as an empty box, so the conversion refuses '' and nothing reaches
    // standard output.
    QTest::newRow("an empty text is an empty box")
        << QByteArrayList {"SpryamougAct", "3", ""} << 1 << QByteArray()
        << QByteArray("'' is not a valid floating point value.\n");
    QTest::newRow("--3 is a text") << QByteArrayList {"SpryamougAct", "3", "--3"} << 1
                                   << QByteArray()
                                   << QByteArray("'--3' is not a valid floating point value.\n");
    // Here the message is the page's own refusal, not the conversion error shown for
    // SpryamougAct's empty text.
    QTest::newRow("the page's refusal") << QByteArrayList {"ArabVRimAct", ""} << 1 << QByteArray()
                                        << QByteArray("Не введено значение\n");
    // With no function chosen there is no answer. That is still status 0, with both streams empty.
    QTest::newRow("no function chosen, an angle: no answer")
        << QByteArrayList {"SinCosTgCtgAct", "", "30"} << 0 << QByteArray() << QByteArray();
    // The invalid byte 0xff reaches the message as U+FFFD, written in UTF-8 as EF BF BD.
    QTest::newRow("bad UTF-8 in a text")
        << QByteArrayList {"SpryamougAct", "3", "4\xff"} << 1 << QByteArray()
        << QByteArray("'4\xef\xbf\xbd' is not a valid floating point value.\n");
    QTest::newRow("a numeral") << QByteArrayList {"ArabVRimAct", "1984"} << 0
                               << QByteArray("MCMLXXXIV\n") << QByteArray();
    // "--" ends the options, so ArabVRimAct is taken as the id. Output is not compared for --json
    // rows (see oneRun), only the status and the empty standard error.
    QTest::newRow("options end at --") << QByteArrayList {"--json", "--", "ArabVRimAct", "4"} << 0
                                       << QByteArray() << QByteArray();
}

// Standard output is compared only when --json is absent. The JSON form is checked field by field
// in jsonHoldsTheWholeRun.
void CommandLineTest::oneRun()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const Outcome outcome = call(arguments);
    QCOMPARE(outcome.status, status);
    if (!arguments.contains("--json"))
        QCOMPARE(outcome.out, out);
    QCOMPARE(outcome.err, err);
}

void CommandLineTest::jsonHoldsTheWholeRun()
{
    // 2x² − 3x − 1: D = 9 + 8 = 17 and x1 = (3 + √17)/4 ≈ (3 + 4.12310562561766)/4 ≈
    // 1.78077640640442. The whole run is one object on one line.
    const Outcome done = call({"--json", "UravnenAct", "2", "-3", "-1"});
    QCOMPARE(done.status, 0);
    QCOMPARE(done.err, QByteArray());
    QCOMPARE(lines(done.out).size(), 1);
    const QJsonObject run = jsonLine(done.out);
    QCOMPARE(run["id"].toString(), QStringLiteral("UravnenAct"));
    QCOMPARE(run["inputs"].toArray(), QJsonArray({"2", "-3", "-1"}));
    QCOMPARE(run["end"].toString(), QStringLiteral("done"));
    // On a finished run, message and sentence are null rather than absent.
    QVERIFY(run["message"].isNull());
    QVERIFY(run["sentence"].isNull());
    QCOMPARE(run["exactLine"].toString(),
             QStringLiteral("Точно: D = 17; x1 = (3 + √17)/4; x2 = (3 − √17)/4"));
    const QJsonArray results = run["results"].toArray();
    // The three results are D, x1 and x2, in that order, so index 1 is x1 on Label20.
    QCOMPARE(results.size(), 3);
    const QJsonObject root = results[1].toObject();
    QCOMPARE(root["control"].toString(), QStringLiteral("Label20"));
    QCOMPARE(root["name"].toString(), QStringLiteral("x1"));
    // The text keeps the page's own working with "--3" and "/2*2". The value holds the number
    // alone, and exact and latex hold the closed form.
    QCOMPARE(root["text"].toString(), QStringLiteral("x1=(--3+4.12310562561766)/2*2=1.78077640640442"));
    QCOMPARE(root["value"].toString(), QStringLiteral("1.78077640640442"));
    QCOMPARE(root["exact"].toString(), QStringLiteral("(3 + √17)/4"));
    QCOMPARE(root["latex"].toString(), QStringLiteral("\\frac{3 + \\sqrt{17}}{4}"));

    // Emptied roots are written, with no value; the failure's message.
    const QJsonObject failed = jsonLine(call({"--json", "Triug3Act", "1", "2", "5"}).out);
    // A failed run keeps the error text as its message and has an empty results array.
    QCOMPARE(failed["end"].toString(), QStringLiteral("failed"));
    QCOMPARE(failed["message"].toString(), QStringLiteral("Invalid floating point operation."));
    QCOMPARE(failed["results"].toArray(), QJsonArray());
    const QJsonObject negative = jsonLine(call({"--json", "UravnenAct", "1", "1", "1"}).out);
    // With D = −3, x2 at index 2 is still listed, but its text is empty and its value, exact and
    // latex are null.
    const QJsonObject emptied = negative["results"].toArray()[2].toObject();
    QCOMPARE(emptied["text"].toString(), QString());
    QVERIFY(emptied["value"].isNull());
    QVERIFY(emptied["exact"].isNull());
    QVERIFY(emptied["latex"].isNull());
    const QJsonObject refused = jsonLine(call({"--json", "ArabVRimAct", ""}).out);
    QCOMPARE(refused["end"].toString(), QStringLiteral("refused"));
    QCOMPARE(refused["message"].toString(), QStringLiteral("Не введено значение"));
}

// --latex prints the category in bold, a blank line, the title, then the formula, the substitution
// and the result, each as display math.
void CommandLineTest::latexIsTheSolutionWindowsCopy()
{
    const Outcome outcome = call({"--latex", "SpryamougAct", "3", "4"});
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, QByteArray("\\textbf{Планиметрия/Треугольник}\n"
                                     "\n"
                                     "\\textbf{Площадь прямоугольного треугольника}\n"
                                     "\\[ S = \\frac{ab}{2} \\]\n"
                                     "\\[ S = \\frac{3 \\cdot 4}{2} \\]\n"
                                     "\\[ S = 6 \\]\n"));
}

// Each row gives only the fault. usageFaults adds the program prefix and the help hint around it.
void CommandLineTest::usageFaults_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QString>("fault");

    QTest::newRow("nothing") << QByteArrayList {} << "no id and no option given";
    QTest::newRow("an unknown id") << QByteArrayList {"Spryamoug", "3"}
                                   << "no calculation 'Spryamoug' (see --list)";
    QTest::newRow("an unknown option") << QByteArrayList {"--jsn", "SpryamougAct", "3", "4"}
                                       << "unknown option '--jsn'";
    // Before the id, "-3" is read as an option, unlike the "-3" after the id in oneRun_data.
    QTest::newRow("a number before the id") << QByteArrayList {"-3"} << "unknown option '-3'";
    QTest::newRow("too few texts") << QByteArrayList {"SpryamougAct", "3"}
                                   << "SpryamougAct takes 2 texts (a, b), 1 given";
    QTest::newRow("too many texts") << QByteArrayList {"ArabVRimAct", "3", "4"}
                                    << "ArabVRimAct takes 1 texts (N), 2 given";
    QTest::newRow("an unknown item") << QByteArrayList {"SinCosTgCtgAct", "sin", "30"}
                                     << "'sin' is no item of f (Sin, Cos, Tg, Ctg)";
    QTest::newRow("an option after the id") << QByteArrayList {"SpryamougAct", "3", "--json"}
                                            << "option '--json' after the id: options come before it";
    QTest::newRow("two forms") << QByteArrayList {"--json", "--latex", "ArabVRimAct", "3"}
                               << "--json and --latex cannot be given together";
    QTest::newRow("a batch without a file") << QByteArrayList {"--batch"}
                                            << "--batch needs a file name";
    // The system's reason for the failed read follows the quoted name.
    QTest::newRow("an unreadable file")
        << QByteArrayList {"--batch", "/nonexistent/exercises.txt"}
        << "cannot read '/nonexistent/exercises.txt': No such file or directory";
    QTest::newRow("a folder") << QByteArrayList {"--batch", "/"} << "cannot read '/': it is a folder";
    QTest::newRow("an export of two") << QByteArrayList {"--export", "text", "a.numerilo"}
                                      << "--export needs a format, a notebook and where to write";
    QTest::newRow("an unknown format") << QByteArrayList {"--export", "html", "a.numerilo", "-"}
                                       << "no format 'html' (pdf, latex, markdown, text, numerilo)";
    // A PDF export is refused when "-" is given as its destination.
    QTest::newRow("a PDF to standard output")
        << QByteArrayList {"--export", "pdf", "a.numerilo", "-"}
        << "a PDF goes to a file only, not to '-'";
    QTest::newRow("a notebook without a batch") << QByteArrayList {"--notebook", "a.numerilo"}
                                                << "--notebook writes a batch's notebook: --batch is needed";
    // The newline and the ESC byte appear as \n and \x{1b}, so the message stays one line of plain
    // characters.
    QTest::newRow("control characters are escaped")
        << QByteArrayList {"Spryamoug\n\x1b[31m"}
        << "no calculation 'Spryamoug\\n\\x{1b}[31m' (see --list)";
}

// Every usage fault gives status 2, nothing on standard output, and exactly one line on standard
// error.
void CommandLineTest::usageFaults()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QString, fault);
    const Outcome outcome = call(arguments);
    QCOMPARE(outcome.status, 2);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(QString::fromUtf8(outcome.err),
             "numerilo-calc: " + fault + "; see numerilo-calc --help\n");
}

// Plain --list gives 21 tab-separated rows: id, category, title and the input letters. A choice
// lists its items joined with '|'.
void CommandLineTest::listsTheCatalogue()
{
    const Outcome text = call({"--list"});
    QCOMPARE(text.status, 0);
    const QList<QByteArray> rows = lines(text.out);
    QCOMPARE(rows.size(), 21);
    QCOMPARE(rows.first(), QByteArray("UravnenAct\tКвадратное уравнение\tКорни квадратного "
                                      "уравнения\ta, b, c"));
    QCOMPARE(rows.last(), QByteArray("SinCosTgCtgAct\tПланиметрия/Вычисление cos, sin, tg, "
                                     "ctg\tЗначение тригонометрической функции\tf "
                                     "(Sin|Cos|Tg|Ctg), α"));

    // With --json, the catalogue is a single array on one line. Each input carries its control,
    // how it is read ("choice" with items, "whole" for the angle) and its letter. Each result
    // carries its name and control.
    const Outcome json = call({"--list", "--json"});
    QCOMPARE(lines(json.out).size(), 1);
    const QJsonArray all = QJsonDocument::fromJson(json.out).array();
    QCOMPARE(all.size(), 21);
    const QJsonObject trig = all.last().toObject();
    QCOMPARE(trig["id"].toString(), QStringLiteral("SinCosTgCtgAct"));
    QCOMPARE(trig["button"].toString(), QStringLiteral("SpeedButton13"));
    const QJsonObject function = trig["inputs"].toArray()[0].toObject();
    QCOMPARE(function["control"].toString(), QStringLiteral("RadioGroup1"));
    QCOMPARE(function["reading"].toString(), QStringLiteral("choice"));
    QCOMPARE(function["items"].toArray(), QJsonArray({"Sin", "Cos", "Tg", "Ctg"}));
    const QJsonObject angle = trig["inputs"].toArray()[1].toObject();
    QCOMPARE(angle["letter"].toString(), QStringLiteral("α"));
    QCOMPARE(angle["reading"].toString(), QStringLiteral("whole"));
    const QJsonObject quadratic = all.first().toObject();
    QCOMPARE(quadratic["results"].toArray()[1].toObject(),
             QJsonObject({{"name", "x1"}, {"control", "Label20"}}));
}

// Each answer is "N id end" or "N error", where N is the 1-based line of the input.
void CommandLineTest::batchLines_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("answers"); // "N id end" or "N error"

    QTest::newRow("runs, skipped lines, errors, in order")
        << QByteArray("SpryamougAct\t3\t4\n\n# a comment\nSpryamoug\t3\nArabVRimAct\t\n"
                      "SpryamougAct\t3\nSinCosTgCtgAct\tsin\t30\nTriug3Act\t1\t2\t5\n")
        << QStringList {"1 SpryamougAct done", "4 error", "5 ArabVRimAct refused", "6 error",
                        "7 error", "8 Triug3Act failed"};
    // The byte-order mark and each CR are dropped before the fields are split.
    QTest::newRow("a byte-order mark and CR LF")
        << QByteArray("\xEF\xBB\xBFSpryamougAct\t3\t4\r\nArabVRimAct\t7\r\n")
        << QStringList {"1 SpryamougAct done", "2 ArabVRimAct done"};
    // The last tab opens a second text that is empty. In a batch this ends the run as failed
    // instead of ending the whole call with status 1.
    QTest::newRow("a trailing tab is one empty text")
        << QByteArray("SpryamougAct\t3\t\n") << QStringList {"1 SpryamougAct failed"};
    QTest::newRow("no line end at the end") << QByteArray("ArabVRimAct\t7")
                                            << QStringList {"1 ArabVRimAct done"};
    QTest::newRow("bytes that are not UTF-8") << QByteArray("ArabVRimAct\t\xC3\x28\nArabVRimAct\t1\n")
                                              << QStringList {"1 error", "2 ArabVRimAct done"};
    QTest::newRow("nothing") << QByteArray() << QStringList {};
    QTest::newRow("a mark alone") << QByteArray("\xEF\xBB\xBF") << QStringList {};
}

// A batch always exits 0, whatever its lines did. An answer with an "error" key is counted as an
// error, and any other answer gives its id and how it ended.
void CommandLineTest::batchLines()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, answers);
    const Outcome outcome = call({"--batch", "-"}, input);
    QCOMPARE(outcome.status, 0);
    QStringList got;
    for (const QByteArray &line : lines(outcome.out)) {
        const QJsonObject answer = jsonLine(line);
        const QString number = QString::number(answer["line"].toInteger());
        got << (answer.contains(u"error") ? number + QStringLiteral(" error")
                                          : number + u' ' + answer["id"].toString() + u' '
                                                + answer["end"].toString());
    }
    QCOMPARE(got, answers);
}

void CommandLineTest::batchAsOneLatexDocument()
{
    const Outcome outcome
        = call({"--latex", "--batch", "-"}, "SpryamougAct\t3\t4\nfoo\nCrugSAct\t1\n");
    QCOMPARE(outcome.status, 0);
    QVERIFY(outcome.out.startsWith("\\documentclass{article}\n"));
    QVERIFY(outcome.out.endsWith("\\end{document}\n"));
    QCOMPARE(outcome.out.count("\\begin{document}"), 1);
    QVERIFY(outcome.out.contains("\\[ S = \\frac{3 \\cdot 4}{2} \\]"));
    // CrugSAct with r = 1 gives L = 2π ≈ 6.28318530717959. The full stop is written as {.}.
    QVERIFY(outcome.out.contains("\\[ L = 2\\pi \\approx 6{.}28318530717959 \\]"));
    QCOMPARE(outcome.err, QByteArray("numerilo-calc: 2: no calculation 'foo' (see --list)\n"));
}

void CommandLineTest::aLongLineIsRefusedWithoutBeingHeld()
{
    // The first and last lines are short controls around the two long ones.
    QByteArray input = "ArabVRimAct\t1\n";
    input += "ArabVRimAct\t" + QByteArray(kLongestLine, '7') + '\n';
    // "ArabVRimAct\t" is 12 bytes, so this line is 12 + kLongestLine − 13 = kLongestLine − 1
    // bytes, plus the CR, which makes exactly kLongestLine before the '\n'. It is accepted and
    // runs, ending as failed.
    input += "ArabVRimAct\t" + QByteArray(kLongestLine - 13, '7') + "\r\n"; // just fits
    input += "ArabVRimAct\t2";
    const Outcome outcome = call({"--batch", "-"}, input);
    const QList<QByteArray> answers = lines(outcome.out);
    // Four answers for four lines: the refused line still counts, and reading carries on after it.
    QCOMPARE(answers.size(), 4);
    QCOMPARE(jsonLine(answers[1])["error"].toString(),
             QStringLiteral("the line is longer than 65536 bytes"));
    QCOMPARE(jsonLine(answers[2])["end"].toString(), QStringLiteral("failed"));
    // The last line, which has no line end, still runs: 2 is written as II.
    QCOMPARE(jsonLine(answers[3])["results"].toArray()[0].toObject()["text"].toString(),
             QStringLiteral("II"));
}

// Seeded, so that a failure repeats.
void CommandLineTest::anyBytesGiveAJsonLineEach()
{
    // The random generator is seeded, so the same 300 inputs are built on every run.
    QRandomGenerator random(32);
    const QList<QByteArray> ids = {"SpryamougAct", "UravnenAct", "SinCosTgCtgAct", "ArabVRimAct",
                                   "KonusSrezSAct"};
    // The pieces cover field and line separators, the comment mark, characters of numbers, an item
    // name, invalid UTF-8, the byte-order mark, JSON's quote and backslash, and a NUL byte.
    const QByteArray pieces[] = {"\t", "\n", "\r", "#", "1", "-", ",", ".", "E", "9", "Sin",
                                 "\xff", "\xc3", "\xEF\xBB\xBF", "\"", "\\", QByteArray(1, '\0')};
    for (int round = 0; round < 300; ++round) {
        QByteArray input;
        // bounded(60) gives 0 to 59 pieces, so some rounds feed an empty input.
        for (int piece = random.bounded(60); piece > 0; --piece) {
            switch (random.bounded(3)) {
            case 0:
                input += ids[random.bounded(ids.size())];
                break;
            case 1:
                input += pieces[random.bounded(int(std::size(pieces)))];
                break;
            default:
                input += char(random.bounded(256));
            }
        }
        const Outcome outcome = call({"--batch", "-"}, input);
        QCOMPARE(outcome.status, 0);
        qint64 previous = 0;
        for (const QByteArray &line : lines(outcome.out)) {
            QJsonParseError error;
            const QJsonDocument answer = QJsonDocument::fromJson(line, &error);
            // On failure, the line is shown percent-encoded so that any byte prints.
            QVERIFY2(error.error == QJsonParseError::NoError && answer.isObject(),
                     qPrintable(line.toPercentEncoding()));
            const qint64 number = answer["line"].toInteger();
            // Line numbers must rise strictly from answer to answer, and each must be greater than
            // 0.
            QVERIFY(number > previous);
            // Each answer is either an error or a run that names its id.
            QVERIFY(answer["error"].isString() || answer["id"].isString());
            previous = number;
        }
    }
}

// A teacher's list of exercises as a notebook: every line that runs, in
// order, an error or a refusal too; bad lines told and left out.
void CommandLineTest::aBatchBecomesANotebook()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("key.numerilo"));
    const Outcome outcome = call({"--batch", "-", "--notebook", path.toUtf8()},
                                 "SpryamougAct\t3\t4\nfoo\t1\nSpryamougAct\t3\t4\n"
                                 "ArabVRimAct\t\nSinCosTgCtgAct\t\t30\n");
    QCOMPARE(outcome.status, 0);
    // With --notebook, nothing goes to standard output, and the bad line is still reported on
    // standard error.
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.err, QByteArray("numerilo-calc: 2: no calculation 'foo' (see --list)\n"));
    QString why;
    // readNotebook gives an empty optional and fills why when the file cannot be read.
    const std::optional<NotebookFile> notebook = readNotebook(path, &why);
    QVERIFY2(notebook, qPrintable(why));
    QStringList ends;
    for (const QJsonObject &exercise : notebook->exercises)
        ends << exercise[QLatin1String("calculation")].toString() + u' '
                + exercise[QLatin1String("end")].toString();
    QCOMPARE(ends, (QStringList {QStringLiteral("SpryamougAct done"),
                                 QStringLiteral("SpryamougAct done"),
                                 QStringLiteral("ArabVRimAct refused")}));
    // To standard output.
    const Outcome piped = call({"--batch", "-", "--notebook", "-"}, "CrugSAct\t1\n");
    // With "-" as the notebook, its bytes are written to standard output and must parse as a
    // notebook.
    QVERIFY(parseNotebook(piped.out, &why));
}

void CommandLineTest::aNotebookIsExported()
{
    QTemporaryDir folder;
    const QString notebook = folder.filePath(QStringLiteral("key.numerilo"));
    // This builds the notebook that each export below reads: one triangle exercise and one circle
    // exercise.
    call({"--batch", "-", "--notebook", notebook.toUtf8()}, "SpryamougAct\t3\t4\nCrugSAct\t1\n");
    const Outcome text = call({"--export", "text", notebook.toUtf8(), "-"});
    QCOMPARE(text.status, 0);
    QVERIFY2(text.out.startsWith("Упражнение 1\nПланиметрия/Треугольник\n"), text.out.constData());
    // In the text export, exercises are separated by a blank line, and each begins with its number
    // and then its category.
    QVERIFY(text.out.contains("\n\nУпражнение 2\nПланиметрия/Круг и кольцо\n"));
    QVERIFY(call({"--export", "markdown", notebook.toUtf8(), "-"}).out.startsWith("## Упражнение 1\n"));
    QVERIFY(call({"--export", "latex", notebook.toUtf8(), "-"}).out.contains("\\section*{Упражнение 2}"));
    // Written back, the same bytes.
    const QString again = folder.filePath(QStringLiteral("again.numerilo"));
    QCOMPARE(call({"--export", "numerilo", notebook.toUtf8(), again.toUtf8()}).status, 0);
    QFile first(notebook), second(again);
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    // Exporting to the notebook's own format reproduces the file byte for byte.
    QCOMPARE(second.readAll(), first.readAll());

    // One that cannot be read: told, naming it.
    const QString missing = folder.filePath(QStringLiteral("missing.numerilo"));
    const Outcome refused = call({"--export", "text", missing.toUtf8(), "-"});
    // An unreadable notebook gives status 1, an empty standard output, and a message that starts
    // by quoting its path.
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.out, QByteArray());
    QVERIFY2(refused.err.startsWith(QStringLiteral("Тетрадь «%1» не прочитана: ").arg(missing).toUtf8()),
             refused.err.constData());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
