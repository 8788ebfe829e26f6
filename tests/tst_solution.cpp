// The "Решение" window: the worked solution of the page in view, its plain
// text, its LaTeX (parsed by KaTeX), its PDF (read back by pdftotext) and the
// failures of saving it.

#include "guitest.h"
#include "pagedata.h"

#include "pages/registry.h"
#include "solution/solutionform.h"

#include <QCheckBox>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

#include <csignal>
#include <sys/resource.h>

using namespace numerilo;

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
    void refreshEmptiesAndTheFormFollowsThePage();
    void quadraticWithoutRootsShowsNoRootLines();
    void runWithoutResultLeavesNoStep();
    void pdfHoldsTheSolutionLinesAndPictures();
    void failedSaveLeavesNoFileAndTells_data();
    void failedSaveLeavesNoFileAndTells();
    void printGoesThroughThePrintDialog();

private:
    // Three runs on the triangle page: the area twice (the newer replaces the
    // older), the hypotenuse, and the equilateral area of a text that is no
    // number and holds markup.
    void solveTriangle();
    QString runLatexCheck(const QString &fragment);
    QStringList runLatexChecks(const QStringList &fragments);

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
                                        "S = ab/2\n"
                                        "S = 2,5·2/2\n"
                                        "S = 5/2 = 2,5\n"
                                        "\n"
                                        "Гипотенуза прямоугольного треугольника\n"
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
    // The view shows the same lines, the typed markup as characters.
    QCOMPARE(m_form->SolutionText->toPlainText(), QString(text).replace(QStringLiteral("\n\n"), QStringLiteral("\n")).trimmed());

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
    QCOMPARE(runLatexCheck(latex.arg(latexError)), QString());
}

// What KaTeX says of each fragment, in order: empty when every line parses.
QStringList SolutionTest::runLatexChecks(const QStringList &fragments)
{
    const QStringList failed(fragments.size(), QStringLiteral("no answer from KaTeX"));
    QTemporaryDir folder;
    QStringList arguments {QStringLiteral(NUMERILO_KATEX_DIR "/check.js")};
    for (qsizetype i = 0; i < fragments.size(); ++i) {
        QFile file(folder.filePath(QStringLiteral("fragment%1.tex").arg(i)));
        if (!file.open(QIODevice::WriteOnly))
            return failed;
        file.write(fragments[i].toUtf8());
        arguments << file.fileName();
    }
    QProcess node;
    node.setWorkingDirectory(QStringLiteral(NUMERILO_KATEX_DIR));
    node.start(QStringLiteral(NUMERILO_NODE), arguments);
    if (!node.waitForFinished(60000) || node.exitStatus() != QProcess::NormalExit
        || node.exitCode() != 0) {
        qWarning() << node.readAllStandardError();
        return failed;
    }
    QStringList answers;
    for (const QJsonValue &answer : QJsonDocument::fromJson(node.readAllStandardOutput()).array())
        answers << answer.toString();
    return answers.size() == fragments.size() ? answers : failed;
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
        QWidget *page = m_window.showPage(QString::fromLatin1(row.name));
        for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
            if (!box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton);
        }
        const pagedata::Page data = pagedata::pages().value(QString::fromLatin1(row.name));
        QVERIFY2(!data.calculations.isEmpty(), row.name);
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
        QVERIFY2(!m_form->solution().isEmpty(), row.name);
        // Each page's fragment, and for the checker itself: a lost brace (where
        // there is a fraction), an unescaped ampersand.
        pages << QString::fromLatin1(row.name);
        fragments << latex;
        if (latex.contains(u"\\frac"))
            broken << QString(latex).replace(QStringLiteral("\\frac{"), QStringLiteral("\\frac"));
        broken << latex + QStringLiteral("a & b\n");
    }
    const QStringList answers = runLatexChecks(fragments + broken);
    for (qsizetype i = 0; i < fragments.size(); ++i)
        QVERIFY2(answers[i].isEmpty(), qPrintable(pages[i] + u' ' + answers[i]));
    for (qsizetype i = fragments.size(); i < answers.size(); ++i)
        QVERIFY2(!answers[i].isEmpty(), qPrintable(broken[i - fragments.size()]));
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
    QVERIFY(m_form->SolutionText->toPlainText().startsWith(
        QStringLiteral("Планиметрия/Треугольник\nПлощадь прямоугольного треугольника\n")));

    // A run ends while the form is closed: it shows the run when it opens.
    m_form->close();
    m_window.enter(QStringLiteral("Edit6"), QStringLiteral("2"));
    m_window.click(QStringLiteral("SpeedButton7"));
    m_window.control<QAction>(QStringLiteral("N5"))->trigger();
    QVERIFY(m_form->SolutionText->toPlainText().endsWith(
        QStringLiteral("Высота равностороннего треугольника\nh = a√3/2\nh = 2√3/2\n"
                       "h = √3 ≈ 1,73205080756888")));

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
                            "D = b² − 4ac\n"
                            "D = (-3)² − 4·2·2\n"
                            "D = -7 Меньше ноля\n"));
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
    // The page's pictures, at twice their size on screen.
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    QVERIFY(pdfimages.waitForFinished(60000));
    const QStringList images = QString::fromUtf8(pdfimages.readAllStandardOutput())
                                   .split(u'\n', Qt::SkipEmptyParts)
                                   .mid(2);
    QVERIFY2(images.size() >= 6, qPrintable(images.join(u'\n')));
    // Image2, the right triangle's figure, 154 x 139 on screen, comes first;
    // every picture is drawn from twice its pixels (192 per inch), losslessly.
    QCOMPARE(images.first().simplified().section(u' ', 3, 4), QStringLiteral("308 278"));
    for (const QString &image : images) {
        const QStringList columns = image.simplified().split(u' ');
        QCOMPARE(columns.value(8), QStringLiteral("image"));
        QCOMPARE(columns.value(12), QStringLiteral("192"));
    }

    // Saved again over it: replaced whole, no temporary file left.
    m_window.click(QStringLiteral("SolutionSavePdf"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {QFileInfo(path).fileName()});
}

void SolutionTest::failedSaveLeavesNoFileAndTells_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("fileSizeLimit"); // bytes; 0 for none
    // Places no one may write, root included.
    QTest::newRow("folder that is a file") << QStringLiteral("file/Решение.pdf") << 0;
    QTest::newRow("folder that does not exist") << QStringLiteral("missing/Решение.pdf") << 0;
    QTest::newRow("/proc") << QStringLiteral("/proc/Решение.pdf") << 0;
    // A full disk: writes past a file size limit fail, for root too.
    QTest::newRow("full disk") << QStringLiteral("Решение.pdf") << 4096;
}

void SolutionTest::failedSaveLeavesNoFileAndTells()
{
    QFETCH(QString, where);
    QFETCH(int, fileSizeLimit);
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
    m_window.click(QStringLiteral("SolutionSavePdf"));
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
    const QStringList errors = m_window.recorder->texts(MessageKind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(QStringLiteral("Не удалось сохранить решение в файл «%1»")
                                           .arg(QDir::toNativeSeparators(path))),
             qPrintable(errors.first()));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList {QStringLiteral("file")});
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
