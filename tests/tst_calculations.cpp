// Every calculation of the catalogue run on texts as typed, without a window:
// how it ends, the error or refusal it reports, and each result control it
// writes, with its text as shown and its exact form. A control the run does
// not write keeps what it showed before, so a run that fails writes nothing
// after its failure. What only a window shows (arming, Enter, focus, the
// sizes of labels, the message boxes) stays in the page suites.

#include "errortexts.h"

#include "calc/calculation.h"
#include "calc/catalogue.h"
#include "exact/exact.h"

#include <QSet>
#include <QTest>

using namespace numerilo;
using End = RunRecord::End;

// Registers RunRecord::End with Qt's meta-type system so it can serve as a QTest data column, then
// checks every catalogue calculation against a table of expected runs. One helper per subject
// fills a shared QList<Row> through Rows, which prefixes each case with its subject and stamps the
// calculation id, and table() joins them in a fixed order. runsOnTypedTexts_data flattens each
// row's expected controls to one line apiece. runsOnTypedTexts runs the calculation and flattens
// the RunRecord's written results the same way, so the two lists compare as plain text. The other
// slots check the catalogue itself: page order, matching action and page lists, lookup by id, one
// page per calculation, and that the table reaches every calculation.
Q_DECLARE_METATYPE(numerilo::RunRecord::End)

namespace {

using reported::kDivision;
using reported::kEmptyText;
using reported::kInvalid;
using reported::kOverflow;
using reported::notANumber;
using reported::notAnInteger;

// Refusal message the roman rows expect for an empty input; it is compared as is with
// RunRecord::message.
const QString kNotTyped = QStringLiteral("Не введено значение");
// Refusal the roman rows expect for 30000001 and 2147483647, both above the largest accepted value
// 30000000.
const QString kTooLarge = QStringLiteral(
    "Слишком большое число: римскими цифрами записываются числа не больше 30000000");
// Not an error: the trigonometry run writes this text into Edit16 as its result when no function
// is chosen and the angle is empty, and the run ends Done.
const QString kNoAngle = QStringLiteral("Введите число в верхнее окно!");

// A result control as a run leaves it: its text as shown, and its exact form
// (none where the result has none).
struct Shown
{
    // Object name of the control, matched against the control name declared for the calculation's
    // result at the same position.
    QString control;
    // The text exactly as the run writes it, with the decimal separator the row chose; an empty
    // text means the run cleared the control.
    QString text;
    // Defaults to empty so a row can give just two fields; line() then leaves out the " | " part.
    QString exact = {};
};

// One line per control, "Label147: S = 3,14159265358979 | π", so that a
// failure shows the whole of what differs.
QString line(const QString &control, const QString &text, const QString &exact)
{
    // An empty exact adds nothing, so Shown{"Edit21", "0"} becomes "Edit21: 0" and the record side
    // must give an empty exact text too for the lines to match.
    return control + QStringLiteral(": ") + text
        + (exact.isEmpty() ? QString() : QStringLiteral(" | ") + exact);
}

// Keeps the order the row lists its controls in, which must be the calculation's order of results
// because QCOMPARE matches the lists element by element.
QStringList lines(const QList<Shown> &shown)
{
    QStringList written;
    for (const Shown &result : shown)
        written << line(result.control, result.text, result.exact);
    return written;
}

// The controls the run wrote, in the calculation's order of results.
QStringList writtenBy(const RunRecord &record)
{
    QStringList written;
    // Walks by index because the control's name is declared in the calculation at the same index,
    // not held in the result.
    for (qsizetype i = 0; i < record.results.size(); ++i) {
        const RunRecord::Result &result = record.results[i];
        // Only written results are listed, so a control the run left alone is absent rather than
        // shown with old text; a result written as empty text still appears, as "Label20: ".
        if (result.written) {
            written << line(QString::fromLatin1(record.calculation->results[i].control),
                            result.text, exact::text(result.exact));
        }
    }
    return written;
}

// Turns the end into a word so that a failed QCOMPARE prints "done" or "failed" rather than a raw
// enum value; "?" covers any value outside the three cases.
QString endName(End end)
{
    switch (end) {
    case End::Done:
        return QStringLiteral("done");
    case End::Failed:
        return QStringLiteral("failed");
    case End::Refused:
        return QStringLiteral("refused");
    }
    return QStringLiteral("?");
}

// One expected run of one calculation, built only through Rows.
struct Row
{
    QString name;
    QString id;
    // The count must equal the calculation's declared inputs; runsOnTypedTexts checks this before
    // running.
    QStringList typed; // one text per input, in the calculation's order
    // Passed to runCalculation; the rows show it changing only computed numbers ("1.5" for u'.'),
    // while typed texts are echoed as typed.
    QChar separator;
    End end;
    // Empty on every Done row, since Rows::done passes none.
    QString message;
    // Empty on every refused row, since a refusal writes no control.
    QList<Shown> shown;
};

// The rows of one calculation, each named "<subject>: <case>".
class Rows
{
public:
    // Keeps a reference to the table, so a Rows must not outlive it; each helper builds its Rows
    // on the list that table() passes in.
    Rows(QList<Row> &table, const char *id, const char *subject)
        : m_table(table), m_id(QString::fromLatin1(id)), m_subject(QString::fromUtf8(subject))
    {
    }

    // The separator defaults to a comma, the form most rows type.
    void done(const char *name, const QStringList &typed, const QList<Shown> &shown,
              QChar separator = u',') const
    {
        add(name, typed, separator, End::Done, {}, shown);
    }
    // An empty shown means the failure comes before any control is written; rows that fail after a
    // partial result list what was left written.
    void failed(const char *name, const QStringList &typed, const QString &message,
                const QList<Shown> &shown = {}, QChar separator = u',') const
    {
        add(name, typed, separator, End::Failed, message, shown);
    }
    // Always a comma and no controls: a refusal is checked only by its message and by writing
    // nothing.
    void refused(const char *name, const QStringList &typed, const QString &message) const
    {
        add(name, typed, u',', End::Refused, message, {});
    }

private:
    void add(const char *name, const QStringList &typed, QChar separator, End end,
             const QString &message, const QList<Shown> &shown) const
    {
        // Produces names such as "power: 0^0"; the subject prefix keeps cases like "typical" apart
        // across calculations.
        m_table << Row {m_subject + QStringLiteral(": ") + QString::fromUtf8(name),
                        m_id, typed, separator, end, message, shown};
    }

    QList<Row> &m_table;
    QString m_id;
    QString m_subject;
};

// Inputs a, b, c. The formula text echoes the typed strings, so a typed -3 appears as "--3" after
// the literal minus of -b, and the divisor 2a is printed as 2*a.
void quadraticEquationRows(QList<Row> &table)
{
    const Rows equation(table, "UravnenAct", "equation");
    // D = 9 + 8 = 17, and x1 = (3 + √17)/4 ≈ (3 + 4,1231)/4 ≈ 1,7808.
    equation.done("typical", {"2", "-3", "-1"},
                  {{"Label5", "D=-3*-3-4*2*-1=17", "17"},
                   {"Label20", "x1=(--3+4,12310562561766)/2*2=1,78077640640442", "(3 + √17)/4"},
                   {"Label21", "x2=(--3-4,12310562561766)/2*2=-0,280776406404415", "(3 − √17)/4"}});
    equation.done("two roots, negative b after the literal minus", {"1", "-3", "2"},
                  {{"Label5", "D=-3*-3-4*1*2=1", "1"},
                   {"Label20", "x1=(--3+1)/2*1=2", "2"},
                   {"Label21", "x2=(--3-1)/2*1=1", "1"}});
    equation.done("double root", {"1", "2", "1"},
                  {{"Label5", "D=2*2-4*1*1=0", "0"},
                   {"Label20", "x1=(-2+0)/2*1=-1", "−1"},
                   {"Label21", "x2=(-2-0)/2*1=-1", "−1"}});
    // The printed 2*2 is the single divisor 2a = 4: x1 = (0 + 8)/4 = 2, not ((0 + 8)/2)·2 = 8 as
    // the text might read left to right.
    equation.done("divisor is the product 2a", {"2", "0", "-8"},
                  {{"Label5", "D=0*0-4*2*-8=64", "64"},
                   {"Label20", "x1=(-0+8)/2*2=2", "2"},
                   {"Label21", "x2=(-0-8)/2*2=-2", "−2"}});
    // D = 6,25 − 6 = 0,25 and √D = 0,5, so x1 = (2,5 + 0,5)/2 = 1,5; inputs keep their trailing
    // zeros while results are formatted afresh.
    equation.done("inputs as typed, results as computed", {"1", "-2,50", "1,50"},
                  {{"Label5", "D=-2,50*-2,50-4*1*1,50=0,25", "1/4"},
                   {"Label20", "x1=(--2,50+0,5)/2*1=1,5", "3/2"},
                   {"Label21", "x2=(--2,50-0,5)/2*1=1", "1"}});
    // With u'.' the typed full stops are echoed and the computed values take full stops as well.
    equation.done("inputs as typed, with full stops", {"1", "-2.50", "1.50"},
                  {{"Label5", "D=-2.50*-2.50-4*1*1.50=0.25", "1/4"},
                   {"Label20", "x1=(--2.50+0.5)/2*1=1.5", "3/2"},
                   {"Label21", "x2=(--2.50-0.5)/2*1=1", "1"}},
                  u'.');
    // The root of 18 rounded to double would show ...928 in the 15th digit.
    equation.done("root shown from extended precision", {"1", "0", "-4,5"},
                  {{"Label5", "D=0*0-4*1*-4,5=18", "18"},
                   {"Label20", "x1=(-0+4,24264068711929)/2*1=2,12132034355964", "3√2/2"},
                   {"Label21", "x2=(-0-4,24264068711929)/2*1=-2,12132034355964", "−3√2/2"}});
    // With a = −1 the divisor 2a is −2, so the "+" root is the smaller one: x1 = 4/−2 = −2.
    equation.done("negative a", {"-1", "0", "4"},
                  {{"Label5", "D=0*0-4*-1*4=16", "16"},
                   {"Label20", "x1=(-0+4)/2*-1=-2", "−2"},
                   {"Label21", "x2=(-0-4)/2*-1=2", "2"}});
    // The true small root is -1,000000000001E-8, where -b + sqrt D would
    // cancel from the 5th digit on.
    equation.done("the small root with every digit", {"1", "10000", "0,0001"},
                  {{"Label5", "D=10000*10000-4*1*0,0001=99999999,9996", "249999999999/2500"},
                   {"Label20", "x1=(-10000+9999,99999998)/2*1=-1,000000000001E-8",
                    "(127√15500031 − 500000)/100"},
                   {"Label21", "x2=(-10000-9999,99999998)/2*1=-9999,99999999",
                    "−(500000 + 127√15500031)/100"}});
    // Roots of an equation before would pass for roots of this one.
    equation.done("negative D empties the root lines", {"1", "1", "1"},
                  {{"Label5", "D = -3       Меньше ноля", "−3"},
                   {"Label20", ""},
                   {"Label21", ""}});
    // D = 1 − 4·2·1,5 = −11, shown in the negative form with its exact value.
    equation.done("negative D of fractions", {"2", "1", "1,5"},
                  {{"Label5", "D = -11       Меньше ноля", "−11"},
                   {"Label20", ""},
                   {"Label21", ""}});
    // A failure after D leaves D and empties the root lines; one before it
    // writes nothing.
    equation.failed("a = 0, numerator zero", {"0", "0", "5"}, kInvalid,
                    {{"Label5", "D=0*0-4*0*5=0", "0"}, {"Label20", ""}, {"Label21", ""}});
    // b = 2 gives D = 4 and √D = 2, so x1's numerator −2 + 2 is again 0 over 0.
    equation.failed("a = 0, positive whole b", {"0", "2", "1"}, kInvalid,
                    {{"Label5", "D=2*2-4*0*1=4", "4"}, {"Label20", ""}, {"Label21", ""}});
    // b = −2 gives the numerator 2 + 2 = 4 over 0, reported as a division by zero.
    equation.failed("a = 0", {"0", "-2", "1"}, kDivision,
                    {{"Label5", "D=-2*-2-4*0*1=4", "4"}, {"Label20", ""}, {"Label21", ""}});
    // The empty a is reported before the unreadable b, so inputs are checked in order and the
    // first failure wins.
    equation.failed("empty a named first", {"", "x", ""}, kEmptyText);
    // The unreadable b is reported although c is empty, again in input order.
    equation.failed("bad b before empty c", {"1", "1,2,3", ""}, notANumber("1,2,3"));
    // b·b = 1e400 is past a double, so the run fails before D is written.
    equation.failed("discriminant beyond double", {"1", "1e200", "1"}, kOverflow);
    // 1e-300 is past the bounds of an exact number, so D has no exact form.
    equation.failed("root beyond double", {"1e-300", "-1e10", "0"}, kOverflow,
                    {{"Label5", "D=-1e10*-1e10-4*1e-300*0=1E20"},
                     {"Label20", ""},
                     {"Label21", ""}});
}

// Inputs are the base and then the exponent; Edit21 takes the value and its exact form where one
// exists.
void powerRows(QList<Row> &table)
{
    const Rows power(table, "StepenAct", "power");
    power.done("typical", {"2", "10"}, {{"Edit21", "1024", "1024"}});
    power.done("2^-1", {"2", "-1"}, {{"Edit21", "0,5", "1/2"}});
    power.done("-2^3", {"-2", "3"}, {{"Edit21", "-8", "−8"}});
    power.done("-2^2", {"-2", "2"}, {{"Edit21", "4", "4"}});
    power.done("0^0", {"0", "0"}, {{"Edit21", "1", "1"}});
    power.done("5^0", {"5", "0"}, {{"Edit21", "1", "1"}});
    power.done("0^5", {"0", "5"}, {{"Edit21", "0", "0"}});
    // 10^−400 underflows to 0, and with no exact form only the text is compared.
    power.done("10^-400, too small to show", {"10", "-400"}, {{"Edit21", "0"}});
    power.done("1^123,5", {"1", "123,5"}, {{"Edit21", "1", "1"}});
    power.done("1^-7", {"1", "-7"}, {{"Edit21", "1", "1"}});
    power.done("2^0,5", {"2", "0,5"}, {{"Edit21", "1,4142135623731", "√2"}});
    power.done("2^0.5 with full stops", {"2", "0.5"}, {{"Edit21", "1.4142135623731", "√2"}},
               u'.');
    power.done("1,5^2", {"1,5", "2"}, {{"Edit21", "2,25", "9/4"}});
    // The text switches to E notation at 1E20, while the exact form keeps all 21 digits.
    power.done("10^20", {"10", "20"}, {{"Edit21", "1E20", "100000000000000000000"}});
    // Squaring in extended precision would show 7,22590235279479E86.
    power.done("every digit of a long product", {"1,0000001", "2000000000"},
               {{"Edit21", "7,22590235254749E86"}});
    // Zero to a negative power is a division by zero, whether the exponent is whole or fractional.
    power.failed("0^-1", {"0", "-1"}, kDivision);
    power.failed("0^-0,5", {"0", "-0,5"}, kDivision);
    // A negative base with a fractional exponent is invalid, not a division.
    power.failed("-8^0,5", {"-8", "0,5"}, kInvalid);
    power.failed("10^309", {"10", "309"}, kOverflow);
    // The power with 20000 underflows, but 2^20000 is what overflows.
    power.failed("0,5^-20000", {"0,5", "-20000"}, kOverflow);
    // With both inputs empty the base's failure is reported first.
    power.failed("A read before n", {"", ""}, kEmptyText);
    power.failed("empty n", {"2", ""}, kEmptyText);
}

// One input; the only result control is Edit18, and a numeral has no exact form.
void romanNumeralRows(QList<Row> &table)
{
    const Rows roman(table, "ArabVRimAct", "roman");
    // Builds the single expected control for a numeral, with no exact part.
    const auto numeral = [](const QString &text) { return QList<Shown> {{"Edit18", text}}; };
    roman.done("typical", {"1984"}, numeral("MCMLXXXIV"));
    roman.done("1", {"1"}, numeral("I"));
    roman.done("4", {"4"}, numeral("IV"));
    roman.done("9", {"9"}, numeral("IX"));
    roman.done("14", {"14"}, numeral("XIV"));
    roman.done("40", {"40"}, numeral("XL"));
    roman.done("90", {"90"}, numeral("XC"));
    roman.done("400", {"400"}, numeral("CD"));
    roman.done("944", {"944"}, numeral("CMXLIV"));
    roman.done("1994", {"1994"}, numeral("MCMXCIV"));
    roman.done("3999", {"3999"}, numeral("MMMCMXCIX"));
    // Above 3999 the thousands are written as repeated Ms: 4000 gives MMMM.
    roman.done("4000, one M a thousand", {"4000"}, numeral("MMMM"));
    roman.done("4999", {"4999"}, numeral("MMMMCMXCIX"));
    // Leading zeros are read as the number 7.
    roman.done("leading zeros", {"007"}, numeral("VII"));
    // No numeral for these: the previous one is wiped, not kept.
    roman.done("0", {"0"}, numeral(""));
    roman.done("pasted -5", {"-5"}, numeral(""));
    // How long it takes to show is measured in the bench.
    roman.done("largest accepted number, shown whole", {"30000000"},
               numeral(QString(30000, u'M')));
    // An empty text is refused, not failed, and writes nothing.
    roman.refused("empty", {""}, kNotTyped);
    // 3000000000 does not fit 32 bits, so it fails as not an integer; 2147483647 fits and is
    // refused as too large instead.
    roman.failed("beyond 32 bits", {"3000000000"}, notAnInteger("3000000000"));
    roman.refused("just above the limit", {"30000001"}, kTooLarge);
    roman.refused("largest 32-bit number", {"2147483647"}, kTooLarge);
}

// Four calculations, each echoing the typed values in its formula text.
void triangleRows(QList<Row> &table)
{
    const Rows area(table, "SpryamougAct", "right triangle area");
    area.done("typical", {"3", "4"}, {{"Label38", "S = (3*4)/2 = 6", "6"}});
    area.done("2,5, 4 as typed", {"2,5", "4"}, {{"Label38", "S = (2,5*4)/2 = 5", "5"}});
    area.done("-3, 4", {"-3", "4"}, {{"Label38", "S = (-3*4)/2 = -6", "−6"}});
    // −0·4 is a negative zero, and the result prints as 0.
    area.done("-0, 4 shows 0", {"-0", "4"}, {{"Label38", "S = (-0*4)/2 = 0", "0"}});
    // A lone comma reads as zero here but is still echoed as ",".
    area.done("a lone comma", {",", "4"}, {{"Label38", "S = (,*4)/2 = 0", "0"}});
    // 1E-200 squared is 1E-400, below the double range, so S is 0 with no exact form.
    area.done("1E-200 legs underflow", {"1E-200", "1E-200"},
              {{"Label38", "S = (1E-200*1E-200)/2 = 0"}});
    area.failed("b empty", {"3", ""}, kEmptyText);
    // A lone "-" is not a number, and a is reported before the empty b.
    area.failed("a read before b", {"-", ""}, notANumber("-"));
    // 2E154 squared is 4E308, past the largest double, about 1,8E308.
    area.failed("2E154 legs overflow", {"2E154", "2E154"}, kOverflow);

    const Rows hypotenuse(table, "TeorPifagoraAct", "hypotenuse");
    hypotenuse.done("typical", {"5", "5"},
                    {{"Label53", "c = Корень(5*5+5*5)= 7,07106781186548", "5√2"}});
    hypotenuse.done("3, 4", {"3", "4"}, {{"Label53", "c = Корень(3*3+4*4)= 5", "5"}});
    hypotenuse.done("-3, 4", {"-3", "4"}, {{"Label53", "c = Корень(-3*-3+4*4)= 5", "5"}});
    hypotenuse.done("1, 1", {"1", "1"},
                    {{"Label53", "c = Корень(1*1+1*1)= 1,4142135623731", "√2"}});
    // c is shown although each square, 1E400, is past a double; only the final value has to fit.
    hypotenuse.done("1E200, 1E200: squares beyond a double", {"1E200", "1E200"},
                    {{"Label53", "c = Корень(1E200*1E200+1E200*1E200)= 1,4142135623731E200"}});
    hypotenuse.failed("b empty", {"3", ""}, kEmptyText);
    // The empty a is reported before the unreadable b.
    hypotenuse.failed("a read before b", {"", "-"}, kEmptyText);
    // c = √2·1,5E308 ≈ 2,1E308 is past a double.
    hypotenuse.failed("1,5E308 legs overflow", {"1,5E308", "1,5E308"}, kOverflow);

    // "1,732" is fixed text; only the result takes the separator.
    const Rows equilateralArea(table, "SravnostAct", "equilateral area");
    // The value is 9√3/4 ≈ 3,8971, so the factor actually applied is √3, not the 1,732 the text
    // echoes.
    equilateralArea.done("typical", {"3"},
                         {{"Label68", "S = (3*3*1,732)/4 = 3,89711431702997", "9√3/4"}});
    equilateralArea.done("side 2", {"2"},
                         {{"Label68", "S = (2*2*1,732)/4 = 1,73205080756888", "√3"}});
    equilateralArea.done("side 2 with a full stop", {"2"},
                         {{"Label68", "S = (2*2*1,732)/4 = 1.73205080756888", "√3"}}, u'.');
    equilateralArea.done("side 1", {"1"},
                         {{"Label68", "S = (1*1*1,732)/4 = 0,433012701892219", "√3/4"}});
    // S = √3/4·4E308 ≈ 1,732E308 just fits; a side of 2,1E154 gives about 1,91E308, which does
    // not.
    equilateralArea.done("side 2E154 just in range", {"2E154"},
                         {{"Label68", "S = (2E154*2E154*1,732)/4 = 1,73205080756888E308"}});
    equilateralArea.failed("side empty", {""}, kEmptyText);
    equilateralArea.failed("side 2,1E154 overflows", {"2,1E154"}, kOverflow);

    const Rows equilateralHeight(table, "HravnostorAct", "equilateral height");
    // H = √3/2·a, so a = 3 gives 3√3/2 ≈ 2,598.
    equilateralHeight.done("typical", {"3"},
                           {{"Label69", "H = (3*1,732)/2 = 2,59807621135332", "3√3/2"}});
    equilateralHeight.done("side 2", {"2"},
                           {{"Label69", "H = (2*1,732)/2 = 1,73205080756888", "√3"}});
    equilateralHeight.done("side 2 with a full stop", {"2"},
                           {{"Label69", "H = (2*1,732)/2 = 1.73205080756888", "√3"}}, u'.');
    equilateralHeight.done("side 1", {"1"},
                           {{"Label69", "H = (1*1,732)/2 = 0,866025403784439", "√3/2"}});
    equilateralHeight.done("side -2", {"-2"},
                           {{"Label69", "H = (-2*1,732)/2 = -1,73205080756888", "−√3"}});
    equilateralHeight.failed("side a lone minus", {"-"}, notANumber("-"));
}

// S = (a + b)/2·h, with a, b and h typed in that order.
void trapezoidRows(QList<Row> &table)
{
    const Rows trapezoid(table, "TrapeciaAct", "trapezoid");
    trapezoid.done("typical", {"3", "4", "3"}, {{"Label83", "S = ((3+4)/2)*3=10,5", "21/2"}});
    trapezoid.done("3, 5, 2", {"3", "5", "2"}, {{"Label83", "S = ((3+5)/2)*2=8", "8"}});
    trapezoid.done("2,5, 3,5, 4 as typed", {"2,5", "3,5", "4"},
                   {{"Label83", "S = ((2,5+3,5)/2)*4=12", "12"}});
    trapezoid.done("1, 2, 1", {"1", "2", "1"}, {{"Label83", "S = ((1+2)/2)*1=1,5", "3/2"}});
    trapezoid.done("4, 4, 0", {"4", "4", "0"}, {{"Label83", "S = ((4+4)/2)*0=0", "0"}});
    trapezoid.done("-3, 1, 2 is not rejected", {"-3", "1", "2"},
                   {{"Label83", "S = ((-3+1)/2)*2=-2", "−2"}});
    trapezoid.done("a longer than b", {"5", "3", "2"}, {{"Label83", "S = ((5+3)/2)*2=8", "8"}});
    // (4 + −4)/2·−1 is a negative zero, printed as 0; "+-4" is the echo of the typed −4.
    trapezoid.done("negative zero shows 0", {"4", "-4", "-1"},
                   {{"Label83", "S = ((4+-4)/2)*-1=0", "0"}});
    // a + b = 2E308 is past a double, yet S = 1E308 is shown, so only the result must fit.
    trapezoid.done("a + b beyond a double", {"1E308", "1E308", "1"},
                   {{"Label83", "S = ((1E308+1E308)/2)*1=1E308"}});
    // The bases differ by 16384, which halves to 8192, shown with the exact form 8192.
    trapezoid.done("bases cancel to the last digit",
                   {"100000000000000016384", "-100000000000000000000", "1"},
                   {{"Label83", "S = ((100000000000000016384+-100000000000000000000)/2)*1=8192",
                     "8192"}});
    trapezoid.failed("b empty", {"3", "", "2"}, kEmptyText);
    // The unreadable a is reported before the empty b and h.
    trapezoid.failed("a named before b and h", {"-", "", ""}, notANumber("-"));
    // The empty b is reported before the unreadable h.
    trapezoid.failed("b named before h", {"1", "", "-"}, kEmptyText);
    trapezoid.failed("h empty", {"1", "2", ""}, kEmptyText);
    // (2E308/2)·2 = 2E308 is past a double.
    trapezoid.failed("area beyond a double", {"1E308", "1E308", "2"}, kOverflow);
    // 1E400 is read past a double and reported as an overflow, not as "not a number".
    trapezoid.failed("a pasted beyond a double", {"1E400", "1", "1"}, kOverflow);
}

// Six triangle calculations; the comment before each gives its input order.
void triangleAndCircleRows(QList<Row> &table)
{
    // a, h
    const Rows s1(table, "Triug1Act", "S1");
    // S1 = a·h/2 = 3·5/2 = 7,5.
    s1.done("typical", {"3", "5"}, {{"Label113", "7,5", "15/2"}});
    s1.done("a = 4, h = 3", {"4", "3"}, {{"Label113", "6", "6"}});
    s1.done("-0 shows 0", {"-0", "3"}, {{"Label113", "0", "0"}});
    // 1E200·1E200 = 1E400 is past a double.
    s1.failed("beyond the range", {"1E200", "1E200"}, kOverflow);
    s1.failed("a read before h", {"-", "1"}, notANumber("-"));
    s1.failed("h empty", {"1", ""}, kEmptyText);

    // a, b, C
    const Rows s2(table, "Triug2Act", "S2");
    // S2 = ab·sin C/2 with C in degrees: 3·4·(√3/2)/2 = 3√3 ≈ 5,196.
    s2.done("typical", {"3", "4", "60"}, {{"Label115", "5,19615242270663", "3√3"}});
    s2.done("at 90 degrees", {"3", "4", "90"}, {{"Label115", "6", "6"}});
    s2.done("at 30 degrees, not radians", {"3", "4", "30"}, {{"Label115", "3", "3"}});
    s2.done("at 180 degrees is 0", {"3", "4", "180"}, {{"Label115", "0", "0"}});
    // 1E21 degrees less whole turns leaves 280, and 6·sin 280° ≈ −5,909, with no exact form.
    s2.done("at 1E21 degrees: 280 degrees on", {"3", "4", "1E21"},
            {{"Label115", "-5,90884651807325"}});
    s2.failed("beyond the range", {"1E200", "1E200", "90"}, kOverflow);
    s2.failed("b read before C", {"1", "", "-"}, kEmptyText);
    s2.failed("C empty", {"1", "1", ""}, kEmptyText);

    // a, b, c
    const Rows s3(table, "Triug3Act", "S3");
    // Heron: p = 6, so S = √(6·3·2·1) = 6.
    s3.done("3, 4, 5", {"3", "4", "5"}, {{"Label114", "6", "6"}});
    // p = 3, so p − c = 0 and S = 0.
    s3.done("a degenerate triangle", {"1", "2", "3"}, {{"Label114", "0", "0"}});
    // S is about c/2 times the height, 1E-8·1E8/2 = 0,5; with no exact form only the text is
    // compared.
    s3.done("a thin triangle", {"100000000", "100000000", "0,00000001"},
            {{"Label114", "0,5"}});
    // Negative sides give the same area as 3, 4, 5.
    s3.done("negative sides", {"-3", "-4", "-5"}, {{"Label114", "6", "6"}});
    // p = 6,5 and p − c = −3,5, so the product under the root is negative and the run is invalid.
    s3.failed("1, 2, 10", {"1", "2", "10"}, kInvalid);
    // p = (3,58E308 + 0,1E308)/2 ≈ 1,84E308 is past a double.
    s3.failed("p beyond the range, the area not", {"1,79E308", "1,79E308", "1E307"}, kOverflow);
    s3.failed("c read last", {"1", "1", "-"}, notANumber("-"));

    // a, b, c
    const Rows p(table, "PoluperimetrAct", "p");
    p.done("3, 4, 5", {"3", "4", "5"}, {{"Label7", "6", "6"}});
    p.done("1, 2, 10", {"1", "2", "10"}, {{"Label7", "6,5", "13/2"}});
    // 1E20 + 1 − 1E20 = 1, halved to 0,5; summed left to right in doubles it would give 0.
    p.done("keeps the 1 of 1E20 + 1 - 1E20", {"1E20", "1", "-1E20"}, {{"Label7", "0,5", "1/2"}});
    p.failed("beyond the range", {"1,5E308", "1,5E308", "1,5E308"}, kOverflow);
    p.failed("b read before c", {"1", "", "-"}, kEmptyText);

    // a, b, c, R
    const Rows byR(table, "TriugVkruguAct", "S by R");
    // S = abc/4R = 60/10 = 6.
    byR.done("R = 2,5", {"3", "4", "5", "2,5"}, {{"Label127", "S = 6", "6"}});
    byR.done("a lone comma side", {",", "4", "5", "1"}, {{"Label127", "S = 0", "0"}});
    // R = 0 with a nonzero product abc is a division by zero.
    byR.failed("R = 0", {"3", "4", "5", "0"}, kDivision);
    // With a zero side the quotient is 0/0, reported as invalid.
    byR.failed("R = 0 of a zero side", {"0", "4", "5", "0"}, kInvalid);
    byR.failed("c read before R", {"1", "1", "", "-"}, kEmptyText);
    byR.failed("R empty", {"1", "1", "1", ""}, kEmptyText);

    // a, b, c, r
    const Rows byr(table, "TriugVokrugKrugaAct", "S by r");
    // S = p·r = 6·1 = 6.
    byr.done("r = 1", {"3", "4", "5", "1"}, {{"Label130", "S = 6", "6"}});
    // p = 0,5, so S = 0,5·2 = 1.
    byr.done("keeps the 1 of 1E20 + 1 - 1E20", {"1E20", "1", "-1E20", "2"},
             {{"Label130", "S = 1", "1"}});
    // p overflows before r = 0 can bring S to zero.
    byr.failed("p beyond the range even with r = 0", {"1,5E308", "1,5E308", "1,5E308", "0"},
               kOverflow);
    byr.failed("r empty", {"1", "1", "1", ""}, kEmptyText);
}

// S = πR² and L = 2πR, written to two controls in that order.
void circleAndRingRows(QList<Row> &table)
{
    const Rows circle(table, "CrugSAct", "circle");
    circle.done("typical", {"2,5"},
                {{"Label147", "S = 19,6349540849362", "25π/4"},
                 {"Label148", "L = 15,707963267949", "5π"}});
    circle.done("R = 1", {"1"},
                {{"Label147", "S = 3,14159265358979", "π"},
                 {"Label148", "L = 6,28318530717959", "2π"}});
    circle.done("R = 2", {"2"},
                {{"Label147", "S = 12,5663706143592", "4π"},
                 {"Label148", "L = 12,5663706143592", "4π"}});
    circle.done("R = 0", {"0"}, {{"Label147", "S = 0", "0"}, {"Label148", "L = 0", "0"}});
    circle.done("R = -0", {"-0"}, {{"Label147", "S = 0", "0"}, {"Label148", "L = 0", "0"}});
    // S squares the sign away while L keeps it: −2π.
    circle.done("R = -1", {"-1"},
                {{"Label147", "S = 3,14159265358979", "π"},
                 {"Label148", "L = -6,28318530717959", "−2π"}});
    circle.done("R = 0,5", {"0,5"},
                {{"Label147", "S = 0,785398163397448", "π/4"},
                 {"Label148", "L = 3,14159265358979", "π"}});
    circle.done("R = 0.5 with a full stop", {"0.5"},
                {{"Label147", "S = 0.785398163397448", "π/4"},
                 {"Label148", "L = 3.14159265358979", "π"}},
                u'.');
    circle.done("R = ,", {","}, {{"Label147", "S = 0", "0"}, {"Label148", "L = 0", "0"}});
    // S = π·7,56E153² ≈ 1,7955E308, just below the largest double.
    circle.done("largest R", {"7,56E153"},
                {{"Label147", "S = 1,7955332988621E308"},
                 {"Label148", "L = 4,75008809222777E154"}});
    // R² = 1E-340 underflows, so S shows 0, while L does not underflow.
    circle.done("tiny R", {"1E-170"},
                {{"Label147", "S = 0"}, {"Label148", "L = 6,28318530717959E-170"}});
    circle.failed("empty R", {""}, kEmptyText);
    circle.failed("minus alone", {"-"}, notANumber("-"));
    // S overflows, L would not: neither is written.
    circle.failed("area beyond the range", {"1E154"}, kOverflow);
    // 1E400 is read past a double and reported as an overflow.
    circle.failed("R beyond the double range", {"1E400"}, kOverflow);

    const Rows ring(table, "KoltsoSAct", "ring");
    // S = π(R² − r²) = π(9 − 4) = 5π.
    ring.done("typical", {"3", "2"}, {{"Label156", "S = 15,707963267949", "5π"}});
    ring.done("R = 2, r = 1", {"2", "1"}, {{"Label156", "S = 9,42477796076938", "3π"}});
    // r larger than R is not rejected, and S is negative.
    ring.done("R = 1, r = 2", {"1", "2"}, {{"Label156", "S = -9,42477796076938", "−3π"}});
    ring.done("R = r", {"2", "2"}, {{"Label156", "S = 0", "0"}});
    ring.done("negative radii", {"-2", "-1"}, {{"Label156", "S = 9,42477796076938", "3π"}});
    // Squares rounded before the difference would show 9,36341872925395.
    ring.done("r close to R", {"100000000,00000001", "100000000"},
              {{"Label156", "S = 9,36267570730982", "20000000000000001π/10000000000000000"}});
    // Each square, 1E400, is past a double, yet equal radii give 0.
    ring.done("huge equal radii", {"1E200", "1E200"}, {{"Label156", "S = 0"}});
    ring.failed("empty r", {"2", ""}, kEmptyText);
    ring.failed("R read before r", {"", "-"}, kEmptyText);
    // R² = 1E310 is past a double.
    ring.failed("beyond the range", {"1E155", "0"}, kOverflow);
}

void coneRows(QList<Row> &table)
{
    // S, h
    const Rows cone(table, "KonusVAct", "cone");
    // V = S·h/3 = 3·4/3 = 4.
    cone.done("typical", {"3", "4"}, {{"Label167", "V= 4", "4"}});
    cone.done("S = 3, h = 2", {"3", "2"}, {{"Label167", "V= 2", "2"}});
    cone.done("S = 1, h = 1", {"1", "1"}, {{"Label167", "V= 0,333333333333333", "1/3"}});
    cone.done("S = -3, h = 0", {"-3", "0"}, {{"Label167", "V= 0", "0"}});

    // r, h
    const Rows right(table, "KonusPrymojVSAct", "right cone");
    // V = πr²h/3 = 12π; the slant is √(9 + 16) = 5, so S = π·r·5 = 15π.
    right.done("3, 4", {"3", "4"},
               {{"Label180", "V = 37,6991118430775", "12π"},
                {"Label181", "S = 47,1238898038469", "15π"}});
    // V keeps its sign through r², while S takes the sign of r: −15π.
    right.done("-3, 4", {"-3", "4"},
               {{"Label180", "V = 37,6991118430775", "12π"},
                {"Label181", "S = -47,1238898038469", "−15π"}});
    right.done("r = 0", {"0", "12,5"}, {{"Label180", "V = 0", "0"}, {"Label181", "S = 0", "0"}});
    // h*h is beyond the double range but not beyond the extended one.
    right.done("huge h", {"1E-300", "1E300"},
               {{"Label180", "V = 1,0471975511966E-300"}, {"Label181", "S = 3,14159265358979"}});

    // r, R, h
    const Rows truncatedVolume(table, "KonusSrezVAct", "truncated cone volume");
    // V = πh(R² + Rr + r²)/3 = π·3·7/3 = 7π.
    truncatedVolume.done("1, 2, 3", {"1", "2", "3"}, {{"Label189", "V = 21,9911485751286", "7π"}});
    // r = R = 2 gives the cylinder πR²h = 12π.
    truncatedVolume.done("a cylinder", {"2", "2", "3"},
                         {{"Label189", "V = 37,6991118430775", "12π"}});

    // a, r, R
    const Rows truncatedSurface(table, "KonusSrezSAct", "truncated cone surface");
    // S = π(r + R)·a = π·3·5 = 15π, with a the slant.
    truncatedSurface.done("typical", {"5", "1", "2"},
                          {{"Label190", "S = 47,1238898038469", "15π"}});
    truncatedSurface.done("2, 1, 2", {"2", "1", "2"},
                          {{"Label190", "S = 18,8495559215388", "6π"}});
    // r + R = 0 makes S 0.
    truncatedSurface.done("r = -R", {"2", "1,5", "-1,5"}, {{"Label190", "S = 0", "0"}});
}

void trigonometryRows(QList<Row> &table)
{
    // The function as its item reads, then the angle; the value always with
    // a full stop and four decimals.
    const Rows trig(table, "SinCosTgCtgAct", "trigonometry");
    // Builds the single Edit16 control with both its shown text and its exact form.
    const auto value = [](const QString &text, const QString &exact) {
        return QList<Shown> {{"Edit16", text, exact}};
    };
    // sin 15° = (√6 − √2)/4 ≈ 0,2588.
    trig.done("sin 15", {"Sin", "15"}, value("0.2588", "(√6 − √2)/4"));
    trig.done("sin 30", {"Sin", "30"}, value("0.5000", "1/2"));
    trig.done("sin -30", {"Sin", "-30"}, value("-0.5000", "−1/2"));
    trig.done("sin 390, a turn further", {"Sin", "390"}, value("0.5000", "1/2"));
    trig.done("sin 45", {"Sin", "45"}, value("0.7071", "√2/2"));
    trig.done("sin 90", {"Sin", "90"}, value("1.0000", "1"));
    // Whole multiples of 90 degrees are exact, never -0.0000.
    trig.done("sin 180 is an exact zero", {"Sin", "180"}, value("0.0000", "0"));
    trig.done("cos 90 is an exact zero", {"Cos", "90"}, value("0.0000", "0"));
    trig.done("cos 180", {"Cos", "180"}, value("-1.0000", "−1"));
    trig.done("ctg 90", {"Ctg", "90"}, value("0.0000", "0"));
    trig.done("cos 60", {"Cos", "60"}, value("0.5000", "1/2"));
    trig.done("cos 0", {"Cos", "0"}, value("1.0000", "1"));
    trig.done("tg 0", {"Tg", "0"}, value("0.0000", "0"));
    trig.done("tg 45", {"Tg", "45"}, value("1.0000", "1"));
    // √3 ≈ 1,73205 rounds up to 1.7321 at four decimals.
    trig.done("tg 60 rounds up", {"Tg", "60"}, value("1.7321", "√3"));
    trig.done("ctg 45", {"Ctg", "45"}, value("1.0000", "1"));
    trig.done("cos -60 with a comma", {"Cos", "-60"}, value("0.5000", "1/2"));
    // The separator does not change this value: both separators show 0.5000.
    trig.done("cos -60 with a full stop", {"Cos", "-60"}, value("0.5000", "1/2"), u'.');
    // The poles are poles, not the huge values of a rounded angle.
    trig.failed("ctg 0", {"Ctg", "0"}, kDivision);
    trig.failed("tg 90", {"Tg", "90"}, kDivision);
    // −270 lies on the same pole as 90 once whole turns are removed.
    trig.failed("tg -270", {"Tg", "-270"}, kDivision);
    trig.failed("ctg 180", {"Ctg", "180"}, kDivision);
    // With a function chosen the empty angle fails before its hint is written.
    trig.failed("empty angle", {"Sin", ""}, notAnInteger(""));
    // Angles are whole degrees only, so 1,5 fails.
    trig.failed("a fraction of a degree", {"Cos", "1,5"}, notAnInteger("1,5"));
    // Without a function only an empty angle is answered, by the hint.
    trig.done("no function, empty angle", {"", ""}, {{"Edit16", kNoAngle}});
    // Ends Done with no control written at all.
    trig.done("no function, an angle", {"", "30"}, {});
}

// Builds the rows afresh on each call; both runsOnTypedTexts_data and tableRunsEveryCalculation
// call it.
QList<Row> table()
{
    QList<Row> rows;
    quadraticEquationRows(rows);
    powerRows(rows);
    romanNumeralRows(rows);
    triangleRows(rows);
    trapezoidRows(rows);
    triangleAndCircleRows(rows);
    circleAndRingRows(rows);
    coneRows(rows);
    trigonometryRows(rows);
    return rows;
}

// Lists id() for each calculation, in the order given.
QStringList ids(const QList<const Calculation *> &calculations)
{
    QStringList listed;
    for (const Calculation *calculation : calculations)
        listed << calculation->id();
    return listed;
}

} // namespace

// Catalogue checks come first, then the table-driven runs and the coverage check.
class CalculationsTest : public QObject
{
    Q_OBJECT
private slots:
    void pagesStandInTabOrder();
    void actionListHoldsEveryCalculationOnce();
    void calculationsAreFoundByTheirIds();
    void eachCalculationIsOnOnePage();

    void runsOnTypedTexts_data();
    void runsOnTypedTexts();
    void tableRunsEveryCalculation();
};

void CalculationsTest::pagesStandInTabOrder()
{
    QStringList names;
    for (const PageDeclaration *page : catalogue::pages())
        names << QString::fromLatin1(page->name);
    // The page names must appear in exactly this order.
    QCOMPARE(names,
             (QStringList {"TabSheet1", "TabSheet2", "TabSheet8", "TabSheet4", "TabSheet5",
                           "TabSheet6", "TabSheet9", "TabSheet10", "TabSheet7"}));
}

void CalculationsTest::actionListHoldsEveryCalculationOnce()
{
    QStringList listed = ids(catalogue::actions());
    // The action list must hold 21 calculations.
    QCOMPARE(listed.size(), 21);
    QStringList onPages;
    for (const PageDeclaration *page : catalogue::pages())
        onPages << ids(page->calculations);
    // Sorting both lists compares them as collections; the QSet check below then rejects a
    // repeated id, which equal sorted lists alone would let through if both repeated it.
    listed.sort();
    onPages.sort();
    QCOMPARE(listed, onPages);
    QCOMPARE(QSet<QString>(listed.begin(), listed.end()).size(), listed.size());
}

void CalculationsTest::calculationsAreFoundByTheirIds()
{
    // Each action must be found by its own id as the very same object.
    for (const Calculation *calculation : catalogue::actions())
        QCOMPARE(catalogue::calculation(calculation->id()), calculation);
    // Unknown and empty ids must both give nullptr.
    QCOMPARE(catalogue::calculation(u"NoSuchAct"), nullptr);
    QCOMPARE(catalogue::calculation(u""), nullptr);
}

void CalculationsTest::eachCalculationIsOnOnePage()
{
    for (const Calculation *calculation : catalogue::actions()) {
        QList<const PageDeclaration *> holding;
        for (const PageDeclaration *page : catalogue::pages()) {
            if (page->calculations.contains(calculation))
                holding << page;
        }
        // Exactly one page must hold each calculation, and pageOf must return that page.
        QCOMPARE(holding.size(), 1);
        QCOMPARE(&catalogue::pageOf(*calculation), holding.front());
    }
}

void CalculationsTest::runsOnTypedTexts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<End>("end");
    // The error as reported, with its full stop, or the refusal.
    QTest::addColumn<QString>("message");
    // Every control the run writes; it writes no other.
    QTest::addColumn<QStringList>("written");

    // Each Row becomes one data row named "<subject>: <case>", with its controls flattened by
    // lines() to match writtenBy().
    for (const Row &row : table()) {
        QTest::newRow(qPrintable(row.name)) << row.id << row.typed << row.separator << row.end
                                            << row.message << lines(row.shown);
    }
}

void CalculationsTest::runsOnTypedTexts()
{
    QFETCH(QString, id);
    QFETCH(QStringList, typed);
    QFETCH(QChar, separator);
    QFETCH(End, end);
    QFETCH(QString, message);
    QFETCH(QStringList, written);
    const Calculation *calculation = catalogue::calculation(id);
    // A row whose id names no calculation fails here, showing the id.
    QVERIFY2(calculation, qPrintable(id));
    // Each typed text must feed exactly one declared input.
    QCOMPARE(typed.size(), calculation->inputs.size());

    const RunRecord record = runCalculation(*calculation, typed, separator);
    // Comparing names rather than enum values prints readable values on a mismatch.
    QCOMPARE(endName(record.end), endName(end));
    QCOMPARE(record.message, message);
    // A missing control, an extra one or a different order all fail this comparison.
    QCOMPARE(writtenBy(record), written);
}

// Each catalogue action must have at least one row; a calculation without rows fails here, showing
// its id.
void CalculationsTest::tableRunsEveryCalculation()
{
    QSet<QString> run;
    for (const Row &row : table())
        run.insert(row.id);
    for (const Calculation *calculation : catalogue::actions())
        QVERIFY2(run.contains(calculation->id()), qPrintable(calculation->id()));
}

// Creates a QCoreApplication rather than a GUI application, so no window system is needed.
QTEST_GUILESS_MAIN(CalculationsTest)
#include "tst_calculations.moc"
