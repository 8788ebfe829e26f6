// The "Решение" window: the worked solution of the page in view, its plain
// text, its LaTeX (parsed by KaTeX), its PDF (read back by pdftotext) and the
// failures of saving it.

#include "darkpalette.h"
#include "guitest.h"
#include "pagedata.h"

#include "pages/registry.h"
#include "solution/solutionform.h"
#include "calc/catalogue.h"
#include "widgets/calculationrun.h"
#include "widgets/radiogroup.h"

#include <QCheckBox>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QTextBlock>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

#include <csignal>
#include <sys/resource.h>

using namespace numerilo;

namespace {
// Texts a box can hold that are no number, and how each stands in the LaTeX:
// keyboard-typable text keeps every character, in text mode; what only a
// paste brings is one mark each.
struct TypedText
{
    const char *name;
    QString typed;
    QString inLatex;
};
QList<TypedText> typedTexts()
{
    return {
        {"1>2", QStringLiteral("1>2"), QStringLiteral("1\\textgreater{}2")},
        {"1<2", QStringLiteral("1<2"), QStringLiteral("1\\textless{}2")},
        {"1\\2", QStringLiteral("1\\2"), QStringLiteral("1\\textbackslash{}2")},
        {"1^2", QStringLiteral("1^2"), QStringLiteral("1\\textasciicircum{}2")},
        {"1~2", QStringLiteral("1~2"), QStringLiteral("1\\textasciitilde{}2")},
        {"3б4", QStringLiteral("3б4"), QStringLiteral("3б4")},
        {"braces, dollar, ampersand", QStringLiteral("{1}$&"), QStringLiteral("\\{1\\}\\$\\&")},
        {"hash, underscore, percent", QStringLiteral("#_%2"), QStringLiteral("\\#\\_\\%2")},
        {"Russian letters", QStringLiteral("ЁжикИё"), QStringLiteral("ЁжикИё")},
        {"U+FFFD", QStringLiteral("1\uFFFD2"), QStringLiteral("1?2")},
        {"zero-width space", QStringLiteral("1\u200B2"), QStringLiteral("1?2")},
        {"soft hyphen", QStringLiteral("1\u00AD2"), QStringLiteral("1?2")},
        {"Arabic-Indic digits", QStringLiteral("\u0663\u0664"), QStringLiteral("??")},
        {"line separator", QStringLiteral("1\u20282"), QStringLiteral("1?2")},
        {"paragraph separator", QStringLiteral("1\u20292"), QStringLiteral("1?2")},
        {"control characters", QStringLiteral("1\u0001\t2"), QStringLiteral("1??2")},
        {"unassigned", QStringLiteral("1\u03782"), QStringLiteral("1?2")},
        {"beyond the first plane", QStringLiteral("1\U0001F600" "2"), QStringLiteral("1?2")},
    };
}
} // namespace

class SolutionTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void menuItemOpensTheForm();
    void triangleSolutionAfterTwoRunsAndAnError();
    void latexFragmentParsesAndABrokenOneDoesNot();
    void typedTextEntersTheLatexAsText_data();
    void typedTextEntersTheLatexAsText();
    void refreshEmptiesAndTheFormFollowsThePage();
    void quadraticWithoutRootsShowsNoRootLines();
    void runWithoutResultLeavesNoStep();
    void pdfHoldsTheSolutionLinesAndPictures();
    void failedSaveLeavesNoFileAndTells_data();
    void failedSaveLeavesNoFileAndTells();
    void eachStepShowsThePicturesOfWhatRanAndItsFigure();
    void figureFollowsThePalette();
    void figureIsCopiedAsPngAndSvg();
    void figureIsSavedAsSvgOrPng_data();
    void figureIsSavedAsSvgOrPng();
    void printGoesThroughThePrintDialog();

private:
    // Three runs on the triangle page: the area twice (the newer replaces the
    // older), the hypotenuse, and the equilateral area of a text that is no
    // number and holds markup.
    void solveTriangle();
    static const char *katexMissing();
    QString runLatexCheck(const QString &fragment);
    QStringList runLatexChecks(const QStringList &fragments);
    // The lines of text the view shows: without the rows of pictures.
    QString viewText() const;
    // The LaTeX of solutions of random calculations with random texts in
    // their boxes, keyboard-typable or any Unicode a paste can bring.
    QStringList latexOfRandomRuns(bool typable);
    QString latexOfAFailedArea(const QString &typed);

    WindowFixture m_window;
    SolutionForm *m_form = nullptr;
};

void SolutionTest::init()
{
    m_window.open();
    m_window.showPage(QStringLiteral("TabSheet4"));
    m_window.control<QAction>(QStringLiteral("N5"))->trigger();
    m_form = m_window.control<SolutionForm>(QStringLiteral("SolutionForm"));
}

void SolutionTest::cleanup()
{
    SolutionForm::setSaveFileDialog({});
    SolutionForm::setPrintDialog({});
    m_window.close();
}

void SolutionTest::solveTriangle()
{
    m_window.click(QStringLiteral("CheckBox4"));
    m_window.click(QStringLiteral("CheckBox5"));
    m_window.enter(QStringLiteral("Edit4"), QStringLiteral("3"));
    m_window.enter(QStringLiteral("Edit5"), QStringLiteral("4"));
    m_window.click(QStringLiteral("SpeedButton4"));
    m_window.enter(QStringLiteral("Edit4"), QStringLiteral("1"));
    m_window.enter(QStringLiteral("Edit5"), QStringLiteral("2"));
    m_window.click(QStringLiteral("SpeedButton5"));
    m_window.enter(QStringLiteral("Edit4"), QStringLiteral("2,5"));
    m_window.click(QStringLiteral("SpeedButton4"));
    // As a paste would bring it past the entry filter.
    m_window.control<QLineEdit>(QStringLiteral("Edit6"))->setText(QStringLiteral("<b>&"));
    m_window.click(QStringLiteral("SpeedButton6"));
}

void SolutionTest::menuItemOpensTheForm()
{
    QVERIFY(m_form->isVisible());
    QVERIFY(!m_form->isModal());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Решение"));
    QCOMPARE(m_form->SolutionText->toPlainText(),
             QStringLiteral("Планиметрия/Треугольник: ещё ничего не вычислено"));
    for (const char *name : {"SolutionCopy", "SolutionCopyLatex", "SolutionPrint", "SolutionSavePdf"})
        QVERIFY2(!m_window.control(QString::fromLatin1(name))->isEnabled(), name);
    QCOMPARE(m_form->SolutionCopy->text(), QStringLiteral("Копировать"));
    QCOMPARE(m_form->SolutionCopyLatex->text(), QStringLiteral("Копировать LaTeX"));
    QCOMPARE(m_form->SolutionPrint->text(), QStringLiteral("Печать…"));
    QCOMPARE(m_form->SolutionSavePdf->text(), QStringLiteral("Сохранить PDF…"));

    QTest::keyClick(m_form, Qt::Key_Escape);
    QVERIFY(!m_form->isVisible());
    QTest::keySequence(m_window.form.get(), QKeySequence(QStringLiteral("Ctrl+R")));
    QVERIFY(m_form->isVisible());
}

void SolutionTest::triangleSolutionAfterTwoRunsAndAnError()
{
    solveTriangle();
    const QStringList errors = m_window.recorder->texts(MessageKind::Error);
    QCOMPARE(errors.size(), 1);
    const QString error = errors.first();

    const QString text = QStringLiteral("Планиметрия/Треугольник\n"
                                        "\n"
                                        "Площадь прямоугольного треугольника\n"
                                        "Рисунок: Прямоугольный треугольник с катетами a = 2,5 "
                                        "и b = 2, гипотенуза c = √41/2\n"
                                        "S = ab/2\n"
                                        "S = 2,5·2/2\n"
                                        "S = 5/2 = 2,5\n"
                                        "\n"
                                        "Гипотенуза прямоугольного треугольника\n"
                                        "Рисунок: Прямоугольный треугольник с катетами a = 1 и "
                                        "b = 2, гипотенуза c = √5\n"
                                        "c = √(a² + b²)\n"
                                        "c = √(1² + 2²)\n"
                                        "c = √5 ≈ 2,23606797749979\n"
                                        "\n"
                                        "Площадь равностороннего треугольника\n"
                                        "S = a²√3/4\n"
                                        "a = <b>&\n"
                                        "Ошибка: %1\n")
                             .arg(error);
    QCOMPARE(solutionPlainText(m_form->solution()), text);
    // The view shows the same lines, what each figure shows included, the
    // typed markup as characters.
    QCOMPARE(viewText(), QString(text).replace(QStringLiteral("\n\n"), QStringLiteral("\n")).trimmed());

    m_window.click(QStringLiteral("SolutionCopy"));
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    QGuiApplication::clipboard()->clear();
    m_form->SolutionText->setFocus();
    QTest::keySequence(m_form->SolutionText, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);

    const QString latex = QStringLiteral(R"(\textbf{Планиметрия/Треугольник}

\textbf{Площадь прямоугольного треугольника}
\[ S = \frac{ab}{2} \]
\[ S = \frac{2{,}5 \cdot 2}{2} \]
\[ S = \frac{5}{2} = 2{,}5 \]

\textbf{Гипотенуза прямоугольного треугольника}
\[ c = \sqrt{a^2 + b^2} \]
\[ c = \sqrt{1^2 + 2^2} \]
\[ c = \sqrt{5} \approx 2{,}23606797749979 \]

\textbf{Площадь равностороннего треугольника}
\[ S = \frac{a^2\sqrt{3}}{4} \]
\[ a = \text{\textless{}b\textgreater{}\&} \]
Ошибка: %1
)");
    QString latexError = error;
    latexError.replace(u'&', QStringLiteral("\\&"))
        .replace(u'<', QStringLiteral("\\textless{}"))
        .replace(u'>', QStringLiteral("\\textgreater{}"));
    m_window.click(QStringLiteral("SolutionCopyLatex"));
    QCOMPARE(QGuiApplication::clipboard()->text(), latex.arg(latexError));
    if (const char *missing = katexMissing())
        QSKIP(missing);
    QCOMPARE(runLatexCheck(latex.arg(latexError)), QString());
}

QString SolutionTest::viewText() const
{
    QStringList lines;
    for (const QString &line : m_form->SolutionText->toPlainText().split(u'\n')) {
        if (!QString(line).remove(QChar::ObjectReplacementCharacter).trimmed().isEmpty())
            lines << line;
    }
    return lines.join(u'\n');
}

// Why the LaTeX cannot be checked here, or nothing: KaTeX is installed for
// the tests only, by tools/setup-katex.sh, so a build without it still tests
// all the rest.
const char *SolutionTest::katexMissing()
{
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        return "no node on PATH to run KaTeX (Debian package nodejs)";
    if (!QFile::exists(QStringLiteral(NUMERILO_KATEX_DIR "/node_modules/katex/package.json")))
        return "no KaTeX in " NUMERILO_KATEX_DIR "/node_modules: tools/setup-katex.sh installs it "
               "there from tests/katex/package-lock.json (tools/test.sh runs it)";
    return nullptr;
}

// What KaTeX says of each fragment, in order: empty when every line parses.
// One node start serves a batch of fragments.
QStringList SolutionTest::runLatexChecks(const QStringList &fragments)
{
    constexpr qsizetype kBatch = 2000;
    QStringList answers;
    for (qsizetype from = 0; from < fragments.size(); from += kBatch) {
        const QStringList batch = fragments.mid(from, kBatch);
        const QStringList failed(batch.size(), QStringLiteral("no answer from KaTeX"));
        QTemporaryDir folder;
        QStringList arguments {QStringLiteral(NUMERILO_KATEX_CHECK)};
        for (qsizetype i = 0; i < batch.size(); ++i) {
            QFile file(folder.filePath(QStringLiteral("fragment%1.tex").arg(i)));
            if (!file.open(QIODevice::WriteOnly))
                return answers + failed;
            file.write(batch[i].toUtf8());
            arguments << file.fileName();
        }
        QProcess node;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NODE_PATH"),
                           QStringLiteral(NUMERILO_KATEX_DIR "/node_modules"));
        node.setProcessEnvironment(environment);
        node.start(QStringLiteral("node"), arguments);
        if (!node.waitForFinished(600000) || node.exitStatus() != QProcess::NormalExit
            || node.exitCode() != 0) {
            qWarning() << node.readAllStandardError();
            return answers + failed;
        }
        QStringList batchAnswers;
        for (const QJsonValue &answer :
             QJsonDocument::fromJson(node.readAllStandardOutput()).array())
            batchAnswers << answer.toString();
        answers += batchAnswers.size() == batch.size() ? batchAnswers : failed;
    }
    return answers;
}

QString SolutionTest::runLatexCheck(const QString &fragment)
{
    return runLatexChecks({fragment}).constFirst();
}

void SolutionTest::latexFragmentParsesAndABrokenOneDoesNot()
{
    // Every page's calculations, one run each on the page data's inputs, with
    // roots, pi and fractions.
    QStringList pages, fragments, broken;
    for (const PageRow &row : pageRegistry()) {
        if (!row.make)
            continue;
        QWidget *page = m_window.showPage(QString::fromLatin1(row.declaration->name));
        for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
            if (!box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton);
        }
        const pagedata::Page data = pagedata::pages().value(QString::fromLatin1(row.declaration->name));
        QVERIFY2(!data.calculations.isEmpty(), row.declaration->name);
        for (const pagedata::Calculation &calculation : data.calculations) {
            for (QRadioButton *item : page->findChildren<QRadioButton *>()) {
                if (item->text() == calculation.choice)
                    item->click();
            }
            for (const QString &input : calculation.inputs)
                m_window.enter(input.section(u'=', 0, 0), input.section(u'=', 1));
            m_window.control<QAction>(calculation.action)->trigger();
        }
        QCOMPARE(m_window.recorder->messages.size(), 0);
        const QString latex = solutionLatex(m_form->solution());
        QVERIFY2(!m_form->solution().isEmpty(), row.declaration->name);
        // Each page's fragment, and for the checker itself: a lost brace (where
        // there is a fraction), an unescaped ampersand.
        pages << QString::fromLatin1(row.declaration->name);
        fragments << latex;
        if (latex.contains(u"\\frac"))
            broken << QString(latex).replace(QStringLiteral("\\frac{"), QStringLiteral("\\frac"));
        broken << latex + QStringLiteral("a & b\n");
    }
    // Texts as a box can hold them: the table of typed texts, then random ones.
    const auto typedTable = typedTexts();
    for (const auto &[name, typed, inLatex] : typedTable) {
        Q_UNUSED(inLatex);
        pages << QString::fromUtf8(name);
        fragments << latexOfAFailedArea(typed);
    }
    const QStringList typable = latexOfRandomRuns(true);
    const QStringList anyUnicode = latexOfRandomRuns(false);
    if (const char *missing = katexMissing())
        QSKIP(missing);
    const QStringList answers = runLatexChecks(fragments + typable + anyUnicode + broken);
    for (qsizetype i = 0; i < fragments.size(); ++i)
        QVERIFY2(answers[i].isEmpty(), qPrintable(pages[i] + u' ' + answers[i]));
    const auto refused = [&answers](qsizetype from, qsizetype count) {
        QStringList refusals;
        for (qsizetype i = from; i < from + count; ++i) {
            if (!answers[i].isEmpty())
                refusals << answers[i];
        }
        return refusals;
    };
    const QStringList typableRefused = refused(fragments.size(), typable.size());
    const QStringList unicodeRefused
        = refused(fragments.size() + typable.size(), anyUnicode.size());
    qInfo("random solutions refused by KaTeX: %lld of %lld keyboard-typable, %lld of %lld any "
          "Unicode",
          qlonglong(typableRefused.size()), qlonglong(typable.size()),
          qlonglong(unicodeRefused.size()), qlonglong(anyUnicode.size()));
    QVERIFY2(typableRefused.isEmpty(), qPrintable(typableRefused.join(u'\n')));
    QVERIFY2(unicodeRefused.isEmpty(), qPrintable(unicodeRefused.join(u'\n')));
    const qsizetype brokenFrom = answers.size() - broken.size();
    for (qsizetype i = brokenFrom; i < answers.size(); ++i)
        QVERIFY2(!answers[i].isEmpty(), qPrintable(broken[i - brokenFrom]));
}

void SolutionTest::typedTextEntersTheLatexAsText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inLatex");
    for (const auto &[name, typed, inLatex] : typedTexts())
        QTest::newRow(name) << typed << inLatex;
}

// A text that is no number ends the run; the solution shows it as typed, and
// its LaTeX has it as text with every special character escaped, so that
// KaTeX (and LaTeX) take it.
void SolutionTest::typedTextEntersTheLatexAsText()
{
    QFETCH(QString, typed);
    QFETCH(QString, inLatex);
    m_window.click(QStringLiteral("CheckBox4"));
    m_window.control<QLineEdit>(QStringLiteral("Edit4"))->setText(typed);
    m_window.control<QLineEdit>(QStringLiteral("Edit5"))->setText(QStringLiteral("2"));
    m_window.click(QStringLiteral("SpeedButton4"));
    QCOMPARE(m_window.recorder->texts(MessageKind::Error).size(), 1);
    const QString plain = solutionPlainText(m_form->solution());
    QVERIFY2(plain.contains(QStringLiteral("a = ") + typed + QStringLiteral("; b = 2")),
             qPrintable(plain));
    const QString latex = solutionLatex(m_form->solution());
    QCOMPARE(latex, latexOfAFailedArea(typed));
    const QString inputs = QStringLiteral("\\[ a = \\text{%1},\\quad b = 2 \\]").arg(inLatex);
    QVERIFY2(latex.contains(inputs), qPrintable(latex));
    QVERIFY2(latex.contains(QStringLiteral("Ошибка: '") + inLatex + u'\''), qPrintable(latex));
}

// The LaTeX of a right triangle's area that fails on `typed` as its leg a;
// KaTeX reads it in the LaTeX test.
QString SolutionTest::latexOfAFailedArea(const QString &typed)
{
    const RunRecord record = runCalculation(*catalogue::calculation(u"SpryamougAct"),
                                            {typed, QStringLiteral("2")}, u',');
    return solutionLatex({m_window.form->Panel1->text(), {record}});
}

// Random texts in the boxes of random calculations, a third of them numbers
// with spaces, signs and exponents, run as the window runs them. Seeded, so
// that a failure repeats; NUMERILO_LATEX_ROUNDS sets how many solutions of
// each kind.
QStringList SolutionTest::latexOfRandomRuns(bool typable)
{
    const QList<const Calculation *> &calculations = catalogue::actions();
    const QString typableCharacters = QStringLiteral(
        " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
        "abcdefghijklmnopqrstuvwxyz{|}~АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    QRandomGenerator random(typable ? 27 : 2027);
    const auto character = [&]() -> QString {
        if (typable)
            return typableCharacters.at(random.bounded(typableCharacters.size()));
        char32_t code;
        do
            code = random.bounded(0x110000);
        while (code >= 0xD800 && code < 0xE000);
        return QString::fromUcs4(&code, 1);
    };
    const auto boxText = [&]() {
        QString text;
        // A third are numbers as a paste may bring them, padded or signed.
        if (random.bounded(3) == 0) {
            text = QString::number(random.bounded(-1000, 1000));
            if (random.bounded(2))
                text += u',' + QString::number(random.bounded(100));
            if (random.bounded(2))
                text += QStringLiteral("E") + QString::number(random.bounded(-20, 20));
            if (random.bounded(2))
                text = QStringLiteral("  ") + text + u' ';
        }
        for (int length = random.bounded(8); length > 0; --length)
            text.insert(random.bounded(text.size() + 1), character());
        return text;
    };
    const int rounds = qEnvironmentVariableIsSet("NUMERILO_LATEX_ROUNDS")
        ? qEnvironmentVariableIntValue("NUMERILO_LATEX_ROUNDS")
        : 300;
    QStringList fragments;
    while (fragments.size() < rounds) {
        const Calculation &calculation = *calculations.at(random.bounded(calculations.size()));
        QStringList typed;
        for (const CalculationInput &input : calculation.inputs) {
            typed << (input.items.isEmpty()
                          ? boxText()
                          : QString::fromUtf8(input.items.at(random.bounded(input.items.size()))));
        }
        const RunRecord record = runCalculation(calculation, typed, u',');
        if (record.answered())
            fragments << solutionLatex({QStringLiteral("Страница"), {record}});
    }
    return fragments;
}

void SolutionTest::refreshEmptiesAndTheFormFollowsThePage()
{
    solveTriangle();
    QVERIFY(m_form->SolutionSavePdf->isEnabled());

    // Another page in view: its own solution, empty; back: the triangle's.
    m_window.showPage(QStringLiteral("TabSheet5"));
    QCOMPARE(m_form->SolutionText->toPlainText(),
             QStringLiteral("Планиметрия/Трапеция: ещё ничего не вычислено"));
    QVERIFY(!m_form->SolutionCopy->isEnabled());
    m_window.showPage(QStringLiteral("TabSheet4"));
    QVERIFY(viewText().startsWith(
        QStringLiteral("Планиметрия/Треугольник\nПлощадь прямоугольного треугольника\n")));

    // A run ends while the form is closed: it shows the run when it opens.
    m_form->close();
    m_window.enter(QStringLiteral("Edit6"), QStringLiteral("2"));
    m_window.click(QStringLiteral("SpeedButton7"));
    m_window.control<QAction>(QStringLiteral("N5"))->trigger();
    QVERIFY(viewText().endsWith(
        QStringLiteral("Высота равностороннего треугольника\n"
                       "Рисунок: Равносторонний треугольник со стороной a = 2, высота H = √3\n"
                       "h = a√3/2\nh = 2√3/2\nh = √3 ≈ 1,73205080756888")));

    m_window.control<QAction>(QStringLiteral("N3"))->trigger();
    QCOMPARE(m_form->SolutionText->toPlainText(),
             QStringLiteral("Планиметрия/Треугольник: ещё ничего не вычислено"));
    for (QPushButton *button : {m_form->SolutionCopy, m_form->SolutionCopyLatex,
                                m_form->SolutionPrint, m_form->SolutionSavePdf})
        QVERIFY(!button->isEnabled());
    // Ctrl+C on an empty solution leaves the clipboard alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    m_form->SolutionText->setFocus();
    QTest::keySequence(m_form->SolutionText, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

void SolutionTest::quadraticWithoutRootsShowsNoRootLines()
{
    m_window.showPage(QStringLiteral("TabSheet1"));
    m_window.click(QStringLiteral("CheckBox2"));
    m_window.enter(QStringLiteral("Edit1"), QStringLiteral("2"));
    m_window.enter(QStringLiteral("Edit2"), QStringLiteral("-3"));
    m_window.enter(QStringLiteral("Edit3"), QStringLiteral("-1"));
    m_window.click(QStringLiteral("SpeedButton2"));
    QCOMPARE(solutionPlainText(m_form->solution()),
             QStringLiteral("Квадратное уравнение\n"
                            "\n"
                            "Корни квадратного уравнения\n"
                            "Рисунок: Парабола y = ax² + bx + c при a = 2, b = -3, c = -1, ветви "
                            "вверх; корни x₁ = 1,78077640640442 и x₂ = -0,280776406404415; "
                            "вершина (0,75; -2,125)\n"
                            "D = b² − 4ac\n"
                            "D = (-3)² − 4·2·(-1)\n"
                            "D = 17\n"
                            "x = (−b ± √D)/(2a)\n"
                            "x = (−(-3) ± √D)/(2·2)\n"
                            "x1 = (3 + √17)/4 ≈ 1,78077640640442\n"
                            "x2 = (3 − √17)/4 ≈ -0,280776406404415\n"));
    // D < 0: the discriminant and the page's note, no roots.
    m_window.enter(QStringLiteral("Edit3"), QStringLiteral("2"));
    m_window.click(QStringLiteral("SpeedButton2"));
    QCOMPARE(solutionPlainText(m_form->solution()),
             QStringLiteral("Квадратное уравнение\n"
                            "\n"
                            "Корни квадратного уравнения\n"
                            "Рисунок: Парабола y = ax² + bx + c при a = 2, b = -3, c = 2, ветви "
                            "вверх; корней нет; вершина (0,75; 0,875)\n"
                            "D = b² − 4ac\n"
                            "D = (-3)² − 4·2·2\n"
                            "D = -7 Меньше ноля\n"
                            "D < 0: действительных корней нет, парабола не пересекает ось x\n"));
}

void SolutionTest::runWithoutResultLeavesNoStep()
{
    // No function chosen: the run writes nothing, so whatever the result box
    // holds is no result of this angle.
    QWidget *page = m_window.showPage(QStringLiteral("TabSheet7"));
    m_window.control<QLineEdit>(QStringLiteral("Edit16"))->setText(QStringLiteral("0.7071"));
    m_window.enter(QStringLiteral("Edit15"), QStringLiteral("30"));
    m_window.click(QStringLiteral("SpeedButton13"));
    QVERIFY(m_form->solution().isEmpty());

    page->findChildren<QRadioButton *>().first()->click(); // "Sin"
    m_window.click(QStringLiteral("SpeedButton13"));
    QCOMPARE(solutionPlainText(m_form->solution()),
             QStringLiteral("Планиметрия/Вычисление cos, sin, tg, ctg\n"
                            "\n"
                            "Значение тригонометрической функции\n"
                            "Рисунок: Единичная окружность с углом 30°; sin 30° = 0.5000\n"
                            "sin 30° = 1/2 = 0.5000\n"));
}

void SolutionTest::pdfHoldsTheSolutionLinesAndPictures()
{
    solveTriangle();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Решение — Треугольник.pdf"));
    QString proposed;
    SolutionForm::setSaveFileDialog([&](QWidget *, const QString &offered) {
        proposed = offered;
        return path;
    });
    m_window.click(QStringLiteral("SolutionSavePdf"));
    QCOMPARE(proposed,
             QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                 .filePath(QStringLiteral("Решение — Треугольник.pdf")));
    QCOMPARE(m_window.recorder->messages.size(), 1); // the run's error only
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {QFileInfo(path).fileName()});

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(60000));
    QCOMPARE(pdftotext.exitCode(), 0);
    const QString extracted = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QStringList lines;
    for (const QString &line : extracted.split(u'\n'))
        lines << line.simplified();
    for (const QString &line : solutionPlainText(m_form->solution()).split(u'\n')) {
        if (!line.isEmpty())
            QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral("\n---\n") + extracted));
    }
    // Each step's formula pictures (the right triangle's area, its
    // hypotenuse, the equilateral area that failed), at twice their size on
    // screen, and nothing else: the figures are drawn as lines and text.
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    QVERIFY(pdfimages.waitForFinished(60000));
    const QStringList images = QString::fromUtf8(pdfimages.readAllStandardOutput())
                                   .split(u'\n', Qt::SkipEmptyParts)
                                   .mid(2);
    QVERIFY2(images.size() == 3, qPrintable(images.join(u'\n')));
    // triangle-right-area, 70 x 43 on screen, comes first; every picture is
    // drawn from twice its pixels (192 per inch), losslessly.
    QCOMPARE(images.first().simplified().section(u' ', 3, 4), QStringLiteral("140 86"));
    for (const QString &image : images) {
        const QStringList columns = image.simplified().split(u' ');
        QCOMPARE(columns.value(8), QStringLiteral("image"));
        QCOMPARE(columns.value(12), QStringLiteral("192"));
    }
    // The figures' labels are text, and what they show is said under them.
    QVERIFY2(lines.contains(QStringLiteral("c = √5")) || extracted.contains(QStringLiteral("c = √5")),
             qPrintable(extracted));
    QVERIFY2(extracted.contains(QStringLiteral("Рисунок: ")), qPrintable(extracted));

    // Saved again over it: replaced whole, no temporary file left.
    m_window.click(QStringLiteral("SolutionSavePdf"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {QFileInfo(path).fileName()});
}

void SolutionTest::failedSaveLeavesNoFileAndTells_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("fileSizeLimit"); // bytes; 0 for none
    QTest::addColumn<QString>("what");
    const QString pdf = QStringLiteral("SolutionSavePdf");
    const QString figure = QStringLiteral("SolutionSaveFigure");
    // Places no one may write, root included.
    QTest::newRow("folder that is a file") << pdf << "file/Решение.pdf" << 0 << "решение";
    QTest::newRow("folder that does not exist") << pdf << "missing/Решение.pdf" << 0 << "решение";
    QTest::newRow("/proc") << pdf << "/proc/Решение.pdf" << 0 << "решение";
    // A full disk: writes past a file size limit fail, for root too.
    QTest::newRow("full disk") << pdf << "Решение.pdf" << 4096 << "решение";
    QTest::newRow("a figure, folder that does not exist")
        << figure << "missing/Рисунок.svg" << 0 << "рисунок";
    QTest::newRow("a figure, full disk") << figure << "Рисунок.png" << 256 << "рисунок";
}

void SolutionTest::failedSaveLeavesNoFileAndTells()
{
    QFETCH(QString, button);
    QFETCH(QString, where);
    QFETCH(int, fileSizeLimit);
    QFETCH(QString, what);
    solveTriangle();
    QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = QDir(folder.path()).filePath(where);
    SolutionForm::setSaveFileDialog([&](QWidget *, const QString &) { return path; });
    m_window.recorder->messages.clear();
    rlimit unlimited {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    if (fileSizeLimit > 0) {
        // The write fails with EFBIG instead of the signal ending the test.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limited = unlimited;
        limited.rlim_cur = rlim_t(fileSizeLimit);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    m_window.click(button);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
    const QStringList errors = m_window.recorder->texts(MessageKind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(QStringLiteral("Не удалось сохранить %1 в файл «%2»")
                                           .arg(what, QDir::toNativeSeparators(path))),
             qPrintable(errors.first()));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList {QStringLiteral("file")});
}

namespace {
// What a document holds, block by block: its text, and the pictures and
// figures in it as "[picture]" and "[figure]".
QStringList blocksOf(const QTextDocument *document)
{
    QStringList blocks;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QString text;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat())
                text += QStringLiteral("[picture]");
            else if (format.objectType() >= QTextFormat::UserObject)
                text += QStringLiteral("[figure]");
            else
                text += fragment.fragment().text().trimmed();
        }
        blocks << text;
    }
    return blocks;
}
} // namespace

// Each step shows the pictures of the formulas that ran and, beside them,
// the figure of its numbers, with a line that says what the figure shows; a
// run that fails has no figure, but what its numbers say is said.
void SolutionTest::eachStepShowsThePicturesOfWhatRanAndItsFigure()
{
    m_window.showPage(QStringLiteral("TabSheet6"));
    m_window.click(QStringLiteral("CheckBox8"));
    m_window.click(QStringLiteral("CheckBox6"));
    m_window.enter(QStringLiteral("Edit10"), QStringLiteral("1"));
    m_window.enter(QStringLiteral("Edit13"), QStringLiteral("2"));
    m_window.click(QStringLiteral("SpeedButton9"));
    m_window.enter(QStringLiteral("Edit11"), QStringLiteral("2"));
    m_window.enter(QStringLiteral("Edit12"), QStringLiteral("5"));
    m_window.click(QStringLiteral("SpeedButton11"));
    const QStringList blocks = blocksOf(m_form->SolutionText->document());
    const qsizetype byHeight = blocks.indexOf(QStringLiteral("Площадь треугольника по стороне и высоте"));
    const qsizetype heron = blocks.indexOf(QStringLiteral("Площадь треугольника по формуле Герона"));
    QVERIFY2(byHeight >= 0 && heron > byHeight, qPrintable(blocks.join(u'\n')));
    QCOMPARE(blocks[byHeight + 1], QStringLiteral("[picture][figure]"));
    QVERIFY2(blocks[byHeight + 2].startsWith(QStringLiteral("Рисунок: Треугольник с основанием a = 1")),
             qPrintable(blocks[byHeight + 2]));
    // Heron's formula picture alone; the half perimeter has none of its own.
    QCOMPARE(blocks[heron + 1], QStringLiteral("[picture]"));
    QVERIFY(!blocks.mid(heron).join(u'\n').contains(QStringLiteral("[figure]")));
    QCOMPARE(blocks.last(),
             QStringLiteral("Треугольника со сторонами 1, 2 и 5 не существует: 1 + 2 < 5"));
    // The copy takes the text, what the figure shows included, and no
    // stand-in for a picture.
    const QString copied = solutionPlainText(m_form->solution());
    QVERIFY(copied.endsWith(
        QStringLiteral("Треугольника со сторонами 1, 2 и 5 не существует: 1 + 2 < 5\n")));
    QVERIFY(copied.contains(QStringLiteral("\n") + blocks[byHeight + 2] + QStringLiteral("\n")));
    QVERIFY(!copied.contains(QChar::ObjectReplacementCharacter));
    QVERIFY(m_form->SolutionCopyFigure->isEnabled());
    QVERIFY(m_form->SolutionSaveFigure->isEnabled());
}

// The figure is drawn on the view's ground in its text colour, whatever the
// palette; its lines read on it.
void SolutionTest::figureFollowsThePalette()
{
    m_window.click(QStringLiteral("CheckBox4"));
    m_window.enter(QStringLiteral("Edit4"), QStringLiteral("3"));
    m_window.enter(QStringLiteral("Edit5"), QStringLiteral("4"));
    m_window.click(QStringLiteral("SpeedButton4"));
    for (const QPalette &palette : {QApplication::palette(), darkPalette()}) {
        m_form->setPalette(palette);
        QTextEdit *view = m_form->SolutionText;
        const QTextBlock pictures = view->document()->findBlockByNumber(2);
        const QRectF where = view->document()->documentLayout()->blockBoundingRect(pictures);
        const QImage shown = view->viewport()->grab(where.toAlignedRect()).toImage();
        const QRgb ground = view->palette().color(QPalette::Base).rgb();
        int groundPixels = 0;
        int inkPixels = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                groundPixels += pixel == ground;
                inkPixels += contrast(pixel, ground) >= 4.5;
            }
        }
        QVERIFY2(groundPixels > shown.width() * shown.height() / 2, qPrintable(QString::number(groundPixels)));
        QVERIFY2(inkPixels > 200, qPrintable(QString::number(inkPixels)));
    }
}

void SolutionTest::figureIsCopiedAsPngAndSvg()
{
    QVERIFY(!m_form->SolutionCopyFigure->isEnabled());
    m_window.click(QStringLiteral("CheckBox4"));
    m_window.enter(QStringLiteral("Edit4"), QStringLiteral("3"));
    m_window.enter(QStringLiteral("Edit5"), QStringLiteral("4"));
    m_window.click(QStringLiteral("SpeedButton4"));
    m_window.click(QStringLiteral("SolutionCopyFigure"));
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied->hasImage());
    const QImage image = qvariant_cast<QImage>(copied->imageData());
    QCOMPARE(image.size(), QSize(880, 660));
    const QString svg = QString::fromUtf8(copied->data(QStringLiteral("image/svg+xml")));
    QVERIFY2(svg.contains(QStringLiteral("<svg")) && svg.contains(QStringLiteral("c = 5")),
             qPrintable(svg));
}

void SolutionTest::figureIsSavedAsSvgOrPng_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("SVG") << "Рисунок.svg";
    QTest::newRow("PNG") << "Рисунок.png";
}

// The figure of the step the cursor stands in, else the last one drawn, is
// saved as the ending of the chosen name says, through the same safe save as
// the PDF.
void SolutionTest::figureIsSavedAsSvgOrPng()
{
    QFETCH(QString, file);
    m_window.click(QStringLiteral("CheckBox4"));
    m_window.click(QStringLiteral("CheckBox5"));
    m_window.enter(QStringLiteral("Edit4"), QStringLiteral("3"));
    m_window.enter(QStringLiteral("Edit5"), QStringLiteral("4"));
    m_window.click(QStringLiteral("SpeedButton4"));
    m_window.enter(QStringLiteral("Edit6"), QStringLiteral("2"));
    m_window.click(QStringLiteral("SpeedButton6"));
    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    QString proposed;
    SolutionForm::setSaveFileDialog([&](QWidget *, const QString &offered) {
        proposed = offered;
        return path;
    });
    // The cursor in the first step: its figure, the right triangle.
    QTextCursor cursor(m_form->SolutionText->document()->findBlockByNumber(1));
    m_form->SolutionText->setTextCursor(cursor);
    m_window.click(QStringLiteral("SolutionSaveFigure"));
    QCOMPARE(proposed,
             QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                 .filePath(QStringLiteral("Рисунок — Площадь прямоугольного треугольника.svg")));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {file});
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    if (file.endsWith(QStringLiteral(".svg"))) {
        const QString svg = QString::fromUtf8(saved.readAll());
        QVERIFY2(svg.contains(QStringLiteral("c = 5")), qPrintable(svg));
    } else {
        QCOMPARE(QImage::fromData(saved.readAll(), "PNG").size(), QSize(880, 660));
    }
    QVERIFY(m_window.recorder->texts(MessageKind::Error).isEmpty());
}

void SolutionTest::printGoesThroughThePrintDialog()
{
    solveTriangle();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    bool asked = false;
    QPageSize::PageSizeId offeredSize = QPageSize::Custom;
    SolutionForm::setPrintDialog([&](QPrinter *printer, QWidget *) {
        asked = true;
        offeredSize = printer->pageLayout().pageSize().id();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return true;
    });
    m_window.click(QStringLiteral("SolutionPrint"));
    QVERIFY(asked);
    QCOMPARE(offeredSize, QPageSize::A4);
    QVERIFY(QFileInfo(path).size() > 1000);

    // Cancelled: nothing printed.
    QFile::remove(path);
    SolutionForm::setPrintDialog([&](QPrinter *printer, QWidget *) {
        printer->setOutputFileName(path);
        return false;
    });
    m_window.click(QStringLiteral("SolutionPrint"));
    QVERIFY(!QFileInfo::exists(path));
}

NUMERILO_GUI_TEST_MAIN(SolutionTest)
#include "tst_solution.moc"
