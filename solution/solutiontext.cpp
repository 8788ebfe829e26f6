/*
 * Turns a Solution into a list of lines (title, calculation names, formulas with the typed values
 * filled in, results, errors), each kept both as plain text and as LaTeX. These lines are then
 * joined as plain text or LaTeX, or set into a QTextDocument as HTML. PlainWriter reads the pages'
 * LaTeX into school notation for the plain side, while the LaTeX side keeps each pattern and puts
 * escaped typed values into it. solutionPlainText, solutionLatex and fillDocument all build on
 * solutionLines, so a change there shows in all three.
 */
#include "solution/solutiontext.h"

#include "widgets/numberboxes.h"
#include "widgets/pagepictures.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

namespace numerilo {

namespace {

// --- School notation from the pages' LaTeX ---------------------------------

class PlainWriter
{
public:
    explicit PlainWriter(const QString &latex) : m_in(latex) { }

    // Items are appended until the input is used up. `out` is passed along so that a command can
    // trim what has already been written.
    QString all()
    {
        QString out;
        while (m_at < m_in.size())
            out += next(out);
        return out;
    }

private:
    // One item of the source as plain text; `out` is what precedes it.
    QString next(QString &out)
    {
        const QChar c = m_in[m_at++];
        if (c == u'\\')
            return command(out);
        if (c == u'{')
            return groupRest();
        if (c == u'^')
            return superscript();
        if (c == u'_')
            return argument(); // x_1 reads x1, as the pages write it
        // A hyphen becomes the Unicode minus; hasTopLevelSum looks for that sign, not the hyphen.
        if (c == u'-')
            return QStringLiteral("−");
        return c;
    }

    QString command(QString &out)
    {
        if (m_at < m_in.size() && !m_in[m_at].isLetter()) {
            const QChar symbol = m_in[m_at++];
            return symbol == u',' || symbol == u' ' ? QStringLiteral(" ") : QString(symbol);
        }
        QString name;
        while (m_at < m_in.size() && m_in[m_at].isLetter())
            name += m_in[m_at++];
        // Spaces after a command name are skipped, as TeX does.
        while (m_at < m_in.size() && m_in[m_at] == u' ')
            ++m_at;
        if (name == u"frac") {
            const QString numerator = argument();
            const QString denominator = argument();
            // Example: \frac{a+b}{2} gives "(a+b)/2", and \frac{1}{2x} gives "1/(2x)" because "2x"
            // is not an atom.
            return (hasTopLevelSum(numerator) ? u'(' + numerator + u')' : numerator) + u'/'
                + (isAtom(denominator) ? denominator : u'(' + denominator + u')');
        }
        if (name == u"sqrt") {
            const QString radicand = argument();
            return QStringLiteral("√") + (isAtom(radicand) ? radicand : u'(' + radicand + u')');
        }
        if (name == u"cdot" || name == u"pm") {
            // Trailing spaces are trimmed, so "a \cdot b" gives "a·b". The plus-minus adds its own
            // spaces: "x \pm y" gives "x ± y".
            while (out.endsWith(u' '))
                out.chop(1);
            return name == u"cdot" ? QStringLiteral("·") : QStringLiteral(" ± ");
        }
        if (name == u"text")
            return argument();
        static const QHash<QString, QString> kSymbols = {
            {QStringLiteral("pi"), QStringLiteral("π")},
            {QStringLiteral("alpha"), QStringLiteral("α")},
            {QStringLiteral("circ"), QStringLiteral("°")},
            {QStringLiteral("sin"), QStringLiteral("sin ")},
        };
        // Unknown commands keep their name, so "\ln" reads "ln".
        return kSymbols.value(name, name);
    }

    // The rest of a group whose "{" has been read.
    QString groupRest()
    {
        QString out;
        // The loop stops at "}" or at the end. The increment skips the "}", and on unclosed input
        // it passes the end, which the callers' "<" checks tolerate.
        while (m_at < m_in.size() && m_in[m_at] != u'}')
            out += next(out);
        ++m_at;
        return out;
    }

    // A group, a command or a single character, as TeX takes an argument.
    QString argument()
    {
        // At the end of input an argument is empty, so a trailing "\sqrt" gives "√" followed by
        // empty parentheses.
        if (m_at >= m_in.size())
            return {};
        if (m_in[m_at] == u'{') {
            ++m_at;
            return groupRest();
        }
        QString out;
        return next(out);
    }

    QString superscript()
    {
        const QString exponent = argument();
        // x^{23} gives "x²³", and 30^\circ gives "30°" with no caret. A non-numeric exponent keeps
        // the caret: x^{n+1} gives "x^(n+1)", while x^n gives "x^n".
        static const QString kDigits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
        static const QRegularExpression kWhole(QStringLiteral("^\\d+$"));
        if (exponent == u"°")
            return exponent;
        if (kWhole.match(exponent).hasMatch()) {
            QString raised;
            for (const QChar digit : exponent)
                raised += kDigits[digit.digitValue()];
            return raised;
        }
        return u'^' + (isAtom(exponent) ? exponent : u'(' + exponent + u')');
    }

    // A number, a letter or an input: needs no parentheses as a denominator.
    static bool isAtom(const QString &text)
    {
        // "%\d" matches an input placeholder such as %1, which formulaLine fills only after this
        // conversion, so a placeholder counts as one symbol.
        static const QRegularExpression kAtom(QStringLiteral("^(%\\d|\\d+|\\w)$"));
        return kAtom.match(text).hasMatch();
    }

    static bool hasTopLevelSum(const QString &text)
    {
        // Parentheses raise the depth, so "(a+b)c" has no top-level sum. A minus at position 0 is
        // a sign, so "−3" is false but "a−b" is true.
        int depth = 0;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'(')
                ++depth;
            else if (c == u')')
                --depth;
            else if (depth == 0 && (c == u'+' || c == u'±' || (c == u'−' && i > 0)))
                return true;
        }
        return false;
    }

    const QString m_in;
    int m_at = 0;
};

// --- LaTeX of typed and shown texts -----------------------------------------

QString latexEscaped(const QString &text)
{
    // Characters that have a backslash escape in LaTeX get one; backslash, tilde, caret and the
    // angle brackets have none, so they are written as text commands.
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\textbackslash{}");
            break;
        case u'~':
            out += QStringLiteral("\\textasciitilde{}");
            break;
        case u'^':
            out += QStringLiteral("\\textasciicircum{}");
            break;
        case u'<':
            out += QStringLiteral("\\textless{}");
            break;
        case u'>':
            out += QStringLiteral("\\textgreater{}");
            break;
        case u'{':
        case u'}':
        case u'$':
        case u'&':
        case u'#':
        case u'_':
        case u'%':
            out += u'\\' + QString(c);
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A number as typed or shown ("2,5", "-1,5E-17") in math, anything else as
// text: "\text{abc}".
QString latexValue(const QString &value)
{
    // Groups: the signed whole part, an optional one-character separator that is not a digit,
    // space or E with its digits, and an optional exponent. "2,5" gives "2{,}5", where the braces
    // stop math mode from spacing the comma. "-1,5E-17" gives "-1{,}5\mathrm{E}{-17}".
    static const QRegularExpression kNumber(
        QStringLiteral("^(-?\\d+)(?:([^\\d\\sE])(\\d+))?(?:E([-+]?\\d+))?$"));
    const QRegularExpressionMatch number = kNumber.match(value);
    if (!number.hasMatch())
        return value.isEmpty() ? QString() : QStringLiteral("\\text{%1}").arg(latexEscaped(value));
    QString out = number.captured(1);
    if (number.hasCaptured(2))
        out += u'{' + latexEscaped(number.captured(2)) + u'}' + number.captured(3);
    if (number.hasCaptured(4))
        out += QStringLiteral("\\mathrm{E}{%1}").arg(number.captured(4));
    return out;
}

// A typed text in a formula: a negative number in parentheses, as after an
// operator it must be.
QString bracedIfSigned(const QString &typed)
{
    // Only a leading sign counts: "-2" gives "(-2)", while "3-2" stays as is.
    return typed.startsWith(u'-') || typed.startsWith(u'+') ? u'(' + typed + u')' : typed;
}

// %1, %2... replaced by `values` in one pass, so that a typed "%2" stays.
QString substituted(const QString &pattern, const QStringList &values)
{
    QString out;
    for (int i = 0; i < pattern.size(); ++i) {
        // Only one digit is read: "%12" gives the first value followed by "2". An index with no
        // value, including "%0", gives an empty string. The output is never scanned again, which
        // is why a typed "%2" stays.
        if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
            out += values.value(pattern[i + 1].digitValue() - 1);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

SolutionLine formulaLine(const QString &pattern, const QStringList &typed)
{
    // The plain pattern is converted before substitution, so typed values are never read as LaTeX.
    // The LaTeX values are signed-braced after latexValue, so "-2" becomes "(-2)" in math.
    QStringList plainValues, latexValues;
    for (const QString &text : typed) {
        plainValues << bracedIfSigned(text);
        latexValues << bracedIfSigned(latexValue(text));
    }
    return {SolutionLine::Formula, substituted(plainFromLatex(pattern), plainValues),
            substituted(pattern, latexValues)};
}

// --- Results ----------------------------------------------------------------

// The number a result control shows, after its expression: "6" of
// "S = (3*4)/2 = 6"; "-3 Меньше ноля" of "D = -3       Меньше ноля".
QString shownValue(const QString &text) { return text.section(u'=', -1).simplified(); }

// "=" when the decimal shown is the exact value, "≈" when it rounds it.
QString relation(const QString &form, const QString &number)
{
    // The exact form must be a whole number or a fraction, with a Unicode minus. Form "1/4" with
    // shown "0,25" gives "=", and "1/3" with "0,3333" gives "≈". Forms with roots or π fail the
    // match and always give "≈".
    static const QRegularExpression kRational(QStringLiteral("^(−?\\d+)(?:/(\\d+))?$"));
    const QRegularExpressionMatch rational = kRational.match(form);
    bool isNumber = false;
    // The pages' decimals carry the locale's separator, the four-decimal
    // trigonometric values a full stop.
    const double shown = QString(number)
                             .replace(localeDecimalSeparator(), u'.')
                             .replace(u',', u'.')
                             .toDouble(&isNumber);
    if (!rational.hasMatch() || !isNumber)
        return QStringLiteral("≈");
    const double numerator = QString(rational.captured(1)).replace(u'−', u'-').toDouble();
    const double denominator = rational.hasCaptured(2) ? rational.captured(2).toDouble() : 1.0;
    return numerator / denominator == shown ? QStringLiteral("=") : QStringLiteral("≈");
}

SolutionLine resultLine(const QString &name, const SolutionStep::Shown &shown,
                        const QStringList &typed)
{
    // The shown value splits at its first space: "-3 Меньше ноля" gives number "-3" and note
    // "Меньше ноля". The exact form is dropped when it merely repeats the number, so "D = −3 = -3"
    // is not written.
    SolutionLine line = formulaLine(name, typed);
    const QString value = shownValue(shown.text);
    const QString number = value.section(u' ', 0, 0);
    const QString note = value.section(u' ', 1);
    QString form = shown.exactForm;
    if (QString(form).replace(u'−', u'-') == number)
        form.clear();
    line.plain += QStringLiteral(" = ");
    line.latex += QStringLiteral(" = ");
    if (!form.isEmpty()) {
        const QString sign = relation(form, number);
        line.plain += form + u' ' + sign + u' ';
        line.latex += latexFromExactForm(form)
            + (sign == u"=" ? QStringLiteral(" = ") : QStringLiteral(" \\approx "));
    }
    // The plain side keeps the whole value, note included. The LaTeX side puts the number in math
    // and the note after it as escaped text.
    line.plain += value;
    line.latex += latexValue(number);
    if (!note.isEmpty())
        line.latex += QStringLiteral("\\ \\text{%1}").arg(latexEscaped(note));
    return line;
}

SolutionLine textLine(SolutionLine::Kind kind, const QString &text)
{
    // Plain text lines are only escaped; title and name lines are also set in bold.
    const QString escaped = latexEscaped(text);
    return {kind, text,
            kind == SolutionLine::Text ? escaped : QStringLiteral("\\textbf{%1}").arg(escaped)};
}

void addCalculation(QList<SolutionLine> &lines, const SolutionCalculation &calculation,
                    const SolutionStep &step)
{
    // When the step failed, each formula is listed without substitution, then the inputs as
    // "letter = typed" (empty where nothing was typed), then the error, and no results.
    lines << textLine(SolutionLine::Name, calculation.name);
    if (!step.error.isEmpty()) {
        QStringList plainInputs, latexInputs;
        for (int i = 0; i < calculation.inputs.size(); ++i) {
            const QString letter = calculation.inputs[i].letter;
            const QString typed = step.typed.value(i);
            plainInputs << plainFromLatex(letter) + QStringLiteral(" = ") + typed;
            latexInputs << letter + QStringLiteral(" = ") + latexValue(typed);
        }
        for (const SolutionFormula &formula : calculation.formulas) {
            if (!formula.formula.isEmpty())
                lines << formulaLine(formula.formula, {});
        }
        lines << SolutionLine {SolutionLine::Formula, plainInputs.join(QStringLiteral("; ")),
                               latexInputs.join(QStringLiteral(",\\quad "))};
        lines << textLine(SolutionLine::Text, QStringLiteral("Ошибка: ") + step.error);
        return;
    }
    for (int f = 0; f < calculation.formulas.size(); ++f) {
        const SolutionFormula &formula = calculation.formulas[f];
        const QList<SolutionStep::Shown> shown = step.results.value(f);
        QList<SolutionLine> results;
        for (int r = 0; r < formula.results.size(); ++r) {
            // Results whose shown value is empty are left out. A formula that declares results but
            // has none shown is skipped entirely, while a formula with no results still shows its
            // formula and substitution.
            if (!shownValue(shown.value(r).text).isEmpty())
                results << resultLine(formula.results[r].name, shown.value(r), step.typed);
        }
        // A formula whose results the run left empty (no roots for D < 0).
        if (results.isEmpty() && !formula.results.isEmpty())
            continue;
        if (!formula.formula.isEmpty())
            lines << formulaLine(formula.formula, {});
        if (!formula.substitution.isEmpty())
            lines << formulaLine(formula.substitution, step.typed);
        lines << results;
    }
}

} // namespace

QString plainFromLatex(const QString &latex) { return PlainWriter(latex).all(); }

// A root before "(" takes the whole balanced group and converts its inside recursively; otherwise
// it takes the following digits. π gets a trailing space, so a letter after it does not join the
// command name.
QString latexFromExactForm(const QString &form)
{
    // Roots, pi and the minus, inside out.
    QString inner;
    for (int i = 0; i < form.size(); ++i) {
        const QChar c = form[i];
        if (c == u'√') {
            int end = i + 1;
            QString radicand;
            if (end < form.size() && form[end] == u'(') {
                int depth = 0;
                do {
                    depth += form[end] == u'(' ? 1 : form[end] == u')' ? -1 : 0;
                    ++end;
                } while (end < form.size() && depth > 0);
                radicand = latexFromExactForm(form.mid(i + 2, end - i - 3));
            } else {
                while (end < form.size() && form[end].isDigit())
                    ++end;
                radicand = form.mid(i + 1, end - i - 1);
            }
            inner += QStringLiteral("\\sqrt{%1}").arg(radicand);
            i = end - 1;
        } else if (c == u'π') {
            inner += QStringLiteral("\\pi ");
        } else if (c == u'−') {
            inner += u'-';
        } else {
            inner += c;
        }
    }
    // One fraction bar at most, outside every parenthesis.
    int depth = 0;
    // Braces count toward the depth too, so a slash inside \sqrt{…} is never a fraction bar.
    // Example: "−(1+√5)/2" becomes "-(1+\sqrt{5})/2". The sign is moved in front, the single outer
    // pair is stripped, and the result is "-\frac{1+\sqrt{5}}{2}".
    for (int i = 0; i < inner.size(); ++i) {
        if (inner[i] == u'(' || inner[i] == u'{')
            ++depth;
        else if (inner[i] == u')' || inner[i] == u'}')
            --depth;
        else if (inner[i] == u'/' && depth == 0) {
            QString numerator = inner.left(i).trimmed();
            const QString sign = numerator.startsWith(u'-') ? QStringLiteral("-") : QString();
            numerator.remove(0, sign.size());
            // Parentheses are stripped only when there is a single pair; "(a)+(b)" would otherwise
            // lose brackets it needs.
            if (numerator.startsWith(u'(') && numerator.endsWith(u')')
                && numerator.count(u'(') == 1)
                numerator = numerator.mid(1, numerator.size() - 2);
            return QStringLiteral("%1\\frac{%2}{%3}").arg(sign, numerator, inner.mid(i + 1));
        }
    }
    return inner.trimmed();
}

QList<SolutionLine> solutionLines(const Solution &solution)
{
    // A solution with nothing computed becomes a single text line, with no title line.
    if (solution.isEmpty()) {
        return {textLine(SolutionLine::Text,
                         solution.title + QStringLiteral(": ещё ничего не вычислено"))};
    }
    QList<SolutionLine> lines = {textLine(SolutionLine::Title, solution.title)};
    const QList<SolutionCalculation> calculations = declaredSolution(solution.page);
    // Steps are keyed by calculation index and taken in the steps' own order. A key beyond the
    // page's declared calculations is skipped.
    for (auto step = solution.steps.begin(); step != solution.steps.end(); ++step) {
        if (step.key() < calculations.size())
            addCalculation(lines, calculations[step.key()], step.value());
    }
    return lines;
}

namespace {
// A blank line before each calculation's name.
template<class Write> QString joined(const Solution &solution, Write write)
{
    // A blank line goes before each calculation name, and the result ends with a newline.
    QStringList out;
    for (const SolutionLine &line : solutionLines(solution)) {
        if (line.kind == SolutionLine::Name)
            out << QString();
        out << write(line);
    }
    return out.join(u'\n') + u'\n';
}
} // namespace

QString solutionPlainText(const Solution &solution)
{
    return joined(solution, [](const SolutionLine &line) { return line.plain; });
}

QString solutionLatex(const Solution &solution)
{
    // Formula lines become display math; every other line is already LaTeX text.
    return joined(solution, [](const SolutionLine &line) {
        return line.kind == SolutionLine::Formula ? QStringLiteral("\\[ %1 \\]").arg(line.latex)
                                                  : line.latex;
    });
}

void fillDocument(QTextDocument *document, const Solution &solution, bool withPictures)
{
    // The HTML uses the plain side, escaped. Pictures are registered as "picture:N" resources
    // before setHtml, so each img source resolves. Sizing by device-independent size draws
    // high-DPI images at their logical size. Pictures follow only the title, and only when asked
    // for and when a page exists.
    QString html;
    for (const SolutionLine &line : solutionLines(solution)) {
        const QString text = line.plain.toHtmlEscaped();
        switch (line.kind) {
        case SolutionLine::Title:
            html += QStringLiteral(
                        "<p style=\"margin-top:0; margin-bottom:6px\"><b><big>%1</big></b></p>")
                        .arg(text);
            if (withPictures && solution.page) {
                html += QStringLiteral("<p>");
                const QList<QImage> pictures = picturesForPrint(solution.page);
                for (int i = 0; i < pictures.size(); ++i) {
                    const QString name = QStringLiteral("picture:%1").arg(i);
                    document->addResource(QTextDocument::ImageResource, QUrl(name), pictures[i]);
                    const QSize size = pictures[i].deviceIndependentSize().toSize();
                    html += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\"> ")
                                .arg(name)
                                .arg(size.width())
                                .arg(size.height());
                }
                html += QStringLiteral("</p>");
            }
            break;
        case SolutionLine::Name:
            html += QStringLiteral("<p style=\"margin-top:12px; margin-bottom:2px\"><b>%1</b></p>")
                        .arg(text);
            break;
        default:
            html += QStringLiteral("<p style=\"margin-top:2px; margin-bottom:2px\">%1</p>")
                        .arg(text);
        }
    }
    document->setHtml(html);
}

} // namespace numerilo
