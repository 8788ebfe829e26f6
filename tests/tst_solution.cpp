// The "Решение" window: the notebook of every exercise run, the whole of it
// or the page in view's part, deleted and undone; its plain text, its LaTeX
// (parsed by KaTeX), its PDF (read back by pdftotext), its exports, its file
// saved and opened, and the failures of saving.

#include "darkpalette.h"
#include "guitest.h"
#include "katexcheck.h"
#include "pagedata.h"

#include "pages/registry.h"
#include "document/formulaobjects.h"
#include "notebook/exports.h"
#include "document/notebookpages.h"
#include "document/solutiondocument.h"
#include "solution/solutionform.h"
#include "calc/catalogue.h"
#include "widgets/calculationrun.h"
#include "widgets/radiogroup.h"

#include <QAbstractTextDocumentLayout>
#include <QListView>
#include <QScrollBar>

#include <QCheckBox>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QTextBlock>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QRadioButton>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using namespace numerilo;

namespace {
// Texts a box can hold that are no number, and how each stands in the LaTeX:
// keyboard-typable text keeps every character, in text mode; what only a
// paste brings is one mark each.
struct TypedText
{
    // The row name of the data-driven test, and the label a KaTeX refusal is reported under.
    const char *name;
    // Put into the box with setText, past the entry filter, as a paste would bring it.
    QString typed;
    // The text exactly as it must appear inside \text{...} in the exercise's LaTeX.
    QString inLatex;
};
// Shared by typedTextEntersTheLatexAsText_data, which compares each row literally, and
// latexFragmentParsesAndABrokenOneDoesNot, which has KaTeX parse each one. Each code point that is
// neither ASCII nor Cyrillic becomes one '?': the character beyond the first plane is two UTF-16
// units, yet "1?2" has one mark.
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

// Every test starts with the main window open on TabSheet4 and this form shown; cleanup clears the
// three injected dialogs, whose lambdas capture a test's locals by reference and so must not
// outlive it.
class SolutionTest : public QObject
{
    Q_OBJECT
private slots:
    // Russian formatting gives the decimal comma the expected texts use, such as "2,5" and
    // "2,23606797749979".
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void menuItemOpensTheForm();
    void everyRunWithAnAnswerIsAnExercise();
    void exercisesAcrossPagesKeepTheirNumbers();
    void latexFragmentParsesAndABrokenOneDoesNot();
    void typedTextEntersTheLatexAsText_data();
    void typedTextEntersTheLatexAsText();
    void refreshKeepsTheNotebookAndTheNewestIsInView();
    void quadraticWithoutRootsShowsNoRootLines();
    void runWithoutAnswerAddsNoExercise();
    void exercisesAreDeletedAndClearedAndUndone();
    void notebookIsSavedAndOpenedAgain();
    void aBadNotebookIsRefusedWhereItIs();
    void notebookIsExportedAsTextMarkdownAndLatex();
    void pdfHoldsTheExercisesUnderTheirHeadings();
    void pdfShowsItsProgressAndIsCancelled();
    void failedSaveLeavesNoFileAndTells_data();
    void failedSaveLeavesNoFileAndTells();
    void eachStepShowsThePicturesOfWhatRanAndItsFigure();
    void aFigureThatDoesNotFitGoesBelowItsFormulas();
    void formulaLinesBreakWhereATextbookBreaksThem_data();
    void formulaLinesBreakWhereATextbookBreaksThem();
    void aNarrowWindowCutsNoFormula();
    void figureFollowsThePalette();
    void figureIsCopiedAsPngAndSvg();
    void figureIsSavedAsSvgOrPng_data();
    void figureIsSavedAsSvgOrPng();
    void printGoesThroughThePrintDialog();

private:
    // Four runs on the triangle page: the area twice, the hypotenuse between
    // them, and the equilateral area of a text that is no number and holds
    // markup.
    void solveTriangle();
    // The lines of text the view shows: without the rows of pictures.
    QString viewText() const;
    // The LaTeX of solutions of random calculations with random texts in
    // their boxes, keyboard-typable or any Unicode a paste can bring.
    QStringList latexOfRandomRuns(bool typable);
    // Builds the LaTeX of a right triangle's area that fails on typed, without the window, as the
    // reference for the typed-text tests.
    QString latexOfAFailedArea(const QString &typed);
    // Chooses the exercise of the row in the view.
    void choose(int row);

    // Owns the main window; open and close in init and cleanup make a new one per test.
    WindowFixture m_window;
    // Looked up in init after N5 opens it; the window owns it.
    SolutionForm *m_form = nullptr;
};

// The triangle page is shown first, so solveTriangle's controls are on the page in view and the
// page-only part starts with it.
void SolutionTest::init()
{
    m_window.open();
    m_window.showPage(QStringLiteral("TabSheet4"));
    // N5 opens this form, the same as the Ctrl+R shortcut in menuItemOpensTheForm.
    m_window.control<QAction>(QStringLiteral("N5"))->trigger();
    m_form = m_window.control<SolutionForm>(QStringLiteral("SolutionForm"));
}

void SolutionTest::cleanup()
{
    // An empty function hands each dialog back to the form's own.
    SolutionForm::setSaveFileDialog({});
    SolutionForm::setOpenFileDialog({});
    SolutionForm::setPrintDialog({});
    m_window.close();
}

// Traced through the boxes: area of legs 3 and 4 gives 6; hypotenuse of 1 and 2 gives √5; then
// only Edit4 changes, so the second area uses a = 2,5 with b = 2 still there from before, giving
// 2,5; the equilateral area of "<b>&" fails with the only error.
void SolutionTest::solveTriangle()
{
    m_window.click(QStringLiteral("CheckBox4"));
    m_window.click(QStringLiteral("CheckBox5"));
    m_window.enter(QStringLiteral("Edit4"), QStringLiteral("3"));
    m_window.enter(QStringLiteral("Edit5"), QStringLiteral("4"));
    m_window.click(QStringLiteral("SpeedButton4"));
    // Edit4 and Edit5 are rewritten here, before the hypotenuse, so exercise 2 shows a = 1 and b =
    // 2.
    m_window.enter(QStringLiteral("Edit4"), QStringLiteral("1"));
    m_window.enter(QStringLiteral("Edit5"), QStringLiteral("2"));
    m_window.click(QStringLiteral("SpeedButton5"));
    m_window.enter(QStringLiteral("Edit4"), QStringLiteral("2,5"));
    m_window.click(QStringLiteral("SpeedButton4"));
    // As a paste would bring it past the entry filter.
    m_window.control<QLineEdit>(QStringLiteral("Edit6"))->setText(QStringLiteral("<b>&"));
    // The run fails on the text, yet gives an answer, the error, so it is exercise 4.
    m_window.click(QStringLiteral("SpeedButton6"));
}

// ClearAndSelect with setCurrentIndex makes the row both current and the only one selected, which
// Copy, Delete and the figure save read.
void SolutionTest::choose(int row)
{
    QListView *view = m_form->NotebookView;
    const QModelIndex index = view->model()->index(row, 0);
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

// On an empty notebook every output action is off but opening a file; the form is not modal;
// Escape hides it and Ctrl+R on the main window shows it again.
void SolutionTest::menuItemOpensTheForm()
{
    QVERIFY(m_form->isVisible());
    QVERIFY(!m_form->isModal());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Решение"));
    QCOMPARE(m_form->NotebookView->model()->rowCount(), 0);
    // Each is found by object name through the window fixture; the name is the failure message.
    for (const char *name : {"SolutionCopy", "SolutionCopyLatex", "SolutionPrint", "SolutionSavePdf",
                             "NotebookExport", "NotebookSaveAs", "NotebookClear",
                             "SolutionCopyFigure", "SolutionSaveFigure"})
        QVERIFY2(!m_window.control(QString::fromLatin1(name))->isEnabled(), name);
    QVERIFY(m_form->NotebookOpen->isEnabled());
    QCOMPARE(m_form->SolutionCopy->text(), QStringLiteral("Копировать"));
    QCOMPARE(m_form->SolutionCopyLatex->text(), QStringLiteral("Копировать LaTeX"));
    QCOMPARE(m_form->SolutionPrint->text(), QStringLiteral("Печать…"));
    QCOMPARE(m_form->SolutionSavePdf->text(), QStringLiteral("Сохранить PDF…"));
    QCOMPARE(m_form->NotebookOpen->text(), QStringLiteral("Открыть тетрадь…"));
    QCOMPARE(m_form->NotebookSaveAs->text(), QStringLiteral("Сохранить тетрадь как…"));
    QCOMPARE(m_form->NotebookClear->text(), QStringLiteral("Очистить тетрадь"));
    QCOMPARE(m_form->NotebookPageOnly->text(), QStringLiteral("Только страница в окне"));

    // The key is sent to the form itself.
    QTest::keyClick(m_form, Qt::Key_Escape);
    QVERIFY(!m_form->isVisible());
    QTest::keySequence(m_window.form.get(), QKeySequence(QStringLiteral("Ctrl+R")));
    QVERIFY(m_form->isVisible());
}

// Each run that gives an answer, a result or an error, is an exercise of its
// own, in the order run, its text as the view shows it and as it copies.
void SolutionTest::everyRunWithAnAnswerIsAnExercise()
{
    // The error's own wording is taken from the recorder and put in by %1, so the expected texts
    // do not depend on it.
    solveTriangle();
    const QStringList errors = m_window.recorder->texts(MessageKind::Error);
    // One error only: the three numeric runs must succeed.
    QCOMPARE(errors.size(), 1);
    const QString error = errors.first();

    const QString text = QStringLiteral("Упражнение 1\n"
                                        "Планиметрия/Треугольник\n"
                                        "Площадь прямоугольного треугольника\n"
                                        "Рисунок: Прямоугольный треугольник с катетами a = 3 и "
                                        "b = 4, гипотенуза c = 5\n"
                                        "S = ab/2\n"
                                        "S = 3·4/2\n"
                                        "S = 6\n"
                                        "\n"
                                        "Упражнение 2\n"
                                        "Планиметрия/Треугольник\n"
                                        "Гипотенуза прямоугольного треугольника\n"
                                        "Рисунок: Прямоугольный треугольник с катетами a = 1 и "
                                        "b = 2, гипотенуза c = √5\n"
                                        "c = √(a² + b²)\n"
                                        "c = √(1² + 2²)\n"
                                        "c = √5 ≈ 2,23606797749979\n"
                                        "\n"
                                        "Упражнение 3\n"
                                        "Планиметрия/Треугольник\n"
                                        "Площадь прямоугольного треугольника\n"
                                        "Рисунок: Прямоугольный треугольник с катетами a = 2,5 "
                                        "и b = 2, гипотенуза c = √41/2\n"
                                        "S = ab/2\n"
                                        "S = 2,5·2/2\n"
                                        "S = 5/2 = 2,5\n"
                                        "\n"
                                        "Упражнение 4\n"
                                        "Планиметрия/Треугольник\n"
                                        "Площадь равностороннего треугольника\n"
                                        "S = a²√3/4\n"
                                        "a = <b>&\n"
                                        "Ошибка: %1\n")
                             .arg(error);
    // Four rows, one per run, including the one that failed.
    QCOMPARE(m_form->NotebookView->model()->rowCount(), 4);
    QCOMPARE(m_form->shownText(), text);
    // The view shows the same lines, what each figure shows included, each
    // formula line typeset.
    QCOMPARE(viewText(), QStringLiteral("Упражнение 1\n"
                                        "Планиметрия/Треугольник\n"
                                        "Площадь прямоугольного треугольника\n"
                                        "Рисунок: Прямоугольный треугольник с катетами a = 3 и "
                                        "b = 4, гипотенуза c = 5\n"
                                        "[formula]\n[formula]\n[formula]\n"
                                        "Упражнение 2\n"
                                        "Планиметрия/Треугольник\n"
                                        "Гипотенуза прямоугольного треугольника\n"
                                        "Рисунок: Прямоугольный треугольник с катетами a = 1 и "
                                        "b = 2, гипотенуза c = √5\n"
                                        "[formula]\n[formula]\n[formula]\n"
                                        "Упражнение 3\n"
                                        "Планиметрия/Треугольник\n"
                                        "Площадь прямоугольного треугольника\n"
                                        "Рисунок: Прямоугольный треугольник с катетами a = 2,5 "
                                        "и b = 2, гипотенуза c = √41/2\n"
                                        "[formula]\n[formula]\n[formula]\n"
                                        "Упражнение 4\n"
                                        "Планиметрия/Треугольник\n"
                                        "Площадь равностороннего треугольника\n"
                                        "[formula]\n[formula]\n"
                                        "Ошибка: %1")
                                 .arg(error));

    // A screen reader reads each exercise as its lines, the typeset ones in
    // school notation, as the copy has them.
    const QAbstractItemModel *rows = m_form->NotebookView->model();
    // Each row's accessible text is the same exercise's block of the copied text: sections are
    // split at the blank lines between exercises, and trimmed drops the closing newline.
    for (int row = 0; row < rows->rowCount(); ++row) {
        QCOMPARE(rows->index(row, 0).data(Qt::AccessibleTextRole).toString(),
                 text.section(QStringLiteral("\n\n"), row, row).trimmed());
    }

    // The button copies the whole notebook; the clipboard is then emptied so the next compare
    // shows that the Copy key also put the text there.
    m_window.click(QStringLiteral("SolutionCopy"));
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    QGuiApplication::clipboard()->clear();
    m_form->NotebookView->setFocus();
    QTest::keySequence(m_form->NotebookView, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    // The exercise chosen alone.
    choose(1);
    QTest::keySequence(m_form->NotebookView, QKeySequence::Copy);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Упражнение 2\n")));
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QStringLiteral("Упражнение 3")));

    // Input values typed as text go into \text{...} with their markup escaped; the error line
    // follows, plain, with the same escaping.
    const QString latex = QStringLiteral(R"(\textbf{Упражнение 1}
Планиметрия/Треугольник

\textbf{Площадь прямоугольного треугольника}
\[ S = \frac{ab}{2} \]
\[ S = \frac{3 \cdot 4}{2} \]
\[ S = 6 \]
\textbf{Упражнение 2}
Планиметрия/Треугольник

\textbf{Гипотенуза прямоугольного треугольника}
\[ c = \sqrt{a^2 + b^2} \]
\[ c = \sqrt{1^2 + 2^2} \]
\[ c = \sqrt{5} \approx 2{,}23606797749979 \]
\textbf{Упражнение 3}
Планиметрия/Треугольник

\textbf{Площадь прямоугольного треугольника}
\[ S = \frac{ab}{2} \]
\[ S = \frac{2{,}5 \cdot 2}{2} \]
\[ S = \frac{5}{2} = 2{,}5 \]
\textbf{Упражнение 4}
Планиметрия/Треугольник

\textbf{Площадь равностороннего треугольника}
\[ S = \frac{a^2\sqrt{3}}{4} \]
\[ a = \text{\textless{}b\textgreater{}\&} \]
Ошибка: %1
)");
    // The replacements add backslashes and braces but no &, < or >, so their order cannot make one
    // escape the output of another.
    QString latexError = error;
    latexError.replace(u'&', QStringLiteral("\\&"))
        .replace(u'<', QStringLiteral("\\textless{}"))
        .replace(u'>', QStringLiteral("\\textgreater{}"));
    m_window.click(QStringLiteral("SolutionCopyLatex"));
    QCOMPARE(QGuiApplication::clipboard()->text(), latex.arg(latexError));
    // The clipboard comparison above has already run when KaTeX is missing and the test is
    // skipped.
    if (const char *missing = katex::missing())
        QSKIP(missing);
    // An empty answer from the checker means KaTeX parsed the fragment.
    QCOMPARE(katex::check(latex.arg(latexError)), QString());
}

// The notebook runs across pages in one numbering; the page in view's part
// keeps each exercise's number. The same calculation on the same texts as
// the newest exercise adds none; on other texts, or after another, it does.
void SolutionTest::exercisesAcrossPagesKeepTheirNumbers()
{
    // Traced: the first run is exercise 1; the same run on the same texts adds none; the run on
    // TabSheet9 is exercise 2; the first run again, now after another, is exercise 3.
    m_window.click(QStringLiteral("CheckBox4"));
    m_window.enter(QStringLiteral("Edit4"), QStringLiteral("3"));
    m_window.enter(QStringLiteral("Edit5"), QStringLiteral("4"));
    m_window.click(QStringLiteral("SpeedButton4"));
    m_window.click(QStringLiteral("SpeedButton4")); // the same again: no new exercise
    // Showing another page changes the page in view, which the page-only part follows below.
    m_window.showPage(QStringLiteral("TabSheet9"));
    m_window.enter(QStringLiteral("Edit24"), QStringLiteral("2"));
    m_window.click(QStringLiteral("SpeedButton17"));
    m_window.showPage(QStringLiteral("TabSheet4"));
    m_window.click(QStringLiteral("SpeedButton4")); // after another: an exercise
    QCOMPARE(m_form->NotebookView->model()->rowCount(), 3);
    const QList<NumberedExercise> all = m_form->shown();
    // all[1] is the TabSheet9 run; its page title names the circle and ring page.
    QCOMPARE(all[1].exercise->pageTitle(), QStringLiteral("Планиметрия/Круг и кольцо"));

    // Page-only on: with TabSheet4 in view, exercises 1 and 3 stay numbered as in the whole
    // notebook.
    m_form->NotebookPageOnly->click();
    QList<qsizetype> numbers;
    for (const NumberedExercise &exercise : m_form->shown())
        numbers << exercise.number;
    // The braces around the list keep the comma out of the macro's arguments.
    QCOMPARE(numbers, (QList<qsizetype> {1, 3}));
    QVERIFY(m_form->shownText().startsWith(QStringLiteral("Упражнение 1\n")));
    QVERIFY(m_form->shownText().contains(QStringLiteral("\nУпражнение 3\n")));
    // The part follows the page in view.
    m_window.showPage(QStringLiteral("TabSheet9"));
    // On TabSheet9 only exercise 2 is shown, still numbered 2.
    QCOMPARE(m_form->shown().size(), 1);
    QCOMPARE(m_form->shown().first().number, 2);
    // TabSheet5 has no exercises: nothing to copy, yet clearing stays on, since it acts on the
    // whole notebook.
    m_window.showPage(QStringLiteral("TabSheet5"));
    QCOMPARE(m_form->shown().size(), 0);
    QVERIFY(!m_form->SolutionCopy->isEnabled());
    QVERIFY(m_form->NotebookClear->isEnabled()); // the notebook is not empty
    m_form->NotebookPageOnly->click();
    QCOMPARE(m_form->shown().size(), 3);
}

// Each formula object stands as "[formula]", the object characters of pictures and figures are
// dropped, and a line left blank, a row of pictures alone, is skipped. The lines are joined
// without a closing newline.
QString SolutionTest::viewText() const
{
    QStringList lines;
    for (int row = 0; row < m_form->NotebookView->model()->rowCount(); ++row) {
        const QTextDocument *document = m_form->exerciseDocument(row);
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            QString line;
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                // A fragment holds one run of one character format, so a formula object is its own
                // fragment.
                if (fragment.fragment().charFormat().objectType() == kFormulaObjectType)
                    line += QStringLiteral("[formula]");
                else
                    line += fragment.fragment().text().remove(QChar::ObjectReplacementCharacter);
            }
            // Lines of spaces are skipped too, as a row of pictures may leave them.
            if (!line.trimmed().isEmpty())
                lines << line;
        }
    }
    // No newline after the last line, so the expected text ends at the error without one.
    return lines.join(u'\n');
}

void SolutionTest::latexFragmentParsesAndABrokenOneDoesNot()
{
    // Every page's calculations, one run each on the page data's inputs, with
    // roots, pi and fractions; each page's part of the notebook.
    m_form->NotebookPageOnly->click();
    // pages and fragments stay in step, one label per fragment; broken holds altered fragments
    // that KaTeX must refuse.
    QStringList pages, fragments, broken;
    // Rows without a make have no page to show and are skipped.
    for (const PageRow &row : pageRegistry()) {
        if (!row.make)
            continue;
        QWidget *page = m_window.showPage(QString::fromLatin1(row.declaration->name));
        // Checking every box turns on every calculation's inputs before the page data's runs.
        for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
            if (!box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton);
        }
        // value() gives an empty Page for a name with no data, which the next check reports by
        // page name.
        const pagedata::Page data = pagedata::pages().value(QString::fromLatin1(row.declaration->name));
        QVERIFY2(!data.calculations.isEmpty(), row.declaration->name);
        for (const pagedata::Calculation &calculation : data.calculations) {
            for (QRadioButton *item : page->findChildren<QRadioButton *>()) {
                // The choice is made by the radio button's text; a calculation whose choice
                // matches none leaves the current one.
                if (item->text() == calculation.choice)
                    item->click();
            }
            // Each input reads "Edit=value": the box is what precedes the first '=', and the value
            // is everything after it, further '=' signs included.
            for (const QString &input : calculation.inputs)
                m_window.enter(input.section(u'=', 0, 0), input.section(u'=', 1));
            // The calculation runs through its action, as the window's button or menu would run
            // it.
            m_window.control<QAction>(calculation.action)->trigger();
        }
        // Not a single message on any page: every page-data run must succeed.
        QCOMPARE(m_window.recorder->messages.size(), 0);
        const QString latex = m_form->shownLatex();
        QVERIFY2(!m_form->shown().isEmpty(), row.declaration->name);
        // Each page's fragment, and for the checker itself: a lost brace (where
        // there is a fraction), an unescaped ampersand.
        pages << QString::fromLatin1(row.declaration->name);
        fragments << latex;
        // Dropping the brace after \frac leaves its closing brace unmatched; it is done only where
        // a fraction exists, so the fragment really changes.
        if (latex.contains(u"\\frac"))
            broken << QString(latex).replace(QStringLiteral("\\frac{"), QStringLiteral("\\frac"));
        // A bare ampersand outside any alignment, which KaTeX must refuse.
        broken << latex + QStringLiteral("a & b\n");
    }
    // Texts as a box can hold them: the table of typed texts, then random ones.
    const auto typedTable = typedTexts();
    // Each typed text is labelled by its row name; its failed-area LaTeX is checked for parsing,
    // not compared.
    for (const auto &[name, typed, inLatex] : typedTable) {
        // The structured binding names all three members; only two are used.
        Q_UNUSED(inLatex);
        pages << QString::fromUtf8(name);
        fragments << latexOfAFailedArea(typed);
    }
    // The typable kind first, then any Unicode; both are seeded, so the same solutions come each
    // run.
    const QStringList typable = latexOfRandomRuns(true);
    const QStringList anyUnicode = latexOfRandomRuns(false);
    if (const char *missing = katex::missing())
        QSKIP(missing);
    // One call checks everything; answers line up with the joined list: page fragments, typable,
    // any Unicode, then broken.
    const QStringList answers = katex::checks(fragments + typable + anyUnicode + broken);
    for (qsizetype i = 0; i < fragments.size(); ++i)
        QVERIFY2(answers[i].isEmpty(), qPrintable(pages[i] + u' ' + answers[i]));
    // Collects the non-empty answers, the refusals, in one slice of answers.
    const auto refused = [&answers](qsizetype from, qsizetype count) {
        QStringList refusals;
        for (qsizetype i = from; i < from + count; ++i) {
            if (!answers[i].isEmpty())
                refusals << answers[i];
        }
        return refusals;
    };
    // The typable slice starts right after the page fragments, and the Unicode slice after that.
    const QStringList typableRefused = refused(fragments.size(), typable.size());
    const QStringList unicodeRefused
        = refused(fragments.size() + typable.size(), anyUnicode.size());
    // Logged even on success, so a run shows how many random solutions were checked.
    qInfo("random solutions refused by KaTeX: %lld of %lld keyboard-typable, %lld of %lld any "
          "Unicode",
          qlonglong(typableRefused.size()), qlonglong(typable.size()),
          qlonglong(unicodeRefused.size()), qlonglong(anyUnicode.size()));
    QVERIFY2(typableRefused.isEmpty(), qPrintable(typableRefused.join(u'\n')));
    QVERIFY2(unicodeRefused.isEmpty(), qPrintable(unicodeRefused.join(u'\n')));
    // The broken ones are last, so their slice ends at the end of answers.
    const qsizetype brokenFrom = answers.size() - broken.size();
    for (qsizetype i = brokenFrom; i < answers.size(); ++i)
        QVERIFY2(!answers[i].isEmpty(), qPrintable(broken[i - brokenFrom]));
}

void SolutionTest::typedTextEntersTheLatexAsText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inLatex");
    // The rows come straight from typedTexts, one per text, under its name.
    for (const auto &[name, typed, inLatex] : typedTexts())
        QTest::newRow(name) << typed << inLatex;
}

// A text that is no number ends the run; the notebook shows it as typed, and
// its LaTeX has it as text with every special character escaped, so that
// KaTeX (and LaTeX) take it.
void SolutionTest::typedTextEntersTheLatexAsText()
{
    // The notebook holds the run as typed, and the LaTeX escapes each special character and marks
    // each other one.
    QFETCH(QString, typed);
    QFETCH(QString, inLatex);
    m_window.click(QStringLiteral("CheckBox4"));
    // setText puts the text past the entry filter, as a paste would.
    m_window.control<QLineEdit>(QStringLiteral("Edit4"))->setText(typed);
    m_window.control<QLineEdit>(QStringLiteral("Edit5"))->setText(QStringLiteral("2"));
    m_window.click(QStringLiteral("SpeedButton4"));
    QCOMPARE(m_window.recorder->texts(MessageKind::Error).size(), 1);
    const QString plain = m_form->shownText();
    // The plain text keeps the typed text as it was, escaped nowhere.
    QVERIFY2(plain.contains(QStringLiteral("a = ") + typed + QStringLiteral("; b = 2")),
             qPrintable(plain));
    const QString latex = m_form->shownLatex();
    // The window's LaTeX equals the one latexOfAFailedArea builds from the catalogue directly, so
    // the two routes agree.
    QCOMPARE(latex, latexOfAFailedArea(typed));
    // The inputs line, a = the text and b = 2, is set in display math; the error quotes the same
    // escaped text.
    const QString inputs = QStringLiteral("\\[ a = \\text{%1},\\quad b = 2 \\]").arg(inLatex);
    QVERIFY2(latex.contains(inputs), qPrintable(latex));
    QVERIFY2(latex.contains(QStringLiteral("Ошибка: '") + inLatex + u'\''), qPrintable(latex));
}

// The LaTeX of a notebook's first exercise, a right triangle's area that
// fails on `typed` as its leg a; KaTeX reads it in the LaTeX test.
QString SolutionTest::latexOfAFailedArea(const QString &typed)
{
    // "SpryamougAct" is looked up in the catalogue and dereferenced; the inputs are typed for a
    // and 2 for b, with the decimal comma.
    const RunRecord record = runCalculation(*catalogue::calculation(u"SpryamougAct"),
                                            {typed, QStringLiteral("2")}, u',');
    // An exercise with the current time and an empty last argument; {1, &exercise} numbers it 1,
    // as a notebook's first.
    const Exercise exercise = exerciseOfRun(record, QDateTime::currentDateTimeUtc(), {});
    // The LaTeX of that exercise's lines alone, as the notebook's first.
    return linesLatex(exerciseLines({1, &exercise}));
}

// Random texts in the boxes of random calculations, a third of them numbers
// with spaces, signs and exponents, run as the window runs them. Seeded, so
// that a failure repeats; NUMERILO_LATEX_ROUNDS sets how many solutions of
// each kind.
QStringList SolutionTest::latexOfRandomRuns(bool typable)
{
    const QList<const Calculation *> &calculations = catalogue::actions();
    // Printable ASCII and the Cyrillic alphabet, all of them keys on a Russian keyboard layout.
    const QString typableCharacters = QStringLiteral(
        " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
        "abcdefghijklmnopqrstuvwxyz{|}~АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    // Two fixed seeds, one per kind, so a refused solution comes again on the next run.
    QRandomGenerator random(typable ? 27 : 2027);
    const auto character = [&]() -> QString {
        if (typable)
            return typableCharacters.at(random.bounded(typableCharacters.size()));
        // Any code point below 0x110000, redrawn while it is a surrogate, D800 to DFFF, which
        // cannot stand alone.
        char32_t code;
        do
            code = random.bounded(0x110000);
        while (code >= 0xD800 && code < 0xE000);
        // A code point above FFFF gives two UTF-16 units, one character.
        return QString::fromUcs4(&code, 1);
    };
    const auto boxText = [&]() {
        QString text;
        // A third are numbers as a paste may bring them, padded or signed.
        if (random.bounded(3) == 0) {
            // The upper bound is exclusive: -1000 to 999.
            text = QString::number(random.bounded(-1000, 1000));
            if (random.bounded(2))
                text += u',' + QString::number(random.bounded(100));
            if (random.bounded(2))
                text += QStringLiteral("E") + QString::number(random.bounded(-20, 20));
            if (random.bounded(2))
                text = QStringLiteral("  ") + text + u' ';
        }
        // Zero to seven random characters go in at random places, numbers included, so many
        // numbers are broken.
        for (int length = random.bounded(8); length > 0; --length)
            text.insert(random.bounded(text.size() + 1), character());
        return text;
    };
    // 300 solutions of each kind unless the variable is set; a set value that is not a number
    // reads as 0, and then no solution is made.
    const int rounds = qEnvironmentVariableIsSet("NUMERILO_LATEX_ROUNDS")
        ? qEnvironmentVariableIntValue("NUMERILO_LATEX_ROUNDS")
        : 300;
    QStringList fragments;
    // Runs that give no answer are dropped, so the loop draws until rounds answered ones are
    // gathered.
    while (fragments.size() < rounds) {
        const Calculation &calculation = *calculations.at(random.bounded(calculations.size()));
        QStringList typed;
        for (const CalculationInput &input : calculation.inputs) {
            // An input with items, such as a choice, takes one of them; a box takes random text.
            typed << (input.items.isEmpty()
                          ? boxText()
                          : QString::fromUtf8(input.items.at(random.bounded(input.items.size()))));
        }
        const RunRecord record = runCalculation(calculation, typed, u',');
        // Only runs that answered, with a result or an error, become exercises, as in the window.
        if (record.answered()) {
            const Exercise exercise = exerciseOfRun(record, QDateTime::currentDateTimeUtc(), {});
            fragments << linesLatex(exerciseLines({1, &exercise}));
        }
    }
    return fragments;
}

// "Обновить" empties the boxes and keeps the notebook; a run made while the
// window is closed is there when it opens, the newest in view.
void SolutionTest::refreshKeepsTheNotebookAndTheNewestIsInView()
{
    solveTriangle();
    // N3 empties the page's boxes; the notebook keeps all four exercises.
    m_window.control<QAction>(QStringLiteral("N3"))->trigger();
    QCOMPARE(m_window.text(QStringLiteral("Edit4")), QString());
    QCOMPARE(m_form->shown().size(), 4);

    // With the form closed, eight runs, sides 2 to 9, still go into the notebook: 4 + 8 = 12.
    m_form->close();
    // Each side is a new text, so each run is a new exercise.
    for (int side = 2; side <= 9; ++side) {
        m_window.enter(QStringLiteral("Edit6"), QString::number(side));
        m_window.click(QStringLiteral("SpeedButton7"));
    }
    // Opened again, the form shows all twelve, the last with side 9.
    m_window.control<QAction>(QStringLiteral("N5"))->trigger();
    QCOMPARE(m_form->shown().size(), 12);
    QVERIFY(m_form->shownText().endsWith(QStringLiteral(
        "Упражнение 12\nПланиметрия/Треугольник\nВысота равностороннего треугольника\n"
        "Рисунок: Равносторонний треугольник со стороной a = 9, высота H = 9√3/2\n"
        "h = a√3/2\nh = 9√3/2\nh = 9√3/2 ≈ 7,79422863405995\n")));
    QListView *view = m_form->NotebookView;
    // QTRY waits, as scrolling to the newest comes after the rows are laid out.
    QTRY_COMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
    // A maximum above 0 shows the list is long enough to need scrolling at all.
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    // Row 11 is the twelfth, the newest; part of it must be in the viewport.
    const QRect newest = view->visualRect(view->model()->index(11, 0));
    QVERIFY2(view->viewport()->rect().intersects(newest), "the newest exercise is out of view");
}

void SolutionTest::quadraticWithoutRootsShowsNoRootLines()
{
    // a = 2, b = -3, c = -1: D = 9 + 8 = 17, and x = (3 ± √17)/4, about 1.78 and -0.28.
    m_window.showPage(QStringLiteral("TabSheet1"));
    m_window.click(QStringLiteral("CheckBox2"));
    // Negative numbers appear in brackets in the substituted lines, such as (-3)².
    m_window.enter(QStringLiteral("Edit1"), QStringLiteral("2"));
    m_window.enter(QStringLiteral("Edit2"), QStringLiteral("-3"));
    m_window.enter(QStringLiteral("Edit3"), QStringLiteral("-1"));
    m_window.click(QStringLiteral("SpeedButton2"));
    QCOMPARE(m_form->shownText(),
             QStringLiteral("Упражнение 1\n"
                            "Квадратное уравнение\n"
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
    // With c = 2, D = 9 − 16 = -7, so the exercise stops after the discriminant, with the page's
    // note and no root lines.
    m_window.click(QStringLiteral("SpeedButton2"));
    // Only the newest exercise is turned into text.
    QCOMPARE(notebookText({m_form->shown().last()}),
             QStringLiteral("Упражнение 2\n"
                            "Квадратное уравнение\n"
                            "Корни квадратного уравнения\n"
                            "Рисунок: Парабола y = ax² + bx + c при a = 2, b = -3, c = 2, ветви "
                            "вверх; корней нет; вершина (0,75; 0,875)\n"
                            "D = b² − 4ac\n"
                            "D = (-3)² − 4·2·2\n"
                            "D = -7 Меньше ноля\n"
                            "D < 0: действительных корней нет, парабола не пересекает ось x\n"));
}

void SolutionTest::runWithoutAnswerAddsNoExercise()
{
    // No function chosen: the run writes nothing, so whatever the result box
    // holds is no result of this angle.
    QWidget *page = m_window.showPage(QStringLiteral("TabSheet7"));
    // Set without typing, so this box holds a value that no run of this angle wrote.
    m_window.control<QLineEdit>(QStringLiteral("Edit16"))->setText(QStringLiteral("0.7071"));
    m_window.enter(QStringLiteral("Edit15"), QStringLiteral("30"));
    m_window.click(QStringLiteral("SpeedButton13"));
    QVERIFY(m_form->shown().isEmpty());

    // Choosing the first radio button gives a function, and the same run now answers.
    page->findChildren<QRadioButton *>().first()->click(); // "Sin"
    m_window.click(QStringLiteral("SpeedButton13"));
    QCOMPARE(m_form->shownText(),
             QStringLiteral("Упражнение 1\n"
                            "Планиметрия/Вычисление cos, sin, tg, ctg\n"
                            "Значение тригонометрической функции\n"
                            "Рисунок: Единичная окружность с углом 30°; sin 30° = 0.5000\n"
                            "sin 30° = 1/2 = 0.5000\n"));
}

// Delete, or the context menu, deletes the exercise chosen; "Очистить
// тетрадь" asks first and empties it; Ctrl+Z brings back each in turn.
void SolutionTest::exercisesAreDeletedAndClearedAndUndone()
{
    // Four exercises, and the second, the hypotenuse, is chosen and deleted by the Delete key.
    solveTriangle();
    QCOMPARE(m_form->shown().size(), 4);
    choose(1);
    m_form->NotebookView->setFocus();
    // The key goes to the view, which has the focus.
    QTest::keyClick(m_form->NotebookView, Qt::Key_Delete);
    QCOMPARE(m_form->shown().size(), 3);
    QVERIFY(!m_form->shownText().contains(QStringLiteral("Гипотенуза")));
    // The numbers are the places now.
    QVERIFY(m_form->shownText().contains(QStringLiteral("Упражнение 3\nПланиметрия/Треугольник\n"
                                                        "Площадь равностороннего")));
    // The delete action is on the view, where its context menu takes it from.
    QVERIFY(m_form->NotebookView->actions().contains(m_form->NotebookDelete));
    choose(0);
    // The first is deleted through the action: 3 become 2.
    m_form->NotebookDelete->trigger();
    QCOMPARE(m_form->shown().size(), 2);

    // The recorder answers the question asked: no, and nothing is cleared, though it was asked
    // once.
    m_window.recorder->answer = false;
    m_window.click(QStringLiteral("NotebookClear"));
    QCOMPARE(m_window.recorder->texts(MessageKind::Question).size(), 1);
    QCOMPARE(m_form->shown().size(), 2);
    // Answered yes, the notebook empties and clearing turns off.
    m_window.recorder->answer = true;
    m_window.click(QStringLiteral("NotebookClear"));
    QCOMPARE(m_form->shown().size(), 0);
    QVERIFY(!m_form->NotebookClear->isEnabled());

    // Undo goes back one step each: first the clearing (2), then the deletions in reverse order
    // (3, then 4).
    QTest::keySequence(m_form, QKeySequence::Undo);
    QCOMPARE(m_form->shown().size(), 2);
    // The action undoes as the key does.
    m_form->NotebookUndo->trigger();
    QCOMPARE(m_form->shown().size(), 3);
    m_form->NotebookUndo->trigger();
    QCOMPARE(m_form->shown().size(), 4);
    QVERIFY(m_form->shownText().contains(QStringLiteral("Упражнение 2\nПланиметрия/Треугольник\n"
                                                        "Гипотенуза")));
    // Nothing left to undo.
    m_form->NotebookUndo->trigger();
    // A further undo changes nothing.
    QCOMPARE(m_form->shown().size(), 4);
}

// Saved as a file and opened again, the notebook is the same; a notebook
// opened and saved unchanged gives the same bytes.
void SolutionTest::notebookIsSavedAndOpenedAgain()
{
    solveTriangle();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Домашняя работа.numerilo"));
    QString proposed;
    // The stub records the name the form offers and returns the path in the temporary folder.
    SolutionForm::setSaveFileDialog([&](QWidget *, const QString &offered) {
        proposed = offered;
        return path;
    });
    m_window.click(QStringLiteral("NotebookSaveAs"));
    // The offered name carries the notebook extension.
    QVERIFY(proposed.endsWith(QStringLiteral(".numerilo")));
    const QString text = m_form->shownText();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The file is JSON naming its format.
    QVERIFY(bytes.contains("\"format\": \"numerilo-notebook\""));

    // Emptied, then the file opened: the same exercises.
    m_window.click(QStringLiteral("NotebookClear"));
    // The notebook was emptied; opening the file brings back the same text.
    SolutionForm::setOpenFileDialog([&](QWidget *, const QString &) { return path; });
    m_window.click(QStringLiteral("NotebookOpen"));
    QCOMPARE(m_form->shownText(), text);
    // Saving the opened notebook unchanged elsewhere gives the same bytes, so nothing is lost or
    // reordered on the way.
    const QString again = folder.filePath(QStringLiteral("again.numerilo"));
    SolutionForm::setSaveFileDialog([&](QWidget *, const QString &) { return again; });
    m_window.click(QStringLiteral("NotebookSaveAs"));
    QFile copy(again);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // Byte for byte, the same.
    QCOMPARE(copy.readAll(), bytes);

    // A run now goes into the notebook opened, and is kept in its file.
    m_window.enter(QStringLiteral("Edit6"), QStringLiteral("2"));
    // A new run after opening is the fifth exercise.
    m_window.click(QStringLiteral("SpeedButton7"));
    QCOMPARE(m_form->shown().size(), 5);
    // QTRY waits until the opened file has grown: the run is written into it without asking.
    QTRY_VERIFY(QFileInfo(path).size() > bytes.size());
    // Only solveTriangle's failure: saving and opening told of no error.
    QCOMPARE(m_window.recorder->texts(MessageKind::Error).size(), 1); // the run's own
}

// A file that is no notebook is told, naming it, and left as it is.
void SolutionTest::aBadNotebookIsRefusedWhereItIs()
{
    solveTriangle();
    QTemporaryDir folder;
    // A notebook's start, cut off in its list, as a truncated file would be.
    const QString path = folder.filePath(QStringLiteral("broken.numerilo"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": \"numerilo-notebook\", \"version\": 1, \"exercises\": [");
    file.close();
    SolutionForm::setOpenFileDialog([&](QWidget *, const QString &) { return path; });
    // Cleared, so only what opening tells is counted, not solveTriangle's error.
    m_window.recorder->messages.clear();
    m_window.click(QStringLiteral("NotebookOpen"));
    const QStringList errors = m_window.recorder->texts(MessageKind::Error);
    QCOMPARE(errors.size(), 1);
    // The message names the file, with native separators, and why it was not read.
    QVERIFY2(errors.first().startsWith(
                 QStringLiteral("Тетрадь «%1» не прочитана: это не JSON или файл обрезан")
                     .arg(QDir::toNativeSeparators(path))),
             qPrintable(errors.first()));
    // The notebook shown before stays as it was.
    QCOMPARE(m_form->shown().size(), 4);
    // The folder still holds the bad file alone: not renamed, not rewritten, nothing written
    // beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {QStringLiteral("broken.numerilo")});
}

void SolutionTest::notebookIsExportedAsTextMarkdownAndLatex()
{
    solveTriangle();
    QTemporaryDir folder;
    // The export format follows the extension of the chosen name.
    for (const char *name : {"Тетрадь.txt", "Тетрадь.md", "Тетрадь.tex"}) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        // The lambda captures path by reference and is replaced before each click, so it returns
        // this round's path.
        SolutionForm::setSaveFileDialog([&](QWidget *, const QString &) { return path; });
        m_window.click(QStringLiteral("NotebookExport"));
        QFile exported(path);
        QVERIFY2(exported.open(QIODevice::ReadOnly), name);
        const QString text = QString::fromUtf8(exported.readAll());
        // The text export is the same as a copy.
        if (path.endsWith(QStringLiteral(".txt"))) {
            QCOMPARE(text, m_form->shownText());
        } else if (path.endsWith(QStringLiteral(".md"))) {
            // Markdown: a heading per exercise and formulas inline between dollars.
            QVERIFY2(text.startsWith(QStringLiteral("## Упражнение 1\n")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("$S = \\frac{3 \\cdot 4}{2}$")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("$a = \\text{\\textless{}b\\textgreater{}\\&}$")),
                     qPrintable(text));
            // Outside math, the quoted text of the error is Markdown-escaped.
            QVERIFY2(text.contains(QStringLiteral("Ошибка: \\'\\<b\\>\\&\\'")), qPrintable(text));
        } else {
            // A whole LaTeX document, an unnumbered section per exercise.
            QVERIFY2(text.startsWith(QStringLiteral("\\documentclass{article}")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("\\section*{Упражнение 4}")), qPrintable(text));
            QVERIFY2(text.trimmed().endsWith(QStringLiteral("\\end{document}")), qPrintable(text));
        }
    }
    QCOMPARE(m_window.recorder->texts(MessageKind::Error).size(), 1); // the run's own
}

void SolutionTest::pdfHoldsTheExercisesUnderTheirHeadings()
{
    solveTriangle();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Тетрадь.pdf"));
    QString proposed;
    // The stub records the offered name and returns the path in the temporary folder.
    SolutionForm::setSaveFileDialog([&](QWidget *, const QString &offered) {
        proposed = offered;
        return path;
    });
    m_window.click(QStringLiteral("SolutionSavePdf"));
    // The offered path is in the documents folder, named from the notebook.
    QCOMPARE(proposed,
             QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                 .filePath(QStringLiteral("Тетрадь.pdf")));
    // The PDF told nothing; the one message is solveTriangle's error.
    QCOMPARE(m_window.recorder->messages.size(), 1); // the run's error only
    // Only the PDF is in the folder: nothing temporary is left.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {QFileInfo(path).fileName()});

    QProcess pdftotext;
    // pdftotext writes the text of the file, laid out, to standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // One minute at most for the tool to finish.
    QVERIFY(pdftotext.waitForFinished(60000));
    QCOMPARE(pdftotext.exitCode(), 0);
    const QString extracted = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Compared without blanks, which the extraction of short lines drops.
    QStringList lines;
    // Each extracted line is compared with its spaces removed.
    for (const QString &line : extracted.split(u'\n'))
        lines << line.simplified().remove(u' ');
    // The PDF's minus sign U+2212 is turned into a hyphen, as the plain lines write it.
    const QString all = lines.join(u'\n').replace(u'−', u'-');
    // Splits at anything but digits, Latin letters, comma, <, >, & and hyphen, so each number and
    // typed text stays one word.
    static const QRegularExpression kBetweenWords(QStringLiteral("[^0-9A-Za-z,<>&-]+"));
    for (const NumberedExercise &exercise : m_form->shown()) {
        for (const SolutionLine &line : exerciseLines(exercise)) {
            // Rows of pictures have no text to find.
            if (line.kind == SolutionLine::Pictures)
                continue;
            // A line of text must be one whole line of the extracted text.
            if (line.kind != SolutionLine::Formula) {
                QVERIFY2(lines.contains(QString(line.plain).remove(u' ')),
                         qPrintable(line.plain + QStringLiteral("\n---\n") + extracted));
                continue;
            }
            // A typeset line: each number, and each text typed, whole.
            for (const QString &word : line.plain.split(kBetweenWords, Qt::SkipEmptyParts)) {
                // Only words with a digit or a '<' are looked for: numbers and the typed "<b>&".
                if (word.contains(QRegularExpression(QStringLiteral("[0-9<]"))))
                    QVERIFY2(all.contains(word), qPrintable(word + QStringLiteral("\n---\n") + extracted));
            }
        }
    }
    // The page's number at its foot.
    QVERIFY2(lines.contains(QStringLiteral("1")), qPrintable(extracted));
    // Each exercise's formula pictures, at twice their size on screen, and
    // nothing else: the figures are drawn as lines and text.
    QProcess pdfimages;
    // pdfimages lists every image in the file, one row each.
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    QVERIFY(pdfimages.waitForFinished(60000));
    // mid(2) drops the two header lines of the list.
    const QStringList images = QString::fromUtf8(pdfimages.readAllStandardOutput())
                                   .split(u'\n', Qt::SkipEmptyParts)
                                   .mid(2);
    // Four images in the whole file.
    QVERIFY2(images.size() == 4, qPrintable(images.join(u'\n')));
    // triangle-right-area, 70 x 43 on screen, comes first; every picture is
    // drawn from twice its pixels (192 per inch), losslessly.
    QCOMPARE(images.first().simplified().section(u' ', 3, 4), QStringLiteral("140 86"));
    // Each row's columns are split at single spaces after simplified().
    for (const QString &image : images) {
        const QStringList columns = image.simplified().split(u' ');
        // Column 8 is the encoding; "image" rather than jpeg means drawn without loss.
        QCOMPARE(columns.value(8), QStringLiteral("image"));
        // Column 12 is the horizontal pixels per inch.
        QCOMPARE(columns.value(12), QStringLiteral("192"));
    }
    // The figures' labels are text, and what they show is said under them.
    QVERIFY2(lines.contains(QStringLiteral("c=√5")), qPrintable(extracted));

    // Saved again over it: replaced whole, no temporary file left.
    m_window.click(QStringLiteral("SolutionSavePdf"));
    // Saved again over the same name: still one file, no temporary left.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {QFileInfo(path).fileName()});
}

// Each exercise set is told; cancelled, the PDF leaves no file and no error.
void SolutionTest::pdfShowsItsProgressAndIsCancelled()
{
    solveTriangle();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Тетрадь.pdf"));
    QList<qsizetype> told;
    QString error;
    // Called directly; the callback is told each exercise set and returns whether to go on, so
    // false after the second cancels it.
    QVERIFY(!saveExercisesPdf(m_form->shown(), QStringLiteral("Тетрадь"), path,
                              [&told](qsizetype done) {
                                  told << done;
                                  // The second exercise returns false: the callback is not called
                                  // again.
                                  return done < 2;
                              },
                              &error));
    // Told 1 and 2; cancelling is no error and leaves the folder empty.
    QCOMPARE(told, (QList<qsizetype> {1, 2}));
    QCOMPARE(error, QString());
    QVERIFY(QDir(folder.path()).isEmpty());
    told.clear();
    // The comma operator appends done, then returns true, so every exercise is set.
    QVERIFY(saveExercisesPdf(m_form->shown(), QStringLiteral("Тетрадь"), path,
                             [&told](qsizetype done) { return told << done, true; }, &error));
    // Once per exercise, 1 to 4, then a file of some size.
    QCOMPARE(told, (QList<qsizetype> {1, 2, 3, 4}));
    QVERIFY(QFileInfo(path).size() > 1000);
}

void SolutionTest::failedSaveLeavesNoFileAndTells_data()
{
    // The button's object name, for the click.
    QTest::addColumn<QString>("button");
    // The path relative to the temporary folder; an absolute one stands as it is.
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("fileSizeLimit"); // bytes; 0 for none
    // The word the error message names, a notebook or a figure.
    QTest::addColumn<QString>("what");
    const QString pdf = QStringLiteral("SolutionSavePdf");
    const QString figure = QStringLiteral("SolutionSaveFigure");
    // Places no one may write, root included.
    const QString notebook = QStringLiteral("NotebookSaveAs");
    const QString exported = QStringLiteral("NotebookExport");
    // "file" is made a plain file by the test, so the path goes through a file as if it were a
    // folder.
    QTest::newRow("folder that is a file") << pdf << "file/Тетрадь.pdf" << 0 << "тетрадь";
    QTest::newRow("folder that does not exist") << pdf << "missing/Тетрадь.pdf" << 0 << "тетрадь";
    // Absolute, so QDir::filePath returns it unchanged, outside the temporary folder.
    QTest::newRow("/proc") << pdf << "/proc/Тетрадь.pdf" << 0 << "тетрадь";
    // A full disk: writes past a file size limit fail, for root too.
    QTest::newRow("full disk") << pdf << "Тетрадь.pdf" << 4096 << "тетрадь";
    // The notebook's own save, with writes over 256 bytes failing.
    QTest::newRow("the notebook, full disk") << notebook << "Тетрадь.numerilo" << 256 << "тетрадь";
    QTest::newRow("the notebook as Markdown, folder that does not exist")
        << exported << "missing/Тетрадь.md" << 0 << "тетрадь";
    QTest::newRow("a figure, folder that does not exist")
        << figure << "missing/Рисунок.svg" << 0 << "рисунок";
    // The figure's save as PNG fails the same way.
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
    // The plain file the "folder that is a file" row writes through.
    QFile blocker(folder.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // QDir::filePath keeps an absolute where as it is, so /proc leaves the folder.
    const QString path = QDir(folder.path()).filePath(where);
    // The dialog stub returns the row's path without asking.
    SolutionForm::setSaveFileDialog([&](QWidget *, const QString &) { return path; });
    m_window.recorder->messages.clear();
    // The current limits, read so they can be put back.
    rlimit unlimited {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    // Rows with 0 keep the limit as it is.
    if (fileSizeLimit > 0) {
        // The write fails with EFBIG instead of the signal ending the test.
        signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered; the hard one stays, so raising it back below is allowed.
        rlimit limited = unlimited;
        limited.rlim_cur = rlim_t(fileSizeLimit);
        // From here on, writing past that many bytes fails.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    // The click saves through the form, with the dialog stub giving the path.
    m_window.click(button);
    // Put back at once, before any QCOMPARE could fail and return with the limit still lowered.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
    const QStringList errors = m_window.recorder->texts(MessageKind::Error);
    QCOMPARE(errors.size(), 1);
    // The message names what was to be saved and the file, with native separators.
    QVERIFY2(errors.first().startsWith(QStringLiteral("Не удалось сохранить %1 в файл «%2»")
                                           .arg(what, QDir::toNativeSeparators(path))),
             qPrintable(errors.first()));
    // Neither the file nor anything beside it is left: the folder holds only "file".
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList {QStringLiteral("file")});
}

namespace {
// What a document holds, block by block: its text, and the pictures and
// figures in it as "[picture]" and "[figure]".
QStringList blocksOf(const QTextDocument *document)
{
    // Each block's text, with picture and object fragments as markers and fragment text trimmed.
    QStringList blocks;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QString text;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            // The format tells pictures, formulas and other objects apart.
            const QTextCharFormat format = fragment.fragment().charFormat();
            // Images first; then the formula object; any other type from UserObject up is a
            // figure.
            if (format.isImageFormat())
                text += QStringLiteral("[picture]");
            else if (format.objectType() == kFormulaObjectType)
                text += QStringLiteral("[formula]");
            else if (format.objectType() >= QTextFormat::UserObject)
                text += QStringLiteral("[figure]");
            else
                text += fragment.fragment().text().trimmed();
        }
        // An empty block gives an empty entry, so block numbers match indices.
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
    // TabSheet6: both boxes on; base 1 and height 2 give the first exercise.
    m_window.showPage(QStringLiteral("TabSheet6"));
    m_window.click(QStringLiteral("CheckBox8"));
    m_window.click(QStringLiteral("CheckBox6"));
    m_window.enter(QStringLiteral("Edit10"), QStringLiteral("1"));
    m_window.enter(QStringLiteral("Edit13"), QStringLiteral("2"));
    m_window.click(QStringLiteral("SpeedButton9"));
    // Sides 1, 2 and 5 run Heron's formula, which fails, since 1 + 2 < 5.
    m_window.enter(QStringLiteral("Edit11"), QStringLiteral("2"));
    m_window.enter(QStringLiteral("Edit12"), QStringLiteral("5"));
    m_window.click(QStringLiteral("SpeedButton11"));
    // Block 0 is the number, 1 the page, 2 the title.
    const QStringList byHeight = blocksOf(m_form->exerciseDocument(0));
    const QStringList heron = blocksOf(m_form->exerciseDocument(1));
    QCOMPARE(byHeight.mid(0, 3), (QStringList {QStringLiteral("Упражнение 1"),
                                               QStringLiteral("Планиметрия/Треугольник и круг"),
                                               QStringLiteral("Площадь треугольника по стороне и высоте")}));
    // Block 3 holds the formula's picture and the figure beside it.
    QCOMPARE(byHeight[3], QStringLiteral("[picture][figure]"));
    QVERIFY2(byHeight[4].startsWith(QStringLiteral("Рисунок: Треугольник с основанием a = 1")),
             qPrintable(byHeight[4]));
    // Heron's formula picture alone; the half perimeter has none of its own.
    QCOMPARE(heron[2], QStringLiteral("Площадь треугольника по формуле Герона"));
    // One picture only, no figure: the failed run has none.
    QCOMPARE(heron[3], QStringLiteral("[picture]"));
    QVERIFY(!heron.join(u'\n').contains(QStringLiteral("[figure]")));
    // The last block is the failure, saying what its numbers mean.
    QCOMPARE(heron.last(),
             QStringLiteral("Треугольника со сторонами 1, 2 и 5 не существует: 1 + 2 < 5"));
    // The copy takes the text, what the figure shows included, and no
    // stand-in for a picture.
    const QString copied = m_form->shownText();
    // The copy ends with that line.
    QVERIFY(copied.endsWith(
        QStringLiteral("Треугольника со сторонами 1, 2 и 5 не существует: 1 + 2 < 5\n")));
    QVERIFY(copied.contains(QStringLiteral("\n") + byHeight[4] + QStringLiteral("\n")));
    // No object character: pictures and figures leave nothing in the copy.
    QVERIFY(!copied.contains(QChar::ObjectReplacementCharacter));
    // The figure actions turn on once some exercise has a figure.
    QVERIFY(m_form->SolutionCopyFigure->isEnabled());
    QVERIFY(m_form->SolutionSaveFigure->isEnabled());
}

// The equation's four formula pictures and its parabola fit side by side in
// a wide window; in a narrow one the parabola goes below them, and the line
// of formulas stays as tall as they are, with every line after it kept.
void SolutionTest::aFigureThatDoesNotFitGoesBelowItsFormulas()
{
    m_window.showPage(QStringLiteral("TabSheet1"));
    m_window.click(QStringLiteral("CheckBox2"));
    m_window.enter(QStringLiteral("Edit1"), QStringLiteral("1"));
    m_window.enter(QStringLiteral("Edit2"), QStringLiteral("-5"));
    m_window.enter(QStringLiteral("Edit3"), QStringLiteral("6"));
    m_window.click(QStringLiteral("SpeedButton2"));
    // The form's list view, whose width the layout follows.
    auto *view = m_form->findChild<QListView *>();
    // The window at that width, once its view has taken it.
    const auto laidOutAt = [&](int width) -> const QTextDocument * {
        // The view's viewport width lags the resize; it counts as taken when it is within 60
        // pixels, else nullptr after the wait.
        m_form->resize(width, 600);
        if (!QTest::qWaitFor([&] { return view->viewport()->width() > width - 60; }))
            return nullptr;
        return m_form->exerciseDocument(0);
    };
    // Wide: x² − 5x + 6 has roots 2 and 3, and block 3 holds four pictures and the parabola.
    const QTextDocument *wideDocument = laidOutAt(1400);
    QVERIFY(wideDocument);
    const QStringList wide = blocksOf(wideDocument);
    // All four pictures and the figure side by side in one block.
    QCOMPARE(wide[3], QStringLiteral("[picture][picture][picture][picture][figure]"));

    // Narrow: the figure goes into a block of its own below.
    const QTextDocument *narrow = laidOutAt(420);
    QVERIFY(narrow);
    const QStringList blocks = blocksOf(narrow);
    // The formulas alone in block 3, the figure in block 4.
    QCOMPARE(blocks[3], QStringLiteral("[picture][picture][picture][picture]"));
    QCOMPARE(blocks[4], QStringLiteral("[figure]"));
    // Every block after them is the wide one's, one place later.
    QCOMPARE(blocks.mid(5), wide.mid(4));
    const QTextBlock formulas = narrow->findBlockByNumber(3);
    const QTextBlock figure = narrow->findBlockByNumber(4);
    const auto *layout = narrow->documentLayout();
    // The pictures still fit on one line.
    QCOMPARE(formulas.layout()->lineCount(), 1);
    // Block 3's height is under half the figure's, so it keeps the formulas' height.
    QVERIFY2(layout->blockBoundingRect(formulas).height() < layout->blockBoundingRect(figure).height() / 2,
             "the formulas' line is as tall as the figure");
}

void SolutionTest::formulaLinesBreakWhereATextbookBreaksThem_data()
{
    // breakablePieces splits a line into the pieces a line break may go between.
    QTest::addColumn<QString>("latex");
    QTest::addColumn<bool>("betweenTerms");
    QTest::addColumn<QStringList>("pieces");
    // After each top-level =, the sign staying on the line before.
    QTest::newRow("after each =") << R"(S = \frac{3 \cdot 4}{2} = 6)" << false
                                  << QStringList {"S =", R"(\frac{3 \cdot 4}{2} =)", "6"};
    QTest::newRow("after ≈") << R"(L = 5\pi \approx 15{,}707963267949)" << false
                             << QStringList {"L =", R"(5\pi \approx)", "15{,}707963267949"};
    // An = inside braces or parentheses is no break.
    QTest::newRow("not inside a fraction or parentheses")
        << R"(V = \frac{a = b}{3} \cdot (1 = 2))" << false
        << QStringList {"V =", R"(\frac{a = b}{3} \cdot (1 = 2))"};
    // With betweenTerms, after binary −, + and \cdot too.
    QTest::newRow("between terms") << R"(D = (-5)^2 - 4 \cdot 1 \cdot 6)" << true
                                   << QStringList {"D =", "(-5)^2 -", R"(4 \cdot)", R"(1 \cdot)", "6"};
    // The minus of -3 and of -2 is a sign, not a break; only the + between them breaks.
    QTest::newRow("a sign that is not between terms") << R"(x = -3 + -2)" << true
                                                      << QStringList {"x =", "-3 +", "-2"};
    // Nothing inside \text{...} is ever split.
    QTest::newRow("text is never split") << R"(a = \text{1 = 2 + 3})" << true
                                         << QStringList {"a =", R"(\text{1 = 2 + 3})"};
    // An escaped brace inside \text{...} does not end it.
    QTest::newRow("an escaped brace in text") << R"(a = \text{\}=\{} = 1)" << false
                                              << QStringList {"a =", R"(\text{\}=\{} =)", "1"};
}

void SolutionTest::formulaLinesBreakWhereATextbookBreaksThem()
{
    QFETCH(QString, latex);
    QFETCH(bool, betweenTerms);
    QFETCH(QStringList, pieces);
    // The pieces must match in order.
    QCOMPARE(breakablePieces(latex, betweenTerms), pieces);
}

// However narrow the page, every formula line is there whole: broken into
// lines, set smaller where a part does not fit, never reaching beyond the
// width it is laid out at.
void SolutionTest::aNarrowWindowCutsNoFormula()
{
    // The cone page, every box checked, every page-data calculation run with 123456,78 in each
    // input, which makes long formula lines.
    m_window.showPage(QStringLiteral("TabSheet10"));
    for (QCheckBox *box : m_window.showPage(QStringLiteral("TabSheet10"))->findChildren<QCheckBox *>()) {
        if (!box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton);
    }
    // Its calculations, as the page data lists them.
    const pagedata::Page cone = pagedata::pages().value(QStringLiteral("TabSheet10"));
    for (const pagedata::Calculation &calculation : cone.calculations) {
        // Every input of a calculation gets the same long number.
        for (const QString &input : calculation.inputs)
            m_window.enter(input.section(u'=', 0, 0), QStringLiteral("123456,78"));
        m_window.control<QAction>(calculation.action)->trigger();
    }
    QCOMPARE(m_form->shown().size(), cone.calculations.size());
    // Counts the formula lines of all exercises: what the blocks below must equal when nothing
    // breaks.
    int formulaLines = 0;
    for (const NumberedExercise &exercise : m_form->shown()) {
        const QList<SolutionLine> lines = exerciseLines(exercise);
        formulaLines += int(std::count_if(lines.begin(), lines.end(), [](const SolutionLine &line) {
            return line.kind == SolutionLine::Formula;
        }));
    }
    // 900 is wide enough for every line; 180 is narrow enough to break some.
    for (const qreal width : {900.0, 180.0}) {
        int formulaBlocks = 0;
        for (const NumberedExercise &exercise : m_form->shown()) {
            QTextDocument document;
            // Laid out for paper at that width, without the view.
            fillDocument(&document, exerciseLines(exercise), lookOnPaper(), width);
            // The room is the width less the margins on both sides.
            const qreal room = width - 2 * document.documentMargin();
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                // Only blocks starting with a formula object are counted.
                if (block.begin().fragment().charFormat().objectType() != kFormulaObjectType)
                    continue;
                ++formulaBlocks;
                // A formula block is a single line: pieces go into blocks of their own.
                QCOMPARE(block.layout()->lineCount(), 1);
                const qreal wide = block.layout()->lineAt(0).naturalTextWidth();
                // Half a point over the room is allowed for rounding.
                QVERIFY2(wide <= room + 0.5, qPrintable(QStringLiteral("%1 > %2").arg(wide).arg(room)));
            }
        }
        // Wide, one block per line; narrow, at least one line broke into more.
        if (width > 500)
            QCOMPARE(formulaBlocks, formulaLines);
        else
            QVERIFY2(formulaBlocks > formulaLines, "no formula line broke in a narrow window");
    }
}

// The figure is drawn on the view's ground in its text colour, whatever the
// palette; its lines read on it.
void SolutionTest::figureFollowsThePalette()
{
    m_window.click(QStringLiteral("CheckBox4"));
    m_window.enter(QStringLiteral("Edit4"), QStringLiteral("3"));
    m_window.enter(QStringLiteral("Edit5"), QStringLiteral("4"));
    m_window.click(QStringLiteral("SpeedButton4"));
    // Once in the application's palette, once in the dark one.
    for (const QPalette &palette : {QApplication::palette(), darkPalette()}) {
        m_form->setPalette(palette);
        QListView *view = m_form->NotebookView;
        // The row of pictures: the fourth block of the exercise's document,
        // within the row's padding.
        const QTextDocument *document = m_form->exerciseDocument(0);
        // The fourth block of the first exercise's document is the row of pictures.
        const QRectF block
            = document->documentLayout()->blockBoundingRect(document->findBlockByNumber(3));
        const QRect row = view->visualRect(view->model()->index(0, 0));
        // The row's top-left plus 6 pixels of padding on each side places the block in the
        // viewport.
        const QRect where = block.translated(row.topLeft() + QPoint(6, 6)).toAlignedRect();
        // Painted again now, so the grab shows the new palette.
        view->viewport()->repaint();
        const QImage shown = view->viewport()->grab(where).toImage();
        // The view's base colour, the ground the figure is drawn on.
        const QRgb ground = view->palette().color(QPalette::Base).rgb();
        int groundPixels = 0;
        int inkPixels = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                // Only pixels exactly the ground count.
                groundPixels += pixel == ground;
                // Ink is any pixel whose contrast with the ground is at least 4.5.
                inkPixels += contrast(pixel, ground) >= 4.5;
            }
        }
        // More than half the row is ground.
        QVERIFY2(groundPixels > shown.width() * shown.height() / 2, qPrintable(QString::number(groundPixels)));
        // More than 200 pixels of ink.
        QVERIFY2(inkPixels > 200, qPrintable(QString::number(inkPixels)));
    }
}

void SolutionTest::figureIsCopiedAsPngAndSvg()
{
    // Nothing drawn yet: copying a figure is off.
    QVERIFY(!m_form->SolutionCopyFigure->isEnabled());
    m_window.click(QStringLiteral("CheckBox4"));
    m_window.enter(QStringLiteral("Edit4"), QStringLiteral("3"));
    m_window.enter(QStringLiteral("Edit5"), QStringLiteral("4"));
    m_window.click(QStringLiteral("SpeedButton4"));
    m_window.click(QStringLiteral("SolutionCopyFigure"));
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    // The clipboard holds an image and SVG.
    QVERIFY(copied->hasImage());
    const QImage image = qvariant_cast<QImage>(copied->imageData());
    // The PNG copy is 880 by 660 pixels.
    QCOMPARE(image.size(), QSize(880, 660));
    // The SVG carries the hypotenuse's label as text.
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

// The figure of the exercise chosen, else of the newest drawn, is saved as
// the ending of the chosen name says, through the same safe save as the PDF.
void SolutionTest::figureIsSavedAsSvgOrPng()
{
    // Two exercises with figures: the right triangle's area and the equilateral one of side 2.
    QFETCH(QString, file);
    m_window.click(QStringLiteral("CheckBox4"));
    m_window.click(QStringLiteral("CheckBox5"));
    m_window.enter(QStringLiteral("Edit4"), QStringLiteral("3"));
    m_window.enter(QStringLiteral("Edit5"), QStringLiteral("4"));
    m_window.click(QStringLiteral("SpeedButton4"));
    // Edit6 gets 2, a number, so this run answers without an error.
    m_window.enter(QStringLiteral("Edit6"), QStringLiteral("2"));
    m_window.click(QStringLiteral("SpeedButton6"));
    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    QString proposed;
    // The stub records the offered name and returns the row's path.
    SolutionForm::setSaveFileDialog([&](QWidget *, const QString &offered) {
        proposed = offered;
        return path;
    });
    // The first exercise chosen: its figure, the right triangle.
    choose(0);
    // Saved from the chosen first exercise.
    m_window.click(QStringLiteral("SolutionSaveFigure"));
    // The offered name ends in .svg in both rows; the format follows the extension of the path the
    // dialog returns.
    QCOMPARE(proposed,
             QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                 .filePath(QStringLiteral("Рисунок — Площадь прямоугольного треугольника.svg")));
    // Only that file in the folder: nothing temporary left.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {file});
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // SVG: the figure's label as text; PNG: 880 by 660, as the copy.
    if (file.endsWith(QStringLiteral(".svg"))) {
        const QString svg = QString::fromUtf8(saved.readAll());
        QVERIFY2(svg.contains(QStringLiteral("c = 5")), qPrintable(svg));
    } else {
        QCOMPARE(QImage::fromData(saved.readAll(), "PNG").size(), QSize(880, 660));
    }
    // No error at all: both runs answered without one.
    QVERIFY(m_window.recorder->texts(MessageKind::Error).isEmpty());
}

void SolutionTest::printGoesThroughThePrintDialog()
{
    solveTriangle();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    bool asked = false;
    // Custom until the dialog reports the size the printer was given.
    QPageSize::PageSizeId offeredSize = QPageSize::Custom;
    // The stub records the page size, prints to a PDF file and accepts.
    SolutionForm::setPrintDialog([&](QPrinter *printer, QWidget *) {
        asked = true;
        offeredSize = printer->pageLayout().pageSize().id();
        // A PDF file, so the print can be checked without a printer.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return true;
    });
    m_window.click(QStringLiteral("SolutionPrint"));
    QVERIFY(asked);
    // The form offers A4.
    QCOMPARE(offeredSize, QPageSize::A4);
    QVERIFY(QFileInfo(path).size() > 1000);

    // Cancelled: nothing printed.
    QFile::remove(path);
    // The name is set but the dialog is refused: nothing is printed.
    SolutionForm::setPrintDialog([&](QPrinter *printer, QWidget *) {
        printer->setOutputFileName(path);
        return false;
    });
    m_window.click(QStringLiteral("SolutionPrint"));
    // No file: refusing the dialog prints nothing.
    QVERIFY(!QFileInfo::exists(path));
}

// The test's entry point, with the window's application.
NUMERILO_GUI_TEST_MAIN(SolutionTest)
#include "tst_solution.moc"
