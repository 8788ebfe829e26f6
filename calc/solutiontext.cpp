/*
 * Writes a solution as SolutionLine values, each holding the same line as plain text and as LaTeX.
 * solutionLines() gives a title, then stepLines() for each run. stepLines() collects the pictures
 * and sketch of the formulas that ran. It then adds either substitutions and results, through
 * formulaLine() and resultLine(), or, for a failed run, the bare formulas, the typed inputs and
 * the error. solutionPlainText() and linesLatex() join the same list, each leaving out the kinds
 * it cannot show, and latexDocumentStart() and latexDocumentEnd() wrap the LaTeX into a document.
 */
#include "calc/solutiontext.h"

#include "calc/schoolnotation.h"
#include "exact/exact.h"

#include <QRegularExpression>

#include <algorithm>

namespace numerilo {

namespace {

// What a LaTeX document with amsmath, and KaTeX, set as they stand: printable
// ASCII and the Cyrillic letters. Anything else a paste can bring (control
// and format characters, U+FFFD, line separators, other scripts) is one mark.
bool typesetAsIs(QChar c)
{
    // U+0020 to U+007E is printable ASCII; U+0400 to U+045F is the basic Cyrillic block.
    return (c >= u' ' && c <= u'~') || (c >= u'\u0400' && c <= u'\u045F');
}

} // namespace

QString latexText(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond the first plane is one mark, not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        // Once a pair is skipped, c is still the high half, which falls to the default branch and
        // gives a single ?.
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
            // These seven are written in LaTeX text with a backslash before them. A backslash
            // before \, ~ or ^ would start another command, and < and > are written as named
            // commands.
            out += u'\\' + QString(c);
            break;
        default:
            out += typesetAsIs(c) ? c : QChar(u'?');
        }
    }
    return out;
}

SolutionLine solutionTextLine(SolutionLine::Kind kind, const QString &text)
{
    const QString escaped = latexText(text);
    // Text lines keep the escaped text as it is; every other kind is set bold.
    return {kind, text,
            kind == SolutionLine::Text ? escaped : QStringLiteral("\\textbf{%1}").arg(escaped)};
}

namespace {

// A number as typed or shown ("2,5", "-1,5E-17") in math; any other text a
// box held goes in as text: "\text{abc}".
QString latexValue(const QString &value)
{
    static const QRegularExpression kNumber(
        QStringLiteral("^(-?[0-9]+)(?:([,.])([0-9]+))?(?:E([-+]?[0-9]+))?$"));
    const QRegularExpressionMatch number = kNumber.match(value);
    // Empty text stays empty, so no empty \text{} is written.
    if (!number.hasMatch())
        return value.isEmpty() ? QString() : QStringLiteral("\\text{%1}").arg(latexText(value));
    QString out = number.captured(1);
    // The comma or point goes in braces, 2,5 becoming 2{,}5, so math mode sets no space after it.
    if (number.hasCaptured(2))
        out += u'{' + number.captured(2) + u'}' + number.captured(3);
    // -1,5E-17 becomes -1{,}5\mathrm{E}{-17}, with an upright E.
    if (number.hasCaptured(4))
        out += QStringLiteral("\\mathrm{E}{%1}").arg(number.captured(4));
    return out;
}

QString utf8(const char *text) { return QString::fromUtf8(text); }

SolutionLine formulaLine(const char *pattern, const QStringList &typed)
{
    QStringList plainValues, latexValues;
    for (const QString &text : typed) {
        // Both forms bracket the same values, so -3 is (-3) in plain text and in LaTeX.
        const bool bracketed = bracketedAsOperand(text);
        plainValues << (bracketed ? u'(' + text + u')' : text);
        latexValues << (bracketed ? u'(' + latexValue(text) + u')' : latexValue(text));
    }
    return {SolutionLine::Formula, filledIn(plainFromLatex(utf8(pattern)), plainValues),
            filledIn(utf8(pattern), latexValues)};
}

// --- Results ----------------------------------------------------------------

SolutionLine resultLine(const char *name, const RunRecord::Result &result,
                        const QStringList &typed)
{
    SolutionLine line = formulaLine(name, typed);
    QString form = exact::text(result.exact);
    // Replacing − with - lets a negative exact form match the shown value. A form equal to the
    // value is dropped, so x = −2 = -2 is written x = -2.
    if (QString(form).replace(u'−', u'-') == result.value)
        form.clear();
    line.plain += QStringLiteral(" = ");
    line.latex += QStringLiteral(" = ");
    if (!form.isEmpty()) {
        const bool exactly = result.shownExactly;
        line.plain += form + (exactly ? QStringLiteral(" = ") : QStringLiteral(" ≈ "));
        line.latex += exact::latex(result.exact)
            + (exactly ? QStringLiteral(" = ") : QStringLiteral(" \\approx "));
    }
    line.plain += result.value;
    line.latex += latexValue(result.value);
    if (!result.note.isEmpty()) {
        line.plain += u' ' + result.note;
        line.latex += QStringLiteral("\\ \\text{%1}").arg(latexText(result.note));
    }
    return line;
}

// The formula lines of a run that ended well: a formula whose results the
// run left empty (no roots for D < 0) did not run.
bool formulaRan(const CalculationFormula &formula, const RunRecord &step)
{
    // In a failed run, every formula with a LaTeX pattern is listed, whatever its results.
    if (step.end != RunRecord::End::Done)
        return formula.latex;
    // A formula with no result indices always counts as run. Otherwise one counted, non-empty
    // result is enough.
    return formula.results.isEmpty()
        || std::any_of(formula.results.begin(), formula.results.end(), [&step](int result) {
               const RunRecord::Result &shown = step.results.at(result);
               return shown.counted && !shown.value.isEmpty();
           });
}

} // namespace

QList<SolutionLine> stepLines(const RunRecord &step)
{
    QList<SolutionLine> lines;
    const Calculation &calculation = *step.calculation;
    lines << solutionTextLine(SolutionLine::Name, utf8(calculation.name));
    SolutionLine pictures {SolutionLine::Pictures, {}, {}};
    for (const CalculationFormula &formula : calculation.formulas) {
        if (formulaRan(formula, step))
            pictures.pictures += formula.pictures;
    }
    // The sketch goes in only when it draws something; its caption line then follows the picture
    // line.
    if (step.sketch && step.sketch->drawing())
        pictures.sketch = &*step.sketch;
    if (!pictures.pictures.isEmpty() || pictures.sketch)
        lines << pictures;
    if (pictures.sketch) {
        lines << SolutionLine {SolutionLine::FigureCaption,
                               QStringLiteral("Рисунок: ") + pictures.sketch->description(), {}};
    }
    // These texts fill %1, %2, ... of the substitutions and, for a failed run, the input lines, in
    // input order.
    const QStringList texts = step.formulaTexts();
    if (step.end != RunRecord::End::Done) {
        QStringList plainInputs, latexInputs;
        for (int i = 0; i < calculation.inputs.size(); ++i) {
            const QString letter = utf8(calculation.inputs[i].letter);
            // value() gives empty text for an index past the list, so an input with no text reads
            // "letter = ".
            const QString typed = texts.value(i);
            plainInputs << plainFromLatex(letter) + QStringLiteral(" = ") + typed;
            latexInputs << letter + QStringLiteral(" = ") + latexValue(typed);
        }
        for (const CalculationFormula &formula : calculation.formulas) {
            if (formula.latex)
                lines << formulaLine(formula.latex, {});
        }
        lines << SolutionLine {SolutionLine::Formula, plainInputs.join(QStringLiteral("; ")),
                               latexInputs.join(QStringLiteral(",\\quad "))};
        lines << solutionTextLine(SolutionLine::Text, QStringLiteral("Ошибка: ") + step.message);
    } else {
        for (const CalculationFormula &formula : calculation.formulas) {
            if (!formulaRan(formula, step))
                continue;
            if (formula.latex)
                lines << formulaLine(formula.latex, {});
            if (formula.substitution)
                lines << formulaLine(formula.substitution, texts);
            for (int result : formula.results) {
                const RunRecord::Result &shown = step.results.at(result);
                // A result that is empty or not counted is left out, even under a formula that ran
                // because of a sibling result.
                if (shown.counted && !shown.value.isEmpty())
                    lines << resultLine(calculation.results[result].name, shown, texts);
            }
        }
    }
    if (!step.sentence().isEmpty())
        lines << solutionTextLine(SolutionLine::Text, step.sentence());
    return lines;
}

QList<SolutionLine> solutionLines(const Solution &solution)
{
    // A solution with no steps becomes one text line rather than a title with nothing under it.
    if (solution.isEmpty()) {
        return {solutionTextLine(SolutionLine::Text,
                         solution.title + QStringLiteral(": ещё ничего не вычислено"))};
    }
    QList<SolutionLine> lines = {solutionTextLine(SolutionLine::Title, solution.title)};
    for (const RunRecord &step : solution.steps)
        lines += stepLines(step);
    return lines;
}

namespace {
// A blank line before each calculation's name.
template<class Write>
QString joined(const QList<SolutionLine> &lines, QList<SolutionLine::Kind> left, Write write)
{
    QStringList out;
    for (const SolutionLine &line : lines) {
        if (left.contains(line.kind))
            continue;
        // The empty entry before each Name becomes a blank line between calculations once the
        // lines are joined. The joined text always ends with a newline.
        if (line.kind == SolutionLine::Name)
            out << QString();
        out << write(line);
    }
    return out.join(u'\n') + u'\n';
}
} // namespace

QString solutionPlainText(const Solution &solution)
{
    // Plain text leaves out only the picture lines, so the figure caption stays.
    return joined(solutionLines(solution), {SolutionLine::Pictures},
                  [](const SolutionLine &line) { return line.plain; });
}

QString solutionLatex(const Solution &solution) { return linesLatex(solutionLines(solution)); }

QString linesLatex(const QList<SolutionLine> &lines)
{
    // LaTeX leaves out pictures and the caption, and sets each formula line as a display \[ ...
    // \].
    return joined(lines, {SolutionLine::Pictures, SolutionLine::FigureCaption},
                  [](const SolutionLine &line) {
                      return line.kind == SolutionLine::Formula
                          ? QStringLiteral("\\[ %1 \\]").arg(line.latex)
                          : line.latex;
                  });
}

QString latexDocumentStart()
{
    // T2A encoding, utf8 input and Russian babel let the Cyrillic that latexText passes through be
    // typeset.
    return QStringLiteral("\\documentclass{article}\n"
                          "\\usepackage[T2A]{fontenc}\n"
                          "\\usepackage[utf8]{inputenc}\n"
                          "\\usepackage[russian]{babel}\n"
                          "\\usepackage{amsmath}\n"
                          "\\begin{document}\n");
}

QString latexDocumentEnd() { return QStringLiteral("\\end{document}\n"); }

} // namespace numerilo
