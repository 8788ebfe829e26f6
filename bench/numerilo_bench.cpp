// Start-up, number-handling and Roman numeral costs, each next to a reference
// measured in the same run, printed as ratios. Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bench/numerilo_bench

#include "window/mainunit.h"
#include "core/numberreading.h"
#include "core/resultformatting.h"
#include "formulas/roman.h"
#include "pages/romannumeralspage.h"
#include "window/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

namespace {

template<typename Function> double medianMicroseconds(int rounds, Function &&function)
{
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        function();
        samples.push_back(clock.nsecsElapsed() / 1000.0);
    }
    std::nth_element(samples.begin(), samples.begin() + rounds / 2, samples.end());
    return samples[rounds / 2];
}

void firstShowOfTheMainWindow()
{
    const auto showMainWindow = [] {
        TForm1 form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("main window not exposed");
    };
    // The reference: a bare window of the same size with one tab page.
    const auto showBareWindow = [] {
        QMainWindow window;
        auto *pages = new QTabWidget;
        pages->addTab(new QWidget, QStringLiteral("Page"));
        window.setCentralWidget(pages);
        window.resize(688, 434);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("bare window not exposed");
    };
    showMainWindow(); // warm caches (fonts, styles) for both
    const double mainWindow = medianMicroseconds(21, showMainWindow);
    const double bareWindow = medianMicroseconds(21, showBareWindow);
    std::printf("main window, construct and first show: %8.0f us\n", mainWindow);
    std::printf("bare window, construct and first show: %8.0f us\n", bareWindow);
    std::printf("ratio: %.2f\n\n", mainWindow / bareWindow);
}

void readingAndFormatting()
{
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
        std::replace(plain.begin(), plain.end(), ',', '.');
        referenceTexts.push_back(plain);
    }

    constexpr int kRepeats = 20000;
    std::size_t sink = 0;
    const double numerilo = medianMicroseconds(9, [&] {
        for (int r = 0; r < kRepeats; ++r) {
            for (const QString &text : texts)
                sink += numerilo::formatResult(numerilo::readInput(text, u','), u',').size();
        }
    });
    const double reference = medianMicroseconds(9, [&] {
        char buffer[64];
        for (int r = 0; r < kRepeats; ++r) {
            for (const std::string &text : referenceTexts) {
                double value = 0;
                std::from_chars(text.data(), text.data() + text.size(), value);
                sink += std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, 15)
                            .ptr
                    - buffer;
            }
        }
    });
    const double count = double(kRepeats) * texts.size();
    std::printf("reading + formatting:        %8.1f ns per number\n", numerilo * 1000 / count);
    std::printf("from_chars + to_chars:       %8.1f ns per number\n", reference * 1000 / count);
    std::printf("ratio: %.2f   (checksum %zu)\n", numerilo / reference, sink);
}

// The Roman page refuses numbers whose numerals would not stay quick to show
// and edit. Its largest accepted number, converted, shown and scrolled to the
// end, against the same for the largest 32-bit number in a box without limit.
void romanNumeralsShown()
{
    TForm1 form;
    form.PageControl1->setCurrentWidget(form.TabSheet8);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("main window not exposed");
    RomanNumeralsPage *page = form.romanNumeralsPage;
    page->Edit17->setText(QStringLiteral("30000000"));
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

    QLineEdit unlimited;
    unlimited.setMaxLength(std::numeric_limits<int>::max());
    unlimited.resize(page->Edit18->size());
    unlimited.show();
    if (!QTest::qWaitForWindowExposed(&unlimited))
        qFatal("box not exposed");
    const double largest32Bit = medianMicroseconds(3, [&] {
        showAndScroll(&unlimited, [] {
            return numerilo::ArabToRoman(std::numeric_limits<std::int32_t>::max());
        });
    });
    std::printf("\nRoman numeral of 30000000 (30000 chars), shown:    %10.0f us\n",
                largestAccepted);
    std::printf("Roman numeral of 2147483647 (2147490 chars), shown: %10.0f us\n", largest32Bit);
    std::printf("ratio: %.4f\n", largestAccepted / largest32Bit);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    firstShowOfTheMainWindow();
    readingAndFormatting();
    romanNumeralsShown();
    return 0;
}
