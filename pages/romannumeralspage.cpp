#include "pages/romannumeralspage.h"

#include "formulas/roman.h"
#include "widgets/exactform.h"
#include "widgets/messages.h"
#include "widgets/numberboxes.h"
#include "widgets/pagecontrols.h"
#include "widgets/solutionsteps.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

namespace {
// Beyond this the numeral, one "M" per thousand, grows past 30000 characters:
// a line edit slows to a crawl on millions of them and by default cuts its
// text at 32767, so larger numbers are refused rather than shown cut or slow.
constexpr std::int32_t kLargestConvertible = 30'000'000;
} // namespace

RomanNumeralsPage::RomanNumeralsPage(QWidget *parent) : QWidget(parent)
{
    QWidget *page = this;
    Label119 = addLabel(page, "Label119", QStringLiteral("Арабские в римские цифры"), {240, 72},
                        LabelColour::Blue);
    Edit17 = addEditBox(page, "Edit17", {240, 128, 161, 21},
                        QStringLiteral("Число арабскими цифрами"));
    Edit18 = addResultBox(page, "Edit18", {240, 160, 161, 21},
                          QStringLiteral("Число римскими цифрами"));
    setBoxColour(Edit18, QPalette::Midlight);
    SpeedButton14
        = addButton(page, "SpeedButton14", QStringLiteral("Вычислить"), {240, 192, 161, 25},
                    QStringLiteral("Перевести число в римские цифры"));
    setTabOrderChain({Edit17, Edit18});
    computeOnEnter({Edit17}, {SpeedButton14});

    // The worked solution: the numeral's name is the number typed.
    declareSolution(this,
                    {{SpeedButton14,
                      "Число римскими цифрами",
                      {{Edit17, "N"}},
                      {{QString(), QString(), {{Edit18, "%1"}}}}}});
}

void RomanNumeralsPage::ArabVRimActExecute()
{
    if (Edit17->text().isEmpty()) {
        showMessage(MessageKind::Plain, QStringLiteral("Не введено значение"));
        return;
    }
    const std::int32_t number = wholeNumberFrom(Edit17);
    if (number > kLargestConvertible) {
        showMessage(MessageKind::Plain,
                    QStringLiteral("Слишком большое число: римскими цифрами записываются числа "
                                   "не больше %1")
                        .arg(kLargestConvertible));
        return;
    }
    Edit18->setText(ArabToRoman(number));
    // A numeral has no exact form, but it is the run's result.
    showExactForm(Edit18, QStringLiteral("N"), std::nullopt);
}

} // namespace numerilo
