/*
 * Turns the LaTeX the calculations write into plain school notation in one left-to-right pass of
 * PlainWriter. next() reads one character and hands commands, groups, superscripts and subscripts
 * to their readers. Those readers call argument() and next() again for nested parts, and all of
 * them move the shared cursor m_at. Parentheses are added only where the plain form would misread:
 * around a numerator with a top-level sum, and around a denominator, radicand or exponent that is
 * not a single atom.
 */
#include "calc/schoolnotation.h"

#include <QHash>
#include <QRegularExpression>

namespace numerilo {

namespace {

class PlainWriter
{
public:
    explicit PlainWriter(const QString &latex) : m_in(latex) { }

    QString all()
    {
        QString out;
        // Each item gets the text written so far, since \cdot and \pm trim trailing spaces from
        // it.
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
        // Spaces after a command name are dropped as TeX drops them, so \pi R reads πR.
        while (m_at < m_in.size() && m_in[m_at] == u' ')
            ++m_at;
        if (name == u"frac") {
            const QString numerator = argument();
            const QString denominator = argument();
            // \frac{-b \pm \sqrt{D}}{2a} reads (−b ± √D)/(2a): the numerator has a top-level ±,
            // and 2a is two characters, so it is not an atom.
            return (hasTopLevelSum(numerator) ? u'(' + numerator + u')' : numerator) + u'/'
                + (isAtom(denominator) ? denominator : u'(' + denominator + u')');
        }
        if (name == u"sqrt") {
            const QString radicand = argument();
            return QStringLiteral("√") + (isAtom(radicand) ? radicand : u'(' + radicand + u')');
        }
        if (name == u"cdot" || name == u"pm") {
            // Trims the spaces before the operator, so \pi \cdot %1 reads π·%1; the spaces after
            // it were already skipped.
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
        // An unknown command reads as its own name: \cos gives cos.
        return kSymbols.value(name, name);
    }

    // The rest of a group whose "{" has been read.
    QString groupRest()
    {
        QString out;
        while (m_at < m_in.size() && m_in[m_at] != u'}')
            out += next(out);
        // Steps past the closing brace. On an unclosed group the cursor passes the end, and every
        // loop, guarded by m_at < size, stops.
        ++m_at;
        return out;
    }

    // A group, a command or a single character, as TeX takes an argument.
    QString argument()
    {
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
        static const QString kDigits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
        static const QRegularExpression kWhole(QStringLiteral("^\\d+$"));
        if (exponent == u"°")
            return exponent;
        // A whole-number exponent becomes superscript digits, so %1^2 reads %1². Any other
        // exponent, such as ^{%2}, stays written with ^.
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
        static const QRegularExpression kAtom(QStringLiteral("^(%\\d|\\d+|\\w)$"));
        return kAtom.match(text).hasMatch();
    }

    // A minus at index 0 is the sign of the first term, not a sum, so \frac{-b}{2} reads −b/2.
    // Parentheses only raise depth, so a sum inside them does not count.
    static bool hasTopLevelSum(const QString &text)
    {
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

} // namespace

QString plainFromLatex(const QString &latex) { return PlainWriter(latex).all(); }

bool bracketedAsOperand(const QString &typed)
{
    // -3 and 1,5E-3 are bracketed and 2,5 is not; because the match ignores case, a lower-case e
    // counts too.
    return typed.startsWith(u'-') || typed.startsWith(u'+') || typed.contains(u'E', Qt::CaseInsensitive);
}

} // namespace numerilo
