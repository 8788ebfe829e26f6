/*
 * Holds every message and help text the command line prints, each in Russian and in English.
 * inRussian picks the language once from the default QLocale, say chooses between the two UTF-8
 * literals, and quoted wraps user-given arguments in the language's quotes with control characters
 * shown as escapes. Most builders return a bare fault, to which usageFault adds the program prefix
 * and the --help hint. cannotWrite carries the prefix itself, because its lines are printed
 * without usageFault.
 */
#include "cli/wording.h"

#include <QLocale>

namespace numerilo::cli {

bool inRussian()
{
    // The static is set on the first call, so a later change of the default locale does not change
    // the language.
    static const bool russian = QLocale().language() == QLocale::Russian;
    return russian;
}

namespace {
// Both literals are decoded as UTF-8, which the Cyrillic of the Russian text needs.
QString say(const char *russian, const char *english)
{
    return QString::fromUtf8(inRussian() ? russian : english);
}
} // namespace

// Makes an argument printable on one line. For example, a tab shows as \t, the byte 0x1b as \x{1b}
// and U+2028 as \x{2028}; every other character stays as typed.
QString quoted(const QString &argument)
{
    QString escaped;
    // Iterates UTF-16 units, so a character outside the BMP passes through as its surrogate pair.
    for (const QChar c : argument) {
        const char16_t code = c.unicode();
        if (code == u'\n')
            escaped += QStringLiteral("\\n");
        else if (code == u'\r')
            escaped += QStringLiteral("\\r");
        else if (code == u'\t')
            escaped += QStringLiteral("\\t");
        else if (code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0x2028 || code == 0x2029)
            escaped += QStringLiteral("\\x{%1}").arg(int(code), 0, 16);
        else
            escaped += c;
    }
    // Russian messages use guillemets and the others single quotes.
    return inRussian() ? u'«' + escaped + u'»' : u'\'' + escaped + u'\'';
}

QString helpText()
{
    // Both languages carry the same usage lines, options and exit statuses, in the same order.
    return say(
        "Использование: numerilo-calc [--json | --latex] ID [ТЕКСТ]...\n"
        "               numerilo-calc [--json] --list\n"
        "               numerilo-calc [--json | --latex] --batch ФАЙЛ [--notebook ТЕТРАДЬ]\n"
        "               numerilo-calc --export ФОРМАТ ТЕТРАДЬ КУДА\n"
        "Вычисления Numerilo без окна: для сценариев, пакетов упражнений и ключей ответов.\n"
        "\n"
        "  ID ТЕКСТ...   вычисление ID на текстах, как они набраны в его полях, по одному\n"
        "                аргументу на поле по порядку; пустой аргумент — пустое поле,\n"
        "                выбор задаётся своим пунктом (Sin)\n"
        "  --list        список вычислений: ID, страница, название, поля\n"
        "  --batch ФАЙЛ  по упражнению на строку ФАЙЛА («-» — стандартный ввод):\n"
        "                ID и тексты через табуляцию; пустые строки и строки с «#»\n"
        "                в начале пропускаются\n"
        "  --notebook ТЕТРАДЬ  с --batch: упражнения пакета — в тетрадь (.numerilo)\n"
        "  --export ФОРМАТ ТЕТРАДЬ КУДА  тетрадь в pdf, latex, markdown, text или\n"
        "                numerilo (КУДА «-» — стандартный вывод, кроме PDF)\n"
        "  --json        JSON, по объекту на строку\n"
        "  --latex       решение в LaTeX (amsmath)\n"
        "  --help        эта справка\n"
        "  --version     версия программы\n"
        "\n"
        "Параметры идут перед ID; всё после ID — тексты, с чего бы они ни начинались.\n"
        "Числа читаются с десятичным разделителем языковых настроек, как в окне.\n"
        "Код выхода: 0 — вычисление дало результат (для пакета — файл прочитан до конца),\n"
        "1 — ошибка или отказ вычисления, тетрадь не читается или не пишется,\n"
        "2 — ошибка в вызове.\n",
        "Usage: numerilo-calc [--json | --latex] ID [TEXT]...\n"
        "       numerilo-calc [--json] --list\n"
        "       numerilo-calc [--json | --latex] --batch FILE [--notebook NOTEBOOK]\n"
        "       numerilo-calc --export FORMAT NOTEBOOK OUT\n"
        "Numerilo's calculations without a window: for scripts, batches of exercises and "
        "answer keys.\n"
        "\n"
        "  ID TEXT...    run calculation ID on the texts as typed into its boxes, one\n"
        "                argument a box in order; an empty argument is an empty box, a\n"
        "                choice is given by its item (Sin)\n"
        "  --list        list the calculations: id, page, name, inputs\n"
        "  --batch FILE  one exercise a line of FILE (\"-\" for standard input): the id\n"
        "                and its texts separated by tabs; empty lines and lines starting\n"
        "                with \"#\" are skipped\n"
        "  --notebook NOTEBOOK  with --batch: the batch's exercises as a notebook\n"
        "                (.numerilo)\n"
        "  --export FORMAT NOTEBOOK OUT  the notebook as pdf, latex, markdown, text or\n"
        "                numerilo (OUT \"-\" for standard output, except a PDF)\n"
        "  --json        print JSON, one object a line\n"
        "  --latex       print the worked solution as LaTeX (amsmath)\n"
        "  --help        print this help\n"
        "  --version     print the version\n"
        "\n"
        "Options come before the ID; every argument after it is a text, whatever it\n"
        "begins with. Numbers are read with the locale's decimal separator, as the\n"
        "window reads them.\n"
        "Exit status: 0 when the calculation gave its result (a batch: when the file was\n"
        "read to its end), 1 when it failed or was refused or a notebook cannot be read or\n"
        "written, 2 for a usage error.\n");
}

// NUMERILO_VERSION is joined into the literal at compile time.
QString versionText() { return QStringLiteral("numerilo-calc " NUMERILO_VERSION "\n"); }

// Every usage fault gets the program name in front and the pointer to --help after it.
QString usageFault(const QString &fault)
{
    return QStringLiteral("numerilo-calc: ") + fault
        + say("; см. numerilo-calc --help", "; see numerilo-calc --help");
}

QString unknownOption(const QString &option)
{
    // The option is quoted because it is whatever the user typed.
    return say("неизвестный параметр %1", "unknown option %1").arg(quoted(option));
}

QString unknownCalculation(const QString &id)
{
    return say("нет вычисления %1 (список: --list)", "no calculation %1 (see --list)")
        .arg(quoted(id));
}

QString optionAfterId(const QString &option)
{
    return say("параметр %1 после ID: параметры идут перед ним",
               "option %1 after the id: options come before it")
        .arg(quoted(option));
}

QString optionsTogether(const QString &one, const QString &other)
{
    // Neither argument is quoted here: callers pass fixed option names, or an id that has already
    // gone through quoted.
    return say("%1 и %2 не даются вместе", "%1 and %2 cannot be given together").arg(one, other);
}

QString optionNeedsFile(const QString &option)
{
    // The option is one of the fixed names, so it is printed unquoted.
    return say("%1 ждёт имя файла", "%1 needs a file name").arg(option);
}

QString nothingToRun() { return say("не дано ни ID, ни параметра", "no id and no option given"); }

QString wrongTextCount(const QString &id, qsizetype wanted, const QString &letters, qsizetype given)
{
    // Filled in order with the id, the number of texts wanted, the inputs' letters and the number
    // given: an id that takes 2 texts and gets 3 reads "ID takes 2 texts (letters), 3 given".
    return say("%1 ждёт текстов: %2 (%3), дано: %4", "%1 takes %2 texts (%3), %4 given")
        .arg(id)
        .arg(wanted)
        .arg(letters)
        .arg(given);
}

QString unknownItem(const QString &text, const QString &letter, const QString &items)
{
    // The multi-argument arg fills all three places in one pass, so a percent sign inside the
    // quoted text is not taken as a place.
    return say("%1 — не пункт выбора %2 (%3)", "%1 is no item of %2 (%3)")
        .arg(quoted(text), letter, items);
}

QString cannotRead(const QString &file, const QString &why)
{
    // why is the reason from the caller, printed as it was given.
    return say("не удалось прочитать %1: %2", "cannot read %1: %2").arg(quoted(file), why);
}

QString exportNeedsThree()
{
    return say("--export ждёт формат, тетрадь и куда писать",
               "--export needs a format, a notebook and where to write");
}

QString unknownFormat(const QString &format)
{
    return say("формат %1 неизвестен (pdf, latex, markdown, text, numerilo)",
               "no format %1 (pdf, latex, markdown, text, numerilo)")
        .arg(quoted(format));
}

QString pdfNeedsAFile()
{
    return say("PDF пишется только в файл, не в «-»", "a PDF goes to a file only, not to '-'");
}

QString notebookNeedsBatch()
{
    return say("--notebook пишет тетрадь пакета: нужен --batch",
               "--notebook writes a batch's notebook: --batch is needed");
}

QString cannotWrite(const QString &file, const QString &why)
{
    return QStringLiteral("numerilo-calc: ")
        + say("не удалось записать %1: %2", "cannot write %1: %2").arg(quoted(file), why);
}

QString notUtf8() { return say("строка не в UTF-8", "the line is not UTF-8"); }

QString lineTooLong(qsizetype longest)
{
    // The limit is printed as a plain number of bytes.
    return say("строка длиннее %1 байт", "the line is longer than %1 bytes").arg(longest);
}

} // namespace numerilo::cli
