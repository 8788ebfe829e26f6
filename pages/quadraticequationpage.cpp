#include "pages/quadraticequationpage.h"

#include "exact/exact.h"
#include "formulas/quadratic.h"
#include "widgets/exactform.h"
#include "widgets/numberboxes.h"
#include "widgets/pagecontrols.h"
#include "widgets/pagepictures.h"
#include "widgets/solutionsteps.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

QuadraticEquationPage::QuadraticEquationPage(QWidget *parent) : QWidget(parent)
{
    QWidget *page = this;
    CheckBox2 = addCheckBox(page, "CheckBox2", {24, 32, 17, 17},
                            QStringLiteral("Включить ввод: квадратное уравнение"));
    Image13 = addPicture(page, "Image13", QStringLiteral(":/formulas/quadratic-equation"),
                         {40, 32, 115, 24},
                         QStringLiteral("Уравнение: a икс квадрат плюс b икс плюс c равно нулю"));
    Label1 = addLabel(page, "Label1", QString(), {240, 8}, LabelColour::Blue);
    QFont headingFont = Label1->font();
    headingFont.setPixelSize(13);
    Label1->setFont(headingFont);
    setCaption(Label1, QStringLiteral("Квадратное уравнение"));
    Label123 = addLabel(page, "Label123", QStringLiteral("a ="), {208, 40});
    Edit1 = addEditBox(page, "Edit1", {232, 37, 33, 21}, QStringLiteral("Коэффициент a"));
    Label124 = addLabel(page, "Label124", QStringLiteral("b = "), {304, 40});
    Edit2 = addEditBox(page, "Edit2", {328, 37, 33, 21}, QStringLiteral("Коэффициент b"));
    Label125 = addLabel(page, "Label125", QStringLiteral("c = "), {392, 40});
    Edit3 = addEditBox(page, "Edit3", {416, 37, 33, 21}, QStringLiteral("Коэффициент c"));
    Label22
        = addLabel(page, "Label22", QStringLiteral("Дискриминант"), {264, 64}, LabelColour::Blue);
    Image14 = addPicture(page, "Image14", QStringLiteral(":/formulas/quadratic-discriminant"),
                         {16, 72, 93, 24},
                         QStringLiteral("Дискриминант: D равно b квадрат минус 4 a c"));
    Label5 = addResultLabel(page, "Label5", {22, 104}, QStringLiteral("Дискриминант"));
    Label2 = addLabel(page, "Label2", QStringLiteral("Корни уравнения"), {256, 128},
                      LabelColour::Blue);
    Image15 = addPicture(page, "Image15", QStringLiteral(":/formulas/quadratic-root1"),
                         {8, 152, 105, 45},
                         QStringLiteral("Первый корень: x1 равно минус b плюс корень из D, "
                                        "делённое на 2 a"));
    Label20 = addResultLabel(page, "Label20", {142, 168}, QStringLiteral("Первый корень"));
    Image16 = addPicture(page, "Image16", QStringLiteral(":/formulas/quadratic-root2"),
                         {8, 208, 108, 47},
                         QStringLiteral("Второй корень: x2 равно минус b минус корень из D, "
                                        "делённое на 2 a"));
    Label21 = addResultLabel(page, "Label21", {128, 224}, QStringLiteral("Второй корень"));
    SpeedButton2 = addButton(page, "SpeedButton2", QStringLiteral("Вычислить"), {264, 312, 105, 33},
                             QStringLiteral("Решить квадратное уравнение"));

    for (QLineEdit *box : {Edit1, Edit2, Edit3})
        box->setEnabled(false);
    SpeedButton2->setEnabled(false);
    // From c back to a, then the check box.
    setTabOrderChain({Edit3, Edit2, Edit1, CheckBox2});

    computeOnEnter({Edit1, Edit2, Edit3}, {SpeedButton2});

    connect(CheckBox2, &QCheckBox::toggled, this, &QuadraticEquationPage::CheckBox2Click);

    // The worked solution: name, inputs, formulas, substitutions, results.
    declareSolution(this,
                    {{SpeedButton2,
                      "Корни квадратного уравнения",
                      {{Edit1, "a"}, {Edit2, "b"}, {Edit3, "c"}},
                      {{"D = b^2 - 4ac", R"(D = %2^2 - 4 \cdot %1 \cdot %3)", {{Label5, "D"}}},
                       {R"(x = \frac{-b \pm \sqrt{D}}{2a})",
                        R"(x = \frac{-%2 \pm \sqrt{D}}{2 \cdot %1})",
                        {{Label20, "x_1"}, {Label21, "x_2"}}}}}});
}

void QuadraticEquationPage::CheckBox2Click()
{
    applyArming(CheckBox2->isChecked(), {SpeedButton2}, {Label123, Label124, Label125},
                {Edit1, Edit2, Edit3});
}

void QuadraticEquationPage::UravnenActExecute()
{
    const double a = numberFrom(Edit1);
    const double b = numberFrom(Edit2);
    const double c = numberFrom(Edit3);
    const double d = Discriminant(a, b, c);
    setCaption(Label5,
               expressionText({QStringLiteral("D="), Edit2, QStringLiteral("*"), Edit2,
                               QStringLiteral("-4*"), Edit1, QStringLiteral("*"), Edit3,
                               QStringLiteral("="), formatted(d)}));
    // Roots left from an earlier equation would pass for roots of this D when
    // it is negative or its roots fail.
    setCaption(Label20, QString());
    setCaption(Label21, QString());
    if (d < 0.0)
        setCaption(Label5,
                   QStringLiteral("D = ") + formatted(d) + QStringLiteral("       Меньше ноля"));
    // D keeps its form when the roots then fail (a = 0): D stays written.
    const exact::Exact exactA = exactFrom(Edit1);
    const exact::Exact exactB = exactFrom(Edit2);
    const exact::Exact exactC = exactFrom(Edit3);
    const exact::Exact exactD = exact::Discriminant(exactA, exactB, exactC);
    showExactForm(Label5, QStringLiteral("D"), exactD);
    if (d < 0.0)
        return;
    const QuadraticRoots roots = RealRoots(a, b, c, d);
    setCaption(Label20,
               expressionText({QStringLiteral("x1=(-"), Edit2, QStringLiteral("+"),
                               formatted(roots.rootOfD), QStringLiteral(")/2*"), Edit1,
                               QStringLiteral("="), formatted(roots.x1)}));
    setCaption(Label21,
               expressionText({QStringLiteral("x2=(-"), Edit2, QStringLiteral("-"),
                               formatted(roots.rootOfD), QStringLiteral(")/2*"), Edit1,
                               QStringLiteral("="), formatted(roots.x2)}));
    const exact::QuadraticRoots exactRoots = exact::RealRoots(exactA, exactB, exactC, exactD);
    showExactForm(Label20, QStringLiteral("x1"), exactRoots.x1);
    showExactForm(Label21, QStringLiteral("x2"), exactRoots.x2);
}

} // namespace numerilo
