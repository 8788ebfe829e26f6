// The typesetter as a textbook sets formulas: fractions built up, roots
// under a drawn bar, powers raised and smaller, numbers and typed text whole,
// parentheses that grow; markup it does not know refused, never guessed.

#include "calc/solutiontext.h"
#include "typeset/typesetter.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using numerilo::typeset::Box;
using numerilo::typeset::GlyphRun;
using numerilo::typeset::MarkupError;
using numerilo::typeset::setFormula;

namespace {

constexpr int kSize = 40;

const GlyphRun *runOf(const Box &box, const QString &text)
{
    const auto found = std::find_if(box.glyphs.begin(), box.glyphs.end(),
                                    [&text](const GlyphRun &run) { return run.text == text; });
    return found == box.glyphs.end() ? nullptr : &*found;
}

QStringList textsOf(const Box &box)
{
    QStringList texts;
    for (const GlyphRun &run : box.glyphs)
        texts << run.text;
    return texts;
}

// A run's ink where it stands in the box.
QRectF inkOf(const GlyphRun &run)
{
    QPainterPath outline;
    outline.addText(run.origin, run.font, run.text);
    return outline.boundingRect();
}

// The widest shape: a fraction's rule, a root's bar.
QRectF widestShape(const Box &box)
{
    QRectF widest;
    for (const QPainterPath &shape : box.shapes) {
        if (shape.boundingRect().width() > widest.width())
            widest = shape.boundingRect();
    }
    return widest;
}

} // namespace

class TypesetterTest : public QObject
{
    Q_OBJECT
private slots:
    void fractionIsBuiltUp();
    void rootHasABarOverItsRadicand();
    void powerIsRaisedAndSmaller();
    void numbersAreOneRunOfText_data();
    void numbersAreOneRunOfText();
    void typedTextStaysText();
    void parenthesesGrowToAFraction();
    void degreeSignStandsBesideItsNumber();
    void markupItDoesNotKnowIsRefused_data();
    void markupItDoesNotKnowIsRefused();
};

void TypesetterTest::fractionIsBuiltUp()
{
    const Box box = setFormula(QStringLiteral(R"(S = \frac{3 \cdot 4}{2})"), kSize);
    const QRectF rule = widestShape(box);
    QVERIFY(rule.height() < kSize / 10.0);
    const GlyphRun *three = runOf(box, QStringLiteral("3"));
    const GlyphRun *four = runOf(box, QStringLiteral("4"));
    const GlyphRun *two = runOf(box, QStringLiteral("2"));
    QVERIFY(three && four && two);
    // The numerator over the rule, the denominator under it, both centred.
    QVERIFY(inkOf(*three).bottom() < rule.top());
    QVERIFY(inkOf(*two).top() > rule.bottom());
    const QRectF numerator = inkOf(*three).united(inkOf(*four));
    QVERIFY(std::abs(numerator.center().x() - rule.center().x()) < 1.5);
    QVERIFY(std::abs(inkOf(*two).center().x() - rule.center().x()) < 1.5);
    // S stands on the baseline, the rule at the height of the minus sign.
    QCOMPARE(runOf(box, QStringLiteral("S"))->origin.y(), 0.0);
    QVERIFY(rule.center().y() < -kSize * 0.15 && rule.center().y() > -kSize * 0.4);
}

void TypesetterTest::rootHasABarOverItsRadicand()
{
    const Box box = setFormula(QStringLiteral(R"(\sqrt{a^2 + b^2})"), kSize);
    const QRectF bar = widestShape(box);
    QRectF radicand;
    for (const GlyphRun &run : box.glyphs)
        radicand = radicand.united(inkOf(run));
    QVERIFY(bar.left() <= radicand.left());
    QVERIFY(bar.right() >= radicand.right());
    QVERIFY(bar.bottom() <= radicand.top());
    // The sign itself: strokes left of the radicand reaching below its top.
    QVERIFY(std::any_of(box.shapes.begin(), box.shapes.end(), [&](const QPainterPath &shape) {
        return shape.boundingRect().right() <= radicand.left() + 1
            && shape.boundingRect().bottom() > radicand.center().y();
    }));
}

void TypesetterTest::powerIsRaisedAndSmaller()
{
    const Box box = setFormula(QStringLiteral(R"(2{,}5^2)"), kSize);
    QCOMPARE(textsOf(box), (QStringList {QStringLiteral("2,5"), QStringLiteral("2")}));
    const GlyphRun &base = box.glyphs[0];
    const GlyphRun &exponent = box.glyphs[1];
    QCOMPARE(base.font.pixelSize(), kSize);
    QCOMPARE(exponent.font.pixelSize(), 28); // 70 %
    QCOMPARE(base.origin.y(), 0.0);
    // Raised about a third of the size, after the base.
    QVERIFY(-exponent.origin.y() > kSize * 0.3 && -exponent.origin.y() < kSize * 0.5);
    QVERIFY(exponent.origin.x() >= inkOf(base).right());
}

void TypesetterTest::numbersAreOneRunOfText_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QStringList>("runs");
    QTest::newRow("decimal comma") << "19{,}6349540849362" << QStringList {"19,6349540849362"};
    QTest::newRow("full stop") << "0{.}8660" << QStringList {"0.8660"};
    QTest::newRow("whole") << "1984" << QStringList {"1984"};
    QTest::newRow("exponent") << R"(1{,}5\mathrm{E}{-3})"
                              << QStringList {"1,5", "E", "\u2212", "3"};
    QTest::newRow("comma between numbers stays a comma")
        << R"(a = 1,\quad b = 2)" << QStringList {"a", "=", "1", ",", "b", "=", "2"};
    QTest::newRow("signed, in parentheses") << "(-5)^2" << QStringList {"(", "\u2212", "5", ")", "2"};
}

void TypesetterTest::numbersAreOneRunOfText()
{
    QFETCH(QString, markup);
    QFETCH(QStringList, runs);
    QCOMPARE(textsOf(setFormula(markup, kSize)), runs);
}

// Whatever a box held enters a formula as its characters: escaped for LaTeX
// and read back, each is one run of upright text, nothing in it read as
// markup, and its advance that of the text itself.
void TypesetterTest::typedTextStaysText()
{
    const QString alphabet = QStringLiteral(
        "abcXYZ019 ,.;:!?\\{}[]()$&#_%^~<>=+-*/|'\"`@абвЖЯё€°²√π\u00a0\u2212\U0001F600");
    auto *random = QRandomGenerator::global();
    QStringList typed = {QStringLiteral("<b>&"), QStringLiteral("\\frac{1}{2}"),
                         QStringLiteral("}{"), QStringLiteral("^_^"), QStringLiteral("\\")};
    for (int i = 0; i < 300; ++i) {
        QString text;
        const int length = 1 + int(random->bounded(12));
        for (int j = 0; j < length; ++j)
            text += alphabet.at(int(random->bounded(alphabet.size())));
        typed << text;
    }
    for (const QString &text : typed) {
        const QString escaped = numerilo::latexText(text);
        const Box box = setFormula(QStringLiteral("a = \\text{%1}").arg(escaped), kSize);
        QCOMPARE(box.glyphs.size(), std::size_t(3));
        const GlyphRun &run = box.glyphs[2];
        QVERIFY2(box.shapes.empty(), qPrintable(text));
        QCOMPARE(numerilo::latexText(run.text), escaped);
        QVERIFY(!run.font.italic());
        const qreal advance = QFontMetricsF(run.font).horizontalAdvance(run.text);
        QVERIFY2(std::abs(box.advance - run.origin.x() - std::max(advance, inkOf(run).right() - run.origin.x())) < 0.01,
                 qPrintable(text));
    }
}

void TypesetterTest::parenthesesGrowToAFraction()
{
    // Around a line of text, a power in it too: the glyphs.
    const Box plain = setFormula(QStringLiteral(R"(\pi(R^2 - r^2))"), kSize);
    QVERIFY(runOf(plain, QStringLiteral("(")) && runOf(plain, QStringLiteral(")")));
    QVERIFY(plain.shapes.empty());
    // Around a fraction: drawn bows reaching past it above and below.
    const Box grown = setFormula(QStringLiteral(R"(2 \cdot (\frac{1}{2} + 1))"), kSize);
    QVERIFY(!runOf(grown, QStringLiteral("(")) && !runOf(grown, QStringLiteral(")")));
    const QRectF numerator = inkOf(grown.glyphs[2]); // the fraction's 1
    int bows = 0;
    for (const QPainterPath &shape : grown.shapes) {
        const QRectF bounds = shape.boundingRect();
        if (bounds.top() < numerator.top() && bounds.height() > kSize)
            ++bows;
    }
    QCOMPARE(bows, 2);
}

void TypesetterTest::degreeSignStandsBesideItsNumber()
{
    const Box box = setFormula(QStringLiteral(R"(\sin 60^\circ)"), kSize);
    QCOMPARE(textsOf(box), (QStringList {"sin", "60", "\u00b0"}));
    QCOMPARE(box.glyphs[2].origin.y(), 0.0);
    QCOMPARE(box.glyphs[2].font.pixelSize(), kSize);
}

void TypesetterTest::markupItDoesNotKnowIsRefused_data()
{
    QTest::addColumn<QString>("markup");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "  ";
    QTest::newRow("unknown command") << R"(\unknown{x})";
    QTest::newRow("fraction without denominator") << R"(\frac{1})";
    QTest::newRow("open brace") << "{x";
    QTest::newRow("closing brace") << "x}";
    QTest::newRow("closing parenthesis alone") << "x)";
    QTest::newRow("power of nothing") << "x^";
    QTest::newRow("two powers") << "x^2^3";
    QTest::newRow("text without braces") << R"(\text x)";
    QTest::newRow("brace in text") << R"(\text{a{b})";
    QTest::newRow("unknown escape in text") << R"(\text{\frac})";
    QTest::newRow("a sign of its own") << "x @ y";
}

void TypesetterTest::markupItDoesNotKnowIsRefused()
{
    QFETCH(QString, markup);
    QVERIFY_THROWS_EXCEPTION(MarkupError, setFormula(markup, kSize));
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TypesetterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_typesetter.moc"
