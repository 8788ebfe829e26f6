/*
 * Turns a notebook's exercises into solution lines and renders them as plain text, Markdown or a
 * LaTeX document. numbered chooses the exercises, either all of them or those of one page, and
 * each keeps its 1-based place in the whole notebook. exerciseLines builds one exercise's lines:
 * its heading, its page, the run's steps (or what the stored JSON holds when there is no run), and
 * any recomputed note. Each renderer calls exerciseLines once per exercise. Text and Markdown skip
 * picture lines; LaTeX passes every line after the title to linesLatex.
 */
#include "notebook/exports.h"

#include <QJsonArray>
#include <QJsonObject>

namespace numerilo {

namespace {

// The number is the exercise's place in the whole notebook, so a page's export can show 2, 5, 7.
QString heading(qsizetype number) { return QStringLiteral("Упражнение %1").arg(number); }

// What the file holds of an exercise this program cannot run.
QList<SolutionLine> storedLines(const Exercise &exercise)
{
    const QJsonObject &stored = exercise.stored();
    // An empty name falls back to the calculation id as stored.
    const QString name = exercise.name().isEmpty() ? exercise.calculationId() : exercise.name();
    QList<SolutionLine> lines = {
        solutionTextLine(SolutionLine::Name, name),
        solutionTextLine(SolutionLine::Text,
                         QStringLiteral("Вычисление «%1» этой версии программы неизвестно: "
                                        "упражнение показано и хранится, как записано")
                             .arg(exercise.calculationId())),
        solutionTextLine(SolutionLine::Text,
                         QStringLiteral("Введено: ") + exercise.inputs().join(QStringLiteral("; "))),
    };
    // A missing "results" key reads as an empty array and adds no lines; a result without text is
    // skipped.
    for (const QJsonValue &result : stored.value(QLatin1String("results")).toArray()) {
        const QString text = result.toObject().value(QLatin1String("text")).toString();
        if (!text.isEmpty())
            lines << solutionTextLine(SolutionLine::Text, text);
    }
    // The message comes before the sentence. A null or missing value reads as an empty string and
    // is skipped.
    for (const char *field : {"message", "sentence"}) {
        const QString text = stored.value(QLatin1String(field)).toString();
        if (!text.isEmpty())
            lines << solutionTextLine(SolutionLine::Text, text);
    }
    return lines;
}

// Markdown's marks escaped, so that none starts a list, a heading, an
// emphasis, a link, a tag or math.
QString markdownText(const QString &text)
{
    // Every listed character is escaped wherever it appears, not only where Markdown would read it
    // as a mark: "3.5" becomes "3\.5" and "a-b" becomes "a\-b". The backslash is in the set, so it
    // is doubled.
    static const QString kMarks = QStringLiteral("\\`*_{}[]<>()#+-.!|~$&'\"=");
    QString out;
    for (const QChar c : text) {
        if (kMarks.contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}

} // namespace

// An empty title keeps every exercise. Numbers count every exercise, not only the kept ones: if
// only exercises 1 and 3 are on the page, the result holds numbers 1 and 3. The pointers refer
// into the notebook's list and stay valid only while that list is unchanged.
QList<NumberedExercise> numbered(const Notebook &notebook, const QString &pageTitle)
{
    QList<NumberedExercise> all;
    const QList<Exercise> &exercises = notebook.exercises();
    for (qsizetype i = 0; i < exercises.size(); ++i) {
        if (pageTitle.isEmpty() || exercises[i].pageTitle() == pageTitle)
            all << NumberedExercise {i + 1, &exercises[i]};
    }
    return all;
}

QList<SolutionLine> exerciseLines(const NumberedExercise &numberedExercise)
{
    const Exercise &exercise = *numberedExercise.exercise;
    QList<SolutionLine> lines = {
        solutionTextLine(SolutionLine::Title, heading(numberedExercise.number)),
        solutionTextLine(SolutionLine::Text, exercise.pageTitle()),
    };
    // record() runs the calculation on its first call, so an export may compute. It is empty when
    // the catalogue has no calculation of that id.
    lines += exercise.record() ? stepLines(*exercise.record()) : storedLines(exercise);
    if (!exercise.recomputed().isEmpty())
        lines << solutionTextLine(SolutionLine::Text, exercise.recomputed());
    return lines;
}

QString notebookText(const QList<NumberedExercise> &exercises)
{
    QStringList out;
    for (const NumberedExercise &exercise : exercises) {
        for (const SolutionLine &line : exerciseLines(exercise)) {
            if (line.kind == SolutionLine::Pictures)
                continue;
            // A blank line goes before each title except the first, which separates the exercises.
            if (line.kind == SolutionLine::Title && !out.isEmpty())
                out << QString();
            out << line.plain;
        }
    }
    // No exercises give an empty string rather than a lone newline.
    return out.isEmpty() ? QString() : out.join(u'\n') + u'\n';
}

QString notebookMarkdown(const QList<NumberedExercise> &exercises)
{
    QStringList out;
    for (const NumberedExercise &exercise : exercises) {
        for (const SolutionLine &line : exerciseLines(exercise)) {
            switch (line.kind) {
            case SolutionLine::Pictures:
                continue;
            case SolutionLine::Title:
                out << QStringLiteral("## ") + markdownText(line.plain);
                break;
            case SolutionLine::Name:
                out << QStringLiteral("**") + markdownText(line.plain) + QStringLiteral("**");
                break;
            case SolutionLine::Formula:
                // The LaTeX goes between dollars unescaped, unlike the other kinds.
                out << u'$' + line.latex + u'$';
                break;
            case SolutionLine::FigureCaption:
                out << u'*' + markdownText(line.plain) + u'*';
                break;
            case SolutionLine::Text:
                out << markdownText(line.plain);
                break;
            }
            // One paragraph a line.
            out << QString();
        }
    }
    // Each line was followed by an empty paragraph line; the trailing ones are dropped so the
    // output ends in exactly one newline.
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out.isEmpty() ? QString() : out.join(u'\n') + u'\n';
}

QString notebookLatex(const QList<NumberedExercise> &exercises)
{
    QString out = latexDocumentStart();
    for (const NumberedExercise &exercise : exercises) {
        QList<SolutionLine> lines = exerciseLines(exercise);
        // exerciseLines always starts with the Title line, which becomes the unnumbered section
        // instead of going through linesLatex.
        const SolutionLine title = lines.takeFirst();
        out += QStringLiteral("\n\\section*{%1}\n").arg(latexText(title.plain));
        out += linesLatex(lines);
    }
    return out + latexDocumentEnd();
}

} // namespace numerilo
