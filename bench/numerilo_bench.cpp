// Start-up, number-handling, formula, exact-form, Roman numeral, figure and
// command-line costs, each next to a reference measured in the same run or a
// goal, printed as ratios. Run on the offscreen
// platform:
//   QT_QPA_PLATFORM=offscreen build/bench/numerilo_bench

#include "calc/catalogue.h"
#include "document/notebookpages.h"
#include "document/solutiondocument.h"
#include "notebook/exports.h"
#include "typeset/typesetter.h"
#include "notebook/notebook.h"
#include "core/calcerror.h"
#include "core/extended.h"
#include "core/numberreading.h"
#include "core/resultformatting.h"
#include "exact/exact.h"
#include "figures/figures.h"
#include "painting/rendering.h"
#include "formulas/power.h"
#include "formulas/quadratic.h"
#include "formulas/roman.h"
#include "formulas/trianglecircle.h"
#include "pages/romannumeralspage.h"
#include "widgets/calculationrun.h"
#include "widgets/messages.h"
#include "widgets/pause.h"
#include "window/mainunit.h"
#include "window/startup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QListView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>
#include <QTest>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {
using numerilo::RomanNumeralsPage;
using numerilo::TForm1;

// Runs the function once and returns its wall time in microseconds, kept fractional because
// nsecsElapsed counts nanoseconds, so very short calls read below 1 rather than 0.
template<typename Function> double microseconds(Function &&function)
{
    QElapsedTimer clock;
    clock.start();
    function();
    return clock.nsecsElapsed() / 1000.0;
}

// Takes the vector by value because nth_element reorders it; only the middle element is put in
// place, so no full sort is paid. With an even count it returns the upper of the two middle
// samples, not their mean, and the vector must hold at least one sample.
double median(std::vector<double> samples)
{
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

template<typename Function> double medianMicroseconds(int rounds, Function &&function)
{
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i)
        samples.push_back(microseconds(function));
    return median(samples);
}

// Two measurements taken in turns, so that a busy machine slows both alike.
template<typename First, typename Second>
std::pair<double, double> medianMicrosecondsInTurns(int rounds, First &&first, Second &&second)
{
    std::vector<double> firstSamples;
    std::vector<double> secondSamples;
    // Each round times first and then second in the same order; the two medians are taken
    // separately, not as ratios of pairs.
    for (int i = 0; i < rounds; ++i) {
        firstSamples.push_back(microseconds(first));
        secondSamples.push_back(microseconds(second));
    }
    return {median(firstSamples), median(secondSamples)};
}

// The floor: the main window's widget tree, kind by kind and named, with the
// same counts (143 labels with Cyrillic text, 34 line edits, 21 push buttons,
// 9 check boxes, 4 radio buttons in one group, 5 bevel frames, 2 tab controls,
// the menu, the status bar with its bar, a hidden About dialog), placed by
// absolute geometry, with no pictures and no logic.
namespace qtfloor {

// The client area the floor window fills is 688 wide and 434 high below the menu bar; 33 of that
// go to the panel label on top and 18 to the status bar, leaving 383 for the tab control.
constexpr int kClientW = 688;
constexpr int kClientH = 434;
constexpr int kPanelH = 33;
constexpr int kStatusH = 18;
constexpr int kLeafPages = 9; // 3 plain top-level pages, 6 nested pages

const char *const kWords[] = {
    "Площадь",   "Периметр", "Радиус",  "Высота", "Катет",        "Гипотенуза",
    "Основание", "Угол",     "Степень", "Корень", "Дискриминант", "Объём",
};

// What is left of each kind for the pages not yet filled; the panel is the
// 143rd label.
struct Left
{
    int edits = 34, labels = 142, buttons = 21, checks = 9, frames = 5;
};

// Gives this page the remaining count divided by the pages left, rounded up, and takes it off the
// remainder, so earlier pages get the extra and the last call, with pagesLeft 1, takes exactly
// what is left. For 142 labels over 9 pages the shares are 16 on seven pages, then 15 and 15,
// totalling 142; with 5 frames only the first five pages get one. pagesLeft must not be 0.
int share(int &left, int pagesLeft)
{
    const int n = (left + pagesLeft - 1) / pagesLeft;
    left -= n;
    return n;
}

// Gives the widget an object name built from kind, page and index, such as Label3_7, and an
// accessible name holding the same text behind a fixed prefix.
void name(QWidget *widget, const char *kind, int page, int i)
{
    const QString n = QStringLiteral("%1%2_%3").arg(QLatin1String(kind)).arg(page).arg(i);
    widget->setObjectName(n);
    widget->setAccessibleName(QString::fromUtf8("Поле ") + n);
}

// Takes this page's share of every kind before creating any widget, so what is left for later
// pages is settled here. Frames stack with an 8-pixel offset each. Labels run in three columns 220
// pixels apart with rows every 18 pixels. Edits sit in the same columns, 152 pixels to the right,
// with rows every 24. Buttons and check boxes form two columns starting at y 200.
void fillPage(QWidget *page, int pageIndex, Left &left, int pagesLeft)
{
    const int labels = share(left.labels, pagesLeft);
    const int edits = share(left.edits, pagesLeft);
    const int buttons = share(left.buttons, pagesLeft);
    const int checks = share(left.checks, pagesLeft);
    const int frames = share(left.frames, pagesLeft);
    for (int i = 0; i < frames; ++i) {
        auto *frame = new QFrame(page);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setGeometry(4 + i * 8, 4 + i * 8, 300, 200);
    }
    for (int i = 0; i < labels; ++i) {
        auto *label = new QLabel(page);
        // The word rotates with the page index, so the same position shows a different word on
        // each page; the number counts labels from 1 within the page.
        label->setText(QString::fromUtf8("%1 %2 = ")
                           .arg(QString::fromUtf8(kWords[(i + pageIndex) % 12]))
                           .arg(i + 1));
        label->setGeometry(8 + (i % 3) * 220, 8 + (i / 3) * 18, 150, 16);
        name(label, "Label", pageIndex, i);
    }
    for (int i = 0; i < edits; ++i) {
        auto *edit = new QLineEdit(page);
        edit->setGeometry(160 + (i % 3) * 220, 8 + (i / 3) * 24, 50, 21);
        name(edit, "Edit", pageIndex, i);
    }
    for (int i = 0; i < buttons; ++i) {
        auto *button = new QPushButton(QString::fromUtf8("Вычислить"), page);
        button->setGeometry(500, 200 + i * 28, 90, 25);
        name(button, "Button", pageIndex, i);
    }
    for (int i = 0; i < checks; ++i) {
        auto *check = new QCheckBox(QString::fromUtf8("Включить"), page);
        check->setGeometry(400, 200 + i * 24, 90, 20);
        name(check, "CheckBox", pageIndex, i);
    }
}

// Four radio buttons in one QButtonGroup with ids 0 to 3; a QButtonGroup is exclusive by default,
// so checking one unchecks the others. They are named as page 0 whichever page holds them.
void addRadios(QWidget *page)
{
    auto *group = new QButtonGroup(page);
    const char *const names[] = {"Sin", "Cos", "Tg", "Ctg"};
    for (int i = 0; i < 4; ++i) {
        auto *radio = new QRadioButton(QString::fromLatin1(names[i]), page);
        radio->setGeometry(8, 300 + i * 22, 80, 20);
        name(radio, "RadioButton", 0, i);
        group->addButton(radio, i);
    }
}

// Builds the floor window: two menus with four actions, of which only the exit action is
// connected, a raised panel label, and a tab control of four top-level pages whose second holds a
// nested tab control of six pages. It adds a status bar holding a progress bar and a hidden
// dialog. The nine leaf pages are filled in turn, which uses up kLeafPages exactly.
std::unique_ptr<QMainWindow> window()
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QString::fromUtf8("Калькулятор — qt-floor"));

    QMenu *windowMenu = window->menuBar()->addMenu(QString::fromUtf8("Окно"));
    windowMenu->addAction(QString::fromUtf8("Решение"));
    windowMenu->addAction(QString::fromUtf8("Обновить"));
    windowMenu->addAction(QString::fromUtf8("Выход"), window.get(), &QWidget::close);
    QMenu *help = window->menuBar()->addMenu(QString::fromUtf8("Помощь"));
    help->addAction(QString::fromUtf8("О программе"));

    auto *central = new QWidget;
    // 416 pixels high, the client height less the status bar, which the panel and the tabs fill:
    // 33 + 383 = 416.
    central->setFixedSize(kClientW, kClientH - kStatusH);
    auto *panel = new QLabel(QString::fromUtf8("Квадратное уравнение"), central);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    panel->setGeometry(0, 0, kClientW, kPanelH);

    auto *tabs = new QTabWidget(central);
    tabs->setGeometry(0, kPanelH, kClientW, kClientH - kPanelH - kStatusH);
    Left left;
    int pagesLeft = kLeafPages;
    int leaf = 0;
    const char *const topNames[] = {"Алгебра", "Геометрия", "Тригонометрия", "Римские цифры"};
    // Pages 0, 2 and 3 are leaves themselves, page 1 holds the six nested pages, and only page 2
    // gets the radio buttons. leaf runs 0 to 8 while pagesLeft runs 9 down to 1.
    for (int t = 0; t < 4; ++t) {
        auto *page = new QWidget;
        tabs->addTab(page, QString::fromUtf8(topNames[t]));
        if (t == 1) {
            auto *inner = new QTabWidget(page);
            // The inner tabs are 676 by 347: inset by 4, 12 pixels narrower and 36 shorter than
            // the outer page area.
            inner->setGeometry(4, 4, kClientW - 12, kClientH - kPanelH - kStatusH - 36);
            const char *const innerNames[] = {"Треугольник",   "Трапеция", "Окружности",
                                              "Круг и кольцо", "Конус",    "Прямоугольный"};
            for (int s = 0; s < 6; ++s) {
                auto *sub = new QWidget;
                inner->addTab(sub, QString::fromUtf8(innerNames[s]));
                fillPage(sub, leaf++, left, pagesLeft--);
            }
        } else {
            fillPage(page, leaf++, left, pagesLeft--);
            if (t == 2)
                addRadios(page);
        }
    }
    window->setCentralWidget(central);

    auto *progress = new QProgressBar;
    progress->setFixedSize(100, kStatusH - 2);
    progress->setTextVisible(false);
    window->statusBar()->setFixedHeight(kStatusH);
    window->statusBar()->addWidget(progress);

    // The About window exists, hidden, from the start.
    auto *about = new QDialog(window.get());
    about->setWindowTitle(QString::fromUtf8("О программе"));
    new QLabel(QString::fromUtf8("Калькулятор"), about);

    // The fixed size is the 434-pixel client area plus the menu bar's hinted height, so the window
    // keeps one size in every sample.
    window->setFixedSize(kClientW, kClientH + window->menuBar()->sizeHint().height());
    return window;
}

} // namespace qtfloor

// Each sample builds a fresh window, shows it and waits for it to be exposed; the window is
// destroyed as the lambda returns, inside the timed span, for both windows alike. qFatal ends the
// bench if either window is not exposed in time.
void firstShowOfTheMainWindow()
{
    const auto showMainWindow = [] {
        TForm1 form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("main window not exposed");
    };
    const auto showFloorWindow = [] {
        const std::unique_ptr<QMainWindow> window = qtfloor::window();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("floor window not exposed");
    };
    showMainWindow(); // warm caches (fonts, styles) for both
    showFloorWindow();
    // 21 rounds in turns; the printed ratio is that of the two medians.
    const auto [mainWindow, floorWindow]
        = medianMicrosecondsInTurns(21, showMainWindow, showFloorWindow);
    std::printf("main window, construct and first show:  %8.0f us\n", mainWindow);
    std::printf("floor window, construct and first show: %8.0f us\n", floorWindow);
    std::printf("ratio: %.2f\n\n", mainWindow / floorWindow);
}

// What start-up leaves to a page's first view (its pictures), against a later
// view of the same pages: each sub-page brought into view and drawn.
void firstViewOfThePages()
{
    // Switches to each tab of PageControl2 and then of PageControl1, repainting the window at once
    // after each switch, so every sub-page is drawn synchronously inside the timed span.
    const auto viewEveryPage = [](TForm1 &form) {
        for (QTabWidget *control : {form.PageControl2, form.PageControl1}) {
            for (int i = 0; i < control->count(); ++i) {
                control->setCurrentIndex(i);
                form.repaint();
            }
        }
    };
    std::vector<double> first;
    std::vector<double> again;
    // A fresh window each round makes the first pass a true first view for that window, while the
    // second pass on the same window shows what a later view costs.
    for (int round = 0; round < 11; ++round) {
        TForm1 form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("main window not exposed");
        first.push_back(microseconds([&] { viewEveryPage(form); }));
        again.push_back(microseconds([&] { viewEveryPage(form); }));
    }
    std::printf("every page into view, first time:       %8.0f us\n", median(first));
    std::printf("every page into view, again:            %8.0f us\n", median(again));
    std::printf("ratio: %.2f\n\n", median(first) / median(again));
}

void readingAndFormatting()
{
    // Texts as typed, with the comma as decimal separator: small, long, tiny and large numbers and
    // exponent forms.
    const char *const samples[] = {"2,5",
                                   "-7,5",
                                   "0,333333333333333",
                                   "1234567890123456",
                                   "0,0000123",
                                   "999999999999999",
                                   "1E15",
                                   "-1,25E-300",
                                   "42",
                                   "3,14159265358979"};
    std::vector<QString> texts;
    std::vector<std::string> referenceTexts;
    for (const char *sample : samples) {
        texts.push_back(QString::fromLatin1(sample));
        std::string plain(sample);
        // from_chars takes only a point as decimal separator, so the reference texts carry the
        // same numbers with the comma replaced.
        std::replace(plain.begin(), plain.end(), ',', '.');
        referenceTexts.push_back(plain);
    }

    constexpr int kRepeats = 20000;
    // sink adds up the lengths of the formatted texts and is printed as the checksum, so every
    // result is used.
    std::size_t sink = 0;
    const auto ours = [&] {
        for (int r = 0; r < kRepeats; ++r) {
            for (const QString &text : texts)
                sink += numerilo::formatResult(numerilo::readInput(text, u','), u',').size();
        }
    };
    const auto plain = [&] {
        char buffer[64];
        for (int r = 0; r < kRepeats; ++r) {
            for (const std::string &text : referenceTexts) {
                double value = 0;
                std::from_chars(text.data(), text.data() + text.size(), value);
                // General form with 15 significant digits into a 64-byte buffer; the length
                // written is added to sink.
                sink += std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, 15)
                            .ptr
                    - buffer;
            }
        }
    };
    // Reading plus formatting and the standard pair are measured in turns over 15 rounds; reading
    // alone is measured separately, not in turns, and adds 1 for each positive result.
    const auto [numerilo, reference] = medianMicrosecondsInTurns(15, ours, plain);
    const double readingAlone = medianMicroseconds(15, [&] {
        for (int r = 0; r < kRepeats; ++r) {
            for (const QString &text : texts)
                sink += numerilo::readInput(text, u',') > 0.0;
        }
    });
    // 200 000 numbers per sample (20 000 repeats of 10 texts); microseconds times 1000 over that
    // count gives nanoseconds per number.
    const double count = double(kRepeats) * texts.size();
    std::printf("reading + formatting:        %8.1f ns per number\n", numerilo * 1000 / count);
    std::printf("  of which reading:          %8.1f ns per number\n", readingAlone * 1000 / count);
    std::printf("from_chars + to_chars:       %8.1f ns per number\n", reference * 1000 / count);
    std::printf("ratio: %.2f   (checksum %zu)\n", numerilo / reference, sink);
}

// The arithmetic in extended precision as it was before binary128, kept here
// only as the reference of the cost.
namespace extendedonly {
using numerilo::Extended;

// A y of 0 gives 1, even when x is 0, and an x of 0 with a positive y gives 0. Whole exponents up
// to 2147483647 in absolute value go by repeated squaring, all others through exp(y·log x), and
// each result is passed back through holdAsDouble.
double PowerOf(double x, double y)
{
    if (y == 0.0)
        return 1.0;
    if (x == 0.0 && y > 0.0)
        return 0.0;
    if (std::trunc(y) == y && std::fabs(y) <= 2147483647.0) {
        auto exponent = static_cast<std::uint32_t>(std::fabs(y));
        Extended product = 1.0L;
        Extended power = x;
        // Square-and-multiply over the exponent's bits: for 13, binary 1101, the product gathers
        // x, x^4 and x^8, giving x^13. The squaring after the last bit is skipped because nothing
        // would use it.
        while (exponent != 0) {
            if (exponent & 1U)
                product = product * power;
            exponent >>= 1;
            if (exponent != 0)
                power = power * power;
        }
        // A negative whole exponent gives the reciprocal of the positive power; for example, 0.7
        // to the -13 is 1 over 0.7 to the 13.
        return numerilo::holdAsDouble((y < 0.0 ? Extended(1.0L) / product : product).value());
    }
    // Fractional exponents such as 0.5, 12.25 or 7000000000.5 take the logarithm path, with each
    // library result passed through Extended::checked.
    const Extended exponent
        = Extended(y) * Extended::checked(std::log(static_cast<long double>(x)));
    return numerilo::holdAsDouble(Extended::checked(std::exp(exponent.value())).value());
}

void solveQuadratic(double a, double b, double c, double results[3])
{
    // The discriminant is formed in Extended and then held as a double, so the square root and
    // both roots start from that double, just as solveNow hands RealRoots the double D.
    const double d = numerilo::holdAsDouble((Extended(b) * b - (Extended(4.0L) * a) * c).value());
    const Extended root = numerilo::sqrt(Extended(d));
    const Extended divisor = Extended(2.0L) * a;
    results[0] = d;
    results[1] = numerilo::holdAsDouble(((-Extended(b) + root) / divisor).value());
    results[2] = numerilo::holdAsDouble(((-Extended(b) - root) / divisor).value());
}
} // namespace extendedonly

// PowerOf and a quadratic run's arithmetic (D and both roots) against the
// same steps in extended precision alone.
void formulaCosts()
{
    // Ten pairs: small whole powers, exponents near the 32-bit limit on bases close to 1, a
    // negative base, negative exponents, and fractional exponents that take the logarithm path.
    const double powers[][2] = {{2, 10},
                                {1.0000001, 2000000000},
                                {0.999999999, 2147483647},
                                {-1.5, 7},
                                {0.7, -13},
                                {1.01, 100},
                                {2, 0.5},
                                {10, -0.5},
                                {1.0000001, 7000000000.5},
                                {3.7, 12.25}};
    // Equations with simple roots, with coefficients far apart such as b 10000 against c 0.0001,
    // and one whose discriminant is close to zero.
    const double equations[][3] = {
        {1, -3, 2}, {1, 10000, 0.0001}, {1, 1e8, 1},       {1, -20.406, 104.10120899999895898791},
        {2, 0, -8}, {3, 5, -7},         {0.5, 1e-5, -1e5}, {1e-3, 7, 2}};
    constexpr int kRepeats = 2000;
    // Every bit of every result goes into the checksum, so none is skipped.
    std::uint64_t sink = 0;
    // Adds the raw bit pattern of each double, so results that differ in any bit, a NaN or a
    // signed zero included, change the checksum.
    const auto keep = [&sink](double value) {
        sink += std::bit_cast<std::uint64_t>(value);
    };
    // Wraps a power function in a loop of 2000 passes over the ten pairs; the function is copied
    // into the lambda and everything else is taken by reference.
    const auto powersBy = [&](auto power) {
        return [&, power] {
            for (int r = 0; r < kRepeats; ++r) {
                for (const auto &xy : powers)
                    keep(power(xy[0], xy[1]));
            }
        };
    };
    // Nine rounds in turns, each sample being 20 000 power calls.
    const auto [powerNow, powerBefore] = medianMicrosecondsInTurns(9, powersBy(numerilo::PowerOf),
                                                                   powersBy(extendedonly::PowerOf));
    const auto equationsBy = [&](auto solve) {
        return [&, solve] {
            double results[3];
            for (int r = 0; r < kRepeats; ++r) {
                for (const auto &abc : equations) {
                    solve(abc[0], abc[1], abc[2], results);
                    keep(results[0]);
                    keep(results[1]);
                    keep(results[2]);
                }
            }
        };
    };
    // Has the same shape as extendedonly::solveQuadratic so that equationsBy accepts both: D
    // first, then the roots from that D.
    const auto solveNow = [](double a, double b, double c, double *results) {
        results[0] = numerilo::Discriminant(a, b, c);
        const numerilo::QuadraticRoots roots = numerilo::RealRoots(a, b, c, results[0]);
        results[1] = roots.x1;
        results[2] = roots.x2;
    };
    const auto [quadraticNow, quadraticBefore] = medianMicrosecondsInTurns(
        9, equationsBy(solveNow), equationsBy(extendedonly::solveQuadratic));
    // Per sample there are 20 000 power calls and 16 000 equations, which turns microseconds into
    // nanoseconds per call.
    const double powerCount = double(kRepeats) * std::size(powers);
    const double equationCount = double(kRepeats) * std::size(equations);
    std::printf("\nPowerOf, binary128:                %8.1f ns per call\n",
                powerNow * 1000 / powerCount);
    std::printf("PowerOf, extended only:            %8.1f ns per call\n",
                powerBefore * 1000 / powerCount);
    std::printf("ratio: %.2f\n", powerNow / powerBefore);
    std::printf("quadratic run arithmetic, now:     %8.1f ns per equation\n",
                quadraticNow * 1000 / equationCount);
    std::printf("quadratic run, extended only:      %8.1f ns per equation\n",
                quadraticBefore * 1000 / equationCount);
    std::printf("ratio: %.2f   (checksum %llx)\n", quadraticNow / quadraticBefore,
                static_cast<unsigned long long>(sink));
}

// An exact evaluation as a run would add it (reading the typed texts exactly,
// the twin, the text) against the run's decimal part (reading, routine,
// formatting): school exercises, then the costliest inputs within the bounds.
void exactFormCosts()
{
    // Each of these three lambdas returns the total length of the texts it makes, exact or decimal
    // by the flag, so every run can be summed into sink in both modes.
    const auto heron = [](const QStringList &typed, bool exact) {
        if (exact) {
            const auto a = numerilo::exact::read(typed[0], u',');
            const auto b = numerilo::exact::read(typed[1], u',');
            const auto c = numerilo::exact::read(typed[2], u',');
            return numerilo::exact::text(numerilo::exact::HeronArea(a, b, c)).size();
        }
        const double area = numerilo::HeronArea(numerilo::readInput(typed[0], u','),
                                                numerilo::readInput(typed[1], u','),
                                                numerilo::readInput(typed[2], u','));
        return numerilo::formatResult(area, u',').size();
    };
    const auto quadratic = [](const QStringList &typed, bool exact) {
        if (exact) {
            const auto a = numerilo::exact::read(typed[0], u',');
            const auto b = numerilo::exact::read(typed[1], u',');
            const auto c = numerilo::exact::read(typed[2], u',');
            const auto d = numerilo::exact::Discriminant(a, b, c);
            const auto roots = numerilo::exact::RealRoots(a, b, c, d);
            return numerilo::exact::text(d).size() + numerilo::exact::text(roots.rootOfD).size()
                + numerilo::exact::text(roots.x1).size() + numerilo::exact::text(roots.x2).size();
        }
        const double a = numerilo::readInput(typed[0], u',');
        const double b = numerilo::readInput(typed[1], u',');
        const double c = numerilo::readInput(typed[2], u',');
        const double d = numerilo::Discriminant(a, b, c);
        const auto roots = numerilo::RealRoots(a, b, c, d);
        return numerilo::formatResult(d, u',').size()
            + numerilo::formatResult(roots.rootOfD, u',').size()
            + numerilo::formatResult(roots.x1, u',').size()
            + numerilo::formatResult(roots.x2, u',').size();
    };
    const auto power = [](const QStringList &typed, bool exact) {
        if (exact) {
            return numerilo::exact::text(
                       numerilo::exact::PowerOf(numerilo::exact::read(typed[0], u','),
                                                numerilo::exact::read(typed[1], u',')))
                .size();
        }
        // The decimal power can throw CalcError; the message's length is then counted instead, so
        // a refused power still adds to the sum.
        try {
            return numerilo::formatResult(numerilo::PowerOf(numerilo::readInput(typed[0], u','),
                                                            numerilo::readInput(typed[1], u',')),
                                          u',')
                .size();
        } catch (const numerilo::CalcError &error) { // the overflow of the largest power
            return error.message().size();
        }
    };
    using Run = std::function<qsizetype(const QStringList &, bool)>;
    // Run erases the three lambdas' distinct types so that one list can mix them; each entry pairs
    // a run with its typed texts, which use the comma as decimal separator.
    const std::pair<const char *, std::vector<std::pair<Run, QStringList>>> groups[] = {
        {"school exercises",
         {{quadratic, {"2", "-3", "-1"}},
          {quadratic, {"0,37", "12,45", "-0,03"}},
          {heron, {"2", "3", "4"}},
          {heron, {"41,75", "45", "41"}},
          {power, {"3", "1,5"}},
          {power, {"2,35", "-7"}}}},
        {"costliest within the bounds",
         {// A 160-digit product under Heron's root, tried by every small prime.
          {heron,
           {"1234567890123456789,012345678901234567", "2345678901234567890,123456789012345677",
            "3456789012345678901,234567890123456789"}},
          {quadratic,
           {"1234567890123456789,012345678901234567", "9876543210987654321,987654321098765431",
            "-2345678901234567890,123456789012345677"}},
          // Refused before the power is formed, and the largest power formed.
          {power, {"9999999999999999999999999999999999999", "2147483647"}},
          {power, {"1,0000000000000000000000000000000000001", "1000"}},
          {power, {"16", "0,0078125"}}}},
    };
    for (const auto &group : groups) {
        // Named, not bound: Clang 14 lambdas cannot capture structured bindings.
        const char *const name = group.first;
        const auto &runs = group.second;
        constexpr int kRepeats = 200;
        qsizetype sink = 0;
        // Builds the timed loop for one mode: 200 passes over every run of the group, all adding
        // to the group's sink.
        const auto allRuns = [&](bool exact) {
            return [&, exact] {
                for (int r = 0; r < kRepeats; ++r) {
                    for (const auto &[run, typed] : runs)
                        sink += run(typed, exact);
                }
            };
        };
        const auto [exactCost, decimalCost]
            = medianMicrosecondsInTurns(9, allRuns(true), allRuns(false));
        // Runs per sample, for example 200 × 6 = 1200 for the school group, so the printed cost is
        // per run.
        const double count = double(kRepeats) * runs.size();
        std::printf("\nexact forms, %s:  %8.2f us per run\n", name, exactCost / count);
        std::printf("decimal part of the same runs:  %8.2f us per run\n", decimalCost / count);
        std::printf("ratio: %.1f   (checksum %lld)\n", exactCost / decimalCost,
                    static_cast<long long>(sink));
        double slowest = 0;
        // Each run is also timed alone in exact mode as the median of 9 samples of 200 calls,
        // divided by 200 for microseconds per run; the largest is printed.
        for (const auto &oneRun : runs) {
            slowest = std::max(slowest,
                               medianMicroseconds(9, [&] {
                                   for (int r = 0; r < kRepeats; ++r)
                                       sink += oneRun.first(oneRun.second, true);
                               }) / kRepeats);
        }
        std::printf("slowest exact run of these:     %8.2f us\n", slowest);
    }
}

// The longest texts a box holds (32767 characters), read exactly, against
// number reading alone: the exact reading decides from the lengths that they
// pass its bounds before it forms anything.
void longestTextsReadExactly()
{
    constexpr int kBoxLength = 32767;
    QString digits;
    // A fixed seed, so the random digits are the same on every run of the bench.
    std::mt19937 random(2026);
    // 32765 digits. With "0," the first text has 32767 characters and with "1" the second has
    // 32766; the third ("1" and 32766 zeros) and the fourth ("0,", 32764 zeros and a final 1) both
    // have 32767.
    for (int i = 2; i < kBoxLength; ++i)
        digits += QChar(u'0' + int(random() % 10));
    const QStringList texts = {QStringLiteral("0,") + digits, QStringLiteral("1") + digits,
                               QStringLiteral("1") + QString(kBoxLength - 1, u'0'),
                               QStringLiteral("0,") + QString(kBoxLength - 3, u'0') + u'1'};
    std::size_t sink = 0;
    std::printf("\n");
    for (const QString &text : texts) {
        // 31 rounds in turns: the exact side counts whether a value came back, the other counts a
        // positive number, or 1 on CalcError.
        const auto [exactly, reading] = medianMicrosecondsInTurns(
            31, [&] { sink += numerilo::exact::read(text, u',').has_value(); },
            [&] {
                try {
                    sink += numerilo::readNumber(text, u',') > 0;
                } catch (const numerilo::CalcError &) { // past the extended range
                    ++sink;
                }
            });
        // Each line shows the text's first 8 characters and its length.
        std::printf("%-34s read exactly %7.1f us, number reading alone %7.1f us\n",
                    qPrintable(text.left(8) + QStringLiteral("... (%1 characters)").arg(text.size())),
                    exactly, reading);
    }
    std::printf("(checksum %zu)\n", sink);
}

// The Roman page refuses numbers whose numerals would not stay quick to show
// and edit. Its largest accepted number, converted, shown and scrolled to the
// end, against the same for the largest 32-bit number in a box without limit.
void romanNumeralsShown()
{
    TForm1 form;
    // The page is found by its object name and made current before the window is shown.
    auto *page = form.findChild<RomanNumeralsPage *>(QStringLiteral("TabSheet8"));
    form.PageControl1->setCurrentWidget(page);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("main window not exposed");
    // Edit17 holds 30000000 for every sample; the check after timing requires a 30000-character
    // result in Edit18.
    page->Edit17->setText(QStringLiteral("30000000"));
    // A pause replacement that does nothing, so pauses take no time here; the empty function at
    // the end clears it.
    numerilo::setPauseReplacement([](int) { });
    // Sets the text, paints, presses End and paints again, so the box draws both the start and the
    // end of the numeral inside the timed span.
    const auto showAndScroll = [](QLineEdit *box, const auto &convert) {
        box->setText(convert());
        box->repaint();
        QTest::keyClick(box, Qt::Key_End);
        box->repaint();
    };
    const double largestAccepted = medianMicroseconds(5, [&] {
        showAndScroll(page->Edit18, [page] {
            page->ArabVRimActExecute();
            return page->Edit18->text();
        });
    });
    if (page->Edit18->text().size() != 30000)
        qFatal("numeral cut or missing");

    // QLineEdit cuts text at its maximum length, 32767 by default, so the reference box raises
    // that to the int maximum to hold the 2147490-character numeral whole; it takes the size of
    // the Roman page's box.
    QLineEdit unlimited;
    unlimited.setMaxLength(std::numeric_limits<int>::max());
    unlimited.resize(page->Edit18->size());
    unlimited.show();
    if (!QTest::qWaitForWindowExposed(&unlimited))
        qFatal("box not exposed");
    // Only three samples, since this numeral is over 70 times as long.
    const double largest32Bit = medianMicroseconds(3, [&] {
        showAndScroll(&unlimited, [] {
            return numerilo::ArabToRoman(std::numeric_limits<std::int32_t>::max());
        });
    });
    std::printf("\nRoman numeral of 30000000 (30000 chars), shown:    %10.0f us\n",
                largestAccepted);
    std::printf("Roman numeral of 2147483647 (2147490 chars), shown: %10.0f us\n", largest32Bit);
    std::printf("ratio: %.4f\n", largestAccepted / largest32Bit);
    numerilo::setPauseReplacement({});
}

// A calculation run without its busy indicator: reading, routine, exact
// twin, what the run leaves and everything that hears of it (captions,
// exact forms, the status line, the solution's steps, speech). Measured as
// a whole run less the busy indicator alone, both without pauses, in turns.
void runCosts()
{
    // No pauses, and every message goes to an interceptor that returns true, until both are
    // cleared at the end.
    numerilo::setPauseReplacement([](int) { });
    numerilo::setMessageInterceptor([](numerilo::MessageKind, const QString &) { return true; });
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("main window not exposed");
    for (QCheckBox *box : form.findChildren<QCheckBox *>())
        box->setChecked(true);
    // The bar's painting would drown what is measured.
    form.ProgressBar1->setUpdatesEnabled(false);
    // Fills a box found by object name; a box that is not found ends the bench through qFatal.
    const auto fill = [&form](const char *name, const char *text) {
        auto *box = form.findChild<QLineEdit *>(QString::fromLatin1(name));
        if (!box)
            qFatal("no box %s", name);
        box->setText(QString::fromUtf8(text));
    };
    // Each action with the texts for its boxes; the boxes are filled once, before timing, and keep
    // those texts in every round.
    const std::pair<const char *, std::vector<std::pair<const char *, const char *>>> runs[] = {
        {"SpryamougAct", {{"Edit4", "3"}, {"Edit5", "4"}}},
        {"Triug3Act", {{"Edit10", "41,75"}, {"Edit11", "45"}, {"Edit12", "41"}}},
        {"TriugVkruguAct", {{"Edit22", "2,5"}}},
        {"UravnenAct", {{"Edit1", "2"}, {"Edit2", "-3"}, {"Edit3", "-1"}}},
        {"KonusPrymojVSAct", {{"Edit29", "3"}, {"Edit30", "4"}}},
        {"StepenAct", {{"Edit19", "3"}, {"Edit20", "1,5"}}},
        {"CrugSAct", {{"Edit24", "2,5"}}},
        {"TrapeciaAct", {{"Edit7", "1"}, {"Edit8", "x"}, {"Edit9", "2"}}}, // fails reading
    };
    std::vector<QAction *> actions;
    for (const auto &[action, inputs] : runs) {
        for (const auto &[box, text] : inputs)
            fill(box, text);
        actions.push_back(form.findChild<QAction *>(QString::fromLatin1(action)));
        if (!actions.back())
            qFatal("no action %s", action);
    }
    // Triggers the eight actions in table order, each trigger being a whole run with its busy
    // indicator.
    const auto everyRun = [&] {
        for (QAction *action : actions)
            action->trigger();
    };
    // One busy indicator on the same bar per action, so subtracting this from everyRun leaves the
    // runs without their indicators.
    const auto indicatorsAlone = [&] {
        for (std::size_t i = 0; i < actions.size(); ++i)
            numerilo::runBusyIndicator(form.ProgressBar1);
    };
    everyRun(); // the first run of each makes what later runs reuse
    // 201 rounds in turns; both totals are divided by the eight actions for per-run values.
    const auto [withRuns, indicators] = medianMicrosecondsInTurns(201, everyRun, indicatorsAlone);
    std::printf("\ncalculation run apart from the busy indicator: %8.1f us per run\n",
                (withRuns - indicators) / actions.size());
    std::printf("busy indicator alone, no pauses:               %8.1f us per run\n",
                indicators / actions.size());
    numerilo::setMessageInterceptor({});
    numerilo::setPauseReplacement({});
}

// Each figure of a run of school numbers built and painted into a 200x160
// image, the slowest against the 5 ms a run may spend on it.
void figuresDrawn()
{
    using namespace numerilo;
    // Each action id with its typed texts; the third reuses the 37-digit inputs of the costliest
    // exact runs.
    const std::pair<const char *, QStringList> runs[] = {
        {"SpryamougAct", {"3", "4"}},
        {"TriugVkruguAct", {"3", "4", "5", "3"}},
        {"TriugVokrugKrugaAct",
         {"1234567890123456789,012345678901234567", "2345678901234567890,123456789012345677",
          "3456789012345678901,234567890123456789", "1"}},
        {"KoltsoSAct", {"3", "1"}},
        {"KonusSrezSAct", {"5", "1", "4"}},
        {"UravnenAct", {"1", "-3", "2"}},
        {"SinCosTgCtgAct", {"Tg", "30"}},
    };
    // One 200×160 image is reused by every sample and is not cleared between them.
    QImage image(200, 160, QImage::Format_ARGB32_Premultiplied);
    const figure::Colours colours {Qt::black, Qt::blue, Qt::white};
    double slowest = 0;
    const char *slowestName = "";
    for (const auto &[id, typed] : runs) {
        // The catalogue entry is dereferenced as found, so each id in the table must name a
        // calculation in the catalogue.
        const Calculation &calculation = *catalogue::calculation(QString::fromLatin1(id));
        // A sample is the run plus the painting of its sketch's drawing over the whole image; each
        // run is sampled 51 times and its median kept.
        const double cost = medianMicroseconds(51, [&] {
            const RunRecord record = runCalculation(calculation, typed, u',');
            QPainter painter(&image);
            figure::paint(painter, *record.sketch->drawing(), QRectF(0, 0, 200, 160), colours);
        });
        // Keeps the id of the slowest run for the printout; the ratio compares that run with 5000
        // microseconds.
        if (cost > slowest) {
            slowest = cost;
            slowestName = id;
        }
    }
    std::printf("\nslowest run with its figure built and painted (%s): %8.0f us\n", slowestName,
                slowest);
    std::printf("ratio to 5 ms: %.3f\n", slowest / 5000);
}

// A program run to its end with the arguments given, standard input and
// output on files (or /dev/null), in a Russian locale and with no display:
// its wall time.
double runProcess(const char *program, const std::vector<std::string> &arguments,
                  const char *input = "/dev/null", const char *output = "/dev/null")
{
    // argv starts with the program path as argv[0] and ends in a null pointer; posix_spawn takes
    // non-const strings, hence the const_cast.
    std::vector<char *> argv {const_cast<char *>(program)};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    // The child's whole environment is these three variables, a Russian UTF-8 locale and a short
    // PATH, with no DISPLAY or WAYLAND_DISPLAY.
    std::vector<std::string> environment {"LC_ALL=ru_RU.UTF-8", "LANG=ru_RU.UTF-8",
                                          "PATH=/usr/bin:/bin"};
    std::vector<char *> envp;
    for (std::string &variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Standard input is opened read-only from input, and standard output is created or truncated
    // with mode 0644; standard error stays the bench's own.
    posix_spawn_file_actions_addopen(&files, 0, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The clock spans the spawn, the whole run and the wait, so both start-up and exit are in the
    // time.
    QElapsedTimer clock;
    clock.start();
    pid_t child = 0;
    if (posix_spawn(&child, program, &files, nullptr, argv.data(), envp.data()) != 0)
        qFatal("cannot start %s", program);
    int status = 0;
    waitpid(child, &status, 0);
    const double elapsed = clock.nsecsElapsed() / 1000.0;
    posix_spawn_file_actions_destroy(&files);
    return elapsed;
}

// The peak resident memory of a run, in KiB, as GNU time reports it: a
// process started from this one would count this one's memory as its own.
long peakKiB(const std::vector<std::string> &arguments)
{
    // GNU time writes the child's peak resident set (%M, in KiB) to a report file in the temporary
    // directory, which each call overwrites.
    const std::string report = QDir::temp().filePath(QStringLiteral("numerilo-peak")).toStdString();
    std::vector<std::string> timed {"-f", "%M", "-o", report, NUMERILO_CALC};
    timed.insert(timed.end(), arguments.begin(), arguments.end());
    runProcess("/usr/bin/time", timed);
    QFile file(QString::fromStdString(report));
    if (!file.open(QIODevice::ReadOnly))
        return -1; // no GNU time
    // The report's single number, trimmed of its newline; toLong gives 0 if the text is not a
    // number.
    return file.readAll().trimmed().toLong();
}

// numerilo-calc from start to exit on one run, against a bare program on the
// same Qt module and libraries that prints one line, in turns.
void commandLineStartUp()
{
    const std::vector<std::string> arguments {"SpryamougAct", "3", "4"};
    // Five unmeasured pairs warm both programs before timing.
    for (int warm = 0; warm < 5; ++warm) {
        runProcess(NUMERILO_CALC, arguments);
        runProcess(NUMERILO_CALC_FLOOR, {});
    }
    std::vector<double> calc, floor, ratios;
    // 101 pairs, each program once per pair; the printed ratio is the median of the per-pair
    // ratios, so a slow moment affects both sides of the same ratio.
    for (int i = 0; i < 101; ++i) {
        calc.push_back(runProcess(NUMERILO_CALC, arguments));
        floor.push_back(runProcess(NUMERILO_CALC_FLOOR, {}));
        ratios.push_back(calc.back() / floor.back());
    }
    std::printf("\nnumerilo-calc SpryamougAct 3 4, start to exit: %8.0f us\n", median(calc));
    std::printf("bare Qt Core program printing a line:         %8.0f us\n", median(floor));
    std::printf("ratio (median of pairs): %.3f, goal 1.5\n", median(ratios));
}

// A batch file of `count` exercises of school numbers (whole numbers up to
// 60 and numbers with one decimal), every calculation without a choice in
// turn.
std::string schoolBatch(qsizetype count)
{
    // A fixed seed, so the batch file has the same lines on every run.
    std::mt19937 random(7);
    std::vector<const numerilo::Calculation *> calculations;
    // Keeps only calculations none of whose inputs offers a list of items, so every input can take
    // a typed number.
    for (const numerilo::Calculation *calculation : numerilo::catalogue::actions()) {
        if (std::none_of(calculation->inputs.begin(), calculation->inputs.end(),
                         [](const auto &input) { return !input.items.isEmpty(); }))
            calculations.push_back(calculation);
    }
    const std::string path = QDir::temp().filePath(QStringLiteral("numerilo-batch-%1.txt")
                                                       .arg(count)).toStdString();
    std::FILE *file = std::fopen(path.c_str(), "w");
    // Lines cycle through the chosen calculations, which must not be empty. Each line is the
    // action name followed by one tab-separated number per input: 0 to 60, and half the time a
    // comma and one more digit, such as 17 or 42,3.
    for (qsizetype i = 0; i < count; ++i) {
        const numerilo::Calculation &calculation = *calculations[i % calculations.size()];
        std::string line = calculation.action;
        for (qsizetype input = 0; input < calculation.inputs.size(); ++input) {
            line += '\t';
            line += std::to_string(random() % 61);
            if (random() % 2)
                line += ',' + std::to_string(random() % 10);
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), file);
    }
    std::fclose(file);
    return path;
}

// A batch of 100 000 exercises as JSON with exact forms, in exercises a
// second; and the peak memory of it and of a batch ten times as long.
void batchThroughput()
{
    // One unmeasured run first, then five timed runs; each rate is 100 000 exercises over the
    // run's seconds, so 4 s gives 25000 per second.
    const std::string hundredThousand = schoolBatch(100'000);
    runProcess(NUMERILO_CALC, {"--json", "--batch", hundredThousand});
    std::vector<double> rates;
    for (int i = 0; i < 5; ++i) {
        const double microseconds = runProcess(NUMERILO_CALC, {"--json", "--batch", hundredThousand});
        rates.push_back(100'000 / (microseconds / 1e6));
    }
    // peakKiB runs the same batch once more under GNU time.
    std::printf("\nbatch of 100 000 exercises, JSON with exact forms: %8.0f exercises/s "
                "(goal 10000), peak %ld KiB\n",
                median(rates), peakKiB({"--json", "--batch", hundredThousand}));
    const std::string million = schoolBatch(1'000'000);
    std::printf("batch of 1 000 000 exercises: peak %ld KiB (goal under 65536)\n",
                peakKiB({"--json", "--batch", million}));
    std::remove(hundredThousand.c_str());
    std::remove(million.c_str());
}

// A notebook file of `count` exercises of school numbers, every calculation
// without a choice in turn.
QString schoolNotebook(qsizetype count)
{
    // A fixed seed 11. Unlike schoolBatch this takes every calculation, giving inputs with a list
    // of items their first item and the others a whole number from 1 to 60.
    std::mt19937 random(11);
    numerilo::Notebook notebook;
    const QList<const numerilo::Calculation *> &all = numerilo::catalogue::actions();
    for (qsizetype i = 0; i < count; ++i) {
        const numerilo::Calculation &calculation = *all[i % all.size()];
        QStringList typed;
        for (const numerilo::CalculationInput &input : calculation.inputs) {
            typed << (input.items.isEmpty() ? QString::number(1 + random() % 60)
                                            : QString::fromUtf8(input.items.front()));
        }
        // Each exercise is a real run through runCalculation, so the notebook holds run records.
        notebook.append(numerilo::runCalculation(calculation, typed, u','));
    }
    const QString path = QDir::temp().filePath(QStringLiteral("numerilo-notebook-%1.numerilo")
                                                   .arg(count));
    QString error;
    // The whole file is written at once, and a failed write ends the bench.
    if (!numerilo::writeWhole(path, numerilo::notebookBytes(notebook.file()), &error))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A run with a notebook of 10 000 exercises open against one with none, the
// two windows in turns, the "Решение" window open in both.
void notebookRunCosts()
{
    numerilo::setPauseReplacement([](int) { });
    numerilo::setMessageInterceptor([](numerilo::MessageKind, const QString &) { return true; });
    const QString kept = schoolNotebook(10'000);
    std::unique_ptr<TForm1> windows[2];
    std::vector<QAction *> actions[2];
    // Window 0 has no notebook and window 1 opens the 10 000-exercise one; otherwise both are
    // prepared alike: shown, the same trigger, bar painting off, every check box on, the same
    // inputs and the same two actions.
    for (int w = 0; w < 2; ++w) {
        windows[w] = std::make_unique<TForm1>();
        TForm1 &form = *windows[w];
        if (w == 1)
            form.openNotebook(kept);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("main window not exposed");
        form.N5->trigger();
        form.ProgressBar1->setUpdatesEnabled(false);
        for (QCheckBox *box : form.findChildren<QCheckBox *>())
            box->setChecked(true);
        for (const auto &[box, text] : {std::pair {"Edit24", "2,5"}, std::pair {"Edit4", "3"},
                                        std::pair {"Edit5", "4"}})
            form.findChild<QLineEdit *>(QString::fromLatin1(box))->setText(QString::fromLatin1(text));
        for (const char *action : {"CrugSAct", "SpryamougAct"})
            actions[w].push_back(form.findChild<QAction *>(QString::fromLatin1(action)));
    }
    // Lets the events queued by the setup run before timing starts.
    QCoreApplication::processEvents();
    int round = 0;
    // Each run a new exercise: the radius changes.
    const auto runsOn = [&](int w) {
        return [&, w] {
            // round is shared by both windows, so every sample gets a radius no earlier sample
            // used: 1 in window 0, then 2 in window 1, then 3 in window 0.
            windows[w]->findChild<QLineEdit *>(QStringLiteral("Edit24"))
                ->setText(QString::number(++round));
            for (QAction *action : actions[w])
                action->trigger();
            QCoreApplication::processEvents();
        };
    };
    // 101 rounds in turns; each sample is two runs, so the difference is halved for a per-run
    // figure.
    const auto [none, many] = medianMicrosecondsInTurns(101, runsOn(0), runsOn(1));
    std::printf("\ntwo runs, notebook of none: %8.1f us; of 10 000: %8.1f us; "
                "difference per run %+.1f us (goal within 1000)\n",
                none, many, (many - none) / 2);
    for (auto &window : windows)
        window->close();
    QFile::remove(kept);
    numerilo::setMessageInterceptor({});
    numerilo::setPauseReplacement({});
}

// The "Решение" window opened on a notebook of 10 000 exercises: until its
// first screen is painted, then the slowest of its scroll steps over the
// whole notebook.
void notebookFirstScreen()
{
    const QString kept = schoolNotebook(10'000);
    TForm1 form;
    form.openNotebook(kept);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("main window not exposed");
    // The clock starts before the trigger and is read after the view's window is exposed and its
    // viewport repainted.
    QElapsedTimer clock;
    clock.start();
    form.N5->trigger();
    QListView *view = form.findChild<QListView *>(QStringLiteral("NotebookView"));
    if (!QTest::qWaitForWindowExposed(view->window()))
        qFatal("solution window not exposed");
    view->viewport()->repaint();
    const double firstScreen = clock.nsecsElapsed() / 1e6;
    QScrollBar *bar = view->verticalScrollBar();
    std::vector<double> steps;
    // Goes from the bottom to the top in steps of a two-hundredth of the range, at least 1, so a
    // large range takes about 201 steps; the first step is at the maximum, so there is always at
    // least one sample.
    for (int value = bar->maximum(); value >= 0; value -= std::max(1, bar->maximum() / 200)) {
        // Each step sets the bar, repaints the viewport at once and handles pending events.
        steps.push_back(microseconds([&] {
            bar->setValue(value);
            view->viewport()->repaint();
            QCoreApplication::processEvents();
        }));
    }
    std::printf("\nfirst screen of a notebook of 10 000 exercises: %8.1f ms (goal under 1000)\n",
                firstScreen);
    std::printf("scroll steps over it: median %.1f ms, slowest %.1f ms\n",
                median(steps) / 1000, *std::max_element(steps.begin(), steps.end()) / 1000);
    form.close();
    QFile::remove(kept);
}

// The main window from its making to its first frame, with a kept notebook
// of 10 000 exercises and with none, in turns: the kept one is read after the
// first frame, on the writer's thread, so the frame should not wait for it.
// Then how long until the window holds the 10 000, and the longest the
// window's thread was busy meanwhile (what a user could feel as a stall).
void notebookStartUp()
{
    const QString kept = schoolNotebook(10'000);
    // Two homes in a temporary directory: empty holds nothing, and full gets
    // Numerilo/notebook.numerilo.
    QTemporaryDir homes;
    const QString empty = homes.filePath(QStringLiteral("empty"));
    const QString full = homes.filePath(QStringLiteral("full"));
    QDir().mkpath(full + QStringLiteral("/Numerilo"));
    const QString fullFile = full + QStringLiteral("/Numerilo/notebook.numerilo");
    std::vector<double> frameNone;
    std::vector<double> frameFull;
    std::vector<double> readTimes;
    std::vector<double> stalls;
    for (int round = 0; round < 15; ++round) {
        // Each round measures the empty home and then the full one, so the two alternate.
        for (const QString &home : {empty, full}) {
            // QFile::copy does not overwrite, so the old copy is removed first and a fresh copy
            // made every time.
            QFile::remove(fullFile);
            QFile::copy(kept, fullFile);
            // XDG_DATA_HOME is set before each window is made.
            qputenv("XDG_DATA_HOME", home.toUtf8());
            QElapsedTimer clock;
            clock.start();
            TForm1 form;
            form.show();
            if (!QTest::qWaitForWindowExposed(&form))
                qFatal("main window not exposed");
            QCoreApplication::processEvents();
            // Time in milliseconds from before construction to exposure plus one round of event
            // handling.
            const double shown = clock.nsecsElapsed() / 1e6;
            if (home == empty) {
                frameNone.push_back(shown);
                continue;
            }
            frameFull.push_back(shown);
            auto *notebook = form.findChild<numerilo::Notebook *>();
            double longest = 0;
            QElapsedTimer step;
            // Polls until the notebook holds all 10 000 exercises or 20 s have passed since
            // construction. Each poll handles events for up to 5 ms, the longest poll is kept as
            // the stall, and 1 ms of sleep separates polls.
            while (notebook->exercises().size() != 10'000 && clock.elapsed() < 20'000) {
                step.start();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                longest = std::max(longest, step.nsecsElapsed() / 1e6);
                QThread::msleep(1);
            }
            // The time from the first frame to the full notebook.
            readTimes.push_back(clock.nsecsElapsed() / 1e6 - shown);
            stalls.push_back(longest);
        }
    }
    std::printf("\nwindow to its first frame, kept notebook of none: %6.1f ms; of 10 000: %6.1f ms\n",
                median(frameNone), median(frameFull));
    std::printf("the 10 000 in the window %.1f ms after the first frame (median); "
                "longest the window was busy meanwhile: %.1f ms (median of rounds)\n",
                median(readTimes), median(stalls));
    QFile::remove(kept);
}

// The worked solutions of every calculation, each run on school numbers a
// few times over; their figures are held by `notebook`.
QList<QList<numerilo::SolutionLine>> schoolSolutions(numerilo::Notebook &notebook)
{
    // A notebook of four exercises per calculation, read back from its file, which is then
    // removed; the notebook passed in must outlive the returned lines.
    QFile file(schoolNotebook(numerilo::catalogue::actions().size() * 4));
    QString why;
    notebook.replace(*numerilo::readNotebook(file.fileName(), &why));
    file.remove();
    QList<QList<numerilo::SolutionLine>> solutions;
    for (const numerilo::NumberedExercise &exercise : numerilo::numbered(notebook))
        solutions << numerilo::exerciseLines(exercise);
    return solutions;
}

// Typesetting one formula line of a worked solution, at the size the
// "Решение" window sets it: the median and the slowest over the lines of
// every calculation's solution.
void typesetLines()
{
    numerilo::Notebook notebook;
    QList<numerilo::SolutionLine> lines;
    for (const QList<numerilo::SolutionLine> &solution : schoolSolutions(notebook)) {
        for (const numerilo::SolutionLine &line : solution) {
            if (line.kind == numerilo::SolutionLine::Formula)
                lines << line;
        }
    }
    std::vector<double> costs;
    for (const numerilo::SolutionLine &line : lines) {
        numerilo::typeset::setFormula(line.latex, 15); // its glyphs measured once
        // One sample per line: twenty settings at pixel size 15, divided by 20 for the cost of
        // one.
        costs.push_back(microseconds([&] {
                            for (int i = 0; i < 20; ++i)
                                numerilo::typeset::setFormula(line.latex, 15);
                        })
                        / 20);
    }
    std::printf("\ntypesetting a formula line, %lld lines: median %.1f us, slowest %.1f us "
                "(goal within 200)\n",
                qlonglong(lines.size()), median(costs), *std::max_element(costs.begin(), costs.end()));
}

// What the "Решение" window does for each exercise it shows, opening or
// scrolling: the exercise's document made at the view's width, laid out and
// painted. With its formula lines typeset, against the same lines as linear
// text, in turns, over exercises holding 1 000 solution steps.
void typesetExercises()
{
    numerilo::Notebook notebook;
    const QList<QList<numerilo::SolutionLine>> exercises = schoolSolutions(notebook);
    QList<QList<numerilo::SolutionLine>> shown;
    int steps = 0;
    // Adds whole exercises, cycling through the solutions, until their Name lines reach 1000, so
    // the last exercise can take the total past 1000.
    for (qsizetype i = 0; steps < 1000; ++i) {
        shown << exercises[i % exercises.size()];
        steps += int(std::count_if(shown.back().begin(), shown.back().end(),
                                   [](const numerilo::SolutionLine &line) {
                                       return line.kind == numerilo::SolutionLine::Name;
                                   }));
    }
    // The same exercises with every formula line turned into a text line, for the comparison.
    QList<QList<numerilo::SolutionLine>> linear = shown;
    for (QList<numerilo::SolutionLine> &lines : linear) {
        for (numerilo::SolutionLine &line : lines) {
            if (line.kind == numerilo::SolutionLine::Formula)
                line.kind = numerilo::SolutionLine::Text;
        }
    }
    const numerilo::SolutionLook look {Qt::black, false, {Qt::black, QColor(0, 0, 255), Qt::white}, 1.0};
    // One 560×2000 canvas is painted by every document; documents are made 540 wide with a 2-pixel
    // margin.
    QImage canvas(560, 2000, QImage::Format_ARGB32_Premultiplied);
    const auto showAll = [&](const QList<QList<numerilo::SolutionLine>> &all, bool painted) {
        return [&all, &look, &canvas, painted] {
            for (const QList<numerilo::SolutionLine> &lines : all) {
                QTextDocument document;
                document.setDocumentMargin(2);
                numerilo::fillDocument(&document, lines, look, 540);
                // size() forces the layout, so making and laying out are timed even when nothing
                // is painted.
                document.size();
                if (painted) {
                    QPainter painter(&canvas);
                    document.drawContents(&painter);
                }
            }
        };
    };
    // Seven rounds in turns for each pair; the first pair includes painting and the second stops
    // after layout.
    const auto [typeset, text] = medianMicrosecondsInTurns(7, showAll(shown, true), showAll(linear, true));
    const auto [typesetMade, textMade]
        = medianMicrosecondsInTurns(7, showAll(shown, false), showAll(linear, false));
    std::printf("\n%lld exercises of %d steps made, laid out and painted: typeset %.1f ms, "
                "as linear text %.1f ms; ratio %.3f (goal within 1.10)\n"
                "of which made and laid out: typeset %.1f ms, as linear text %.1f ms\n",
                qlonglong(shown.size()), steps, typeset / 1000, text / 1000, typeset / text,
                typesetMade / 1000, textMade / 1000);
}

// A PDF of 1 000 exercises.
void notebookPdf()
{
    const QString kept = schoolNotebook(1'000);
    QString why;
    const std::optional<numerilo::NotebookFile> file = numerilo::readNotebook(kept, &why);
    numerilo::Notebook notebook;
    notebook.replace(*file);
    const QString pdf = QDir::temp().filePath(QStringLiteral("numerilo-notebook.pdf"));
    QString error;
    qsizetype told = 0;
    // The progress callback counts each step and returns true through the comma operator; the step
    // count and the PDF's size in KiB are printed.
    const double seconds = microseconds([&] {
        numerilo::saveExercisesPdf(numerilo::numbered(notebook), QStringLiteral("Тетрадь"), pdf,
                                   [&told](qsizetype) { return ++told, true; }, &error);
    }) / 1e6;
    std::printf("\nPDF of 1 000 exercises: %.1f s (goal within 20), %lld progress steps, %lld KiB\n",
                seconds, qlonglong(told), qlonglong(QFileInfo(pdf).size() / 1024));
    QFile::remove(pdf);
    QFile::remove(kept);
}

} // namespace

// Every measurement, or those named on the command line ("runs figures").
int main(int argc, char *argv[])
{
    // QApplication comes first, before anything builds a widget, and setUpApplication runs next.
    QApplication app(argc, argv);
    numerilo::setUpApplication();
    const std::pair<const char *, void (*)()> measurements[] = {
        {"window", firstShowOfTheMainWindow},
        {"pages", firstViewOfThePages},
        {"reading", readingAndFormatting},
        {"formulas", formulaCosts},
        {"exact", exactFormCosts},
        {"longest", longestTextsReadExactly},
        {"roman", romanNumeralsShown},
        {"runs", runCosts},
        {"figures", figuresDrawn},
        {"calc", commandLineStartUp},
        {"batch", batchThroughput},
        {"notebook-runs", notebookRunCosts},
        {"notebook-view", notebookFirstScreen},
        {"notebook-pdf", notebookPdf},
        {"notebook-start", notebookStartUp},
        {"typeset-lines", typesetLines},
        {"typeset-exercises", typesetExercises},
    };
    const QStringList chosen = app.arguments().mid(1);
    // Measurements run in the table's order whatever the order on the command line: "figures runs"
    // runs runCosts and then figuresDrawn. With no arguments every one runs, and names not in the
    // table are ignored.
    for (const auto &[name, measure] : measurements) {
        if (chosen.isEmpty() || chosen.contains(QLatin1String(name)))
            measure();
    }
    return 0;
}
