/*
 * Builds the trapezoid page: two lettered figures, a general trapezoid and a right trapezoid, the
 * area formula picture, boxes for a, b and h with their captions, a result label and a compute
 * button. The check box's visible text is cleared so that only the box shows beside the formula.
 * The constructor disables the three boxes and the button, and CheckBox1Click passes them, the
 * captions and the six figure letters to applyArming with the tick state. actions() publishes
 * TrapeciaAct, which TrapeciaActExecute forwards to run.
 */
#include "pages/trapezoidpage.h"

#include "widgets/pagecontrols.h"
#include "widgets/pagepictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

TrapezoidPage::TrapezoidPage(QWidget *parent) : Page(parent, trapezoidPage())
{
    QWidget *page = this;
    // Each figure comes before the letters that lie on it.
    Image4 = addPicture(page, "Image4", QStringLiteral(":/figures/trapezoid"), {232, 32, 153, 105},
                        QStringLiteral("Трапеция: верхнее основание a, нижнее основание b, "
                                       "высота h"));
    // Image4 spans x 232 to 385 and y 32 to 137. The h at y 56 and the b at y 112 fall inside it.
    Label74 = addLabel(page, "Label74", QStringLiteral("h"), {320, 56});
    Label75 = addLabel(page, "Label75", QStringLiteral("b"), {296, 112});
    // The a is at y 18, above the picture's top edge at y 32, so it reads over the upper base.
    Label76 = addLabel(page, "Label76", QStringLiteral("a"), {296, 18});
    // This figure is stretched to its 145 by 113 rectangle, unlike Image4.
    Image5 = addPicture(page, "Image5", QStringLiteral(":/figures/trapezoid-right"),
                        {416, 32, 145, 113},
                        QStringLiteral("Прямоугольная трапеция: короткое основание a, длинное "
                                       "основание b, высота h"),
                        PictureFit::Stretched);
    // Image5 spans x 416 to 561, so the b at x 544 sits near its right edge and the a at x 424
    // near its left.
    Label77 = addLabel(page, "Label77", QStringLiteral("b"), {544, 80});
    Label78 = addLabel(page, "Label78", QStringLiteral("a"), {424, 106});
    Label79 = addLabel(page, "Label79", QStringLiteral("h"), {488, 112});

    // The heading is not passed to CheckBox1Click and is never disarmed.
    Label3 = addLabel(page, "Label3", QStringLiteral("Трапеция"), {264, 8}, LabelColour::Blue);
    Image12 = addPicture(page, "Image12", catalogue::formulaPicture("trapezoid-area"), {48, 8, 90, 45});
    Label80 = addLabel(page, "Label80", QStringLiteral("a = "), {24, 72});
    Edit7 = addEditBox(page, "Edit7", {48, 64, 65, 21}, QStringLiteral("Основание a"));
    Label81 = addLabel(page, "Label81", QStringLiteral("b = "), {24, 96});
    Edit8 = addEditBox(page, "Edit8", {48, 88, 65, 21}, QStringLiteral("Основание b"));
    Label82 = addLabel(page, "Label82", QStringLiteral("h = "), {24, 120});
    Edit9 = addEditBox(page, "Edit9", {48, 112, 65, 21}, QStringLiteral("Высота h"));
    // The result label is not among the widgets CheckBox1Click passes.
    Label83 = addResultLabel(page, "Label83", {24, 160});
    SpeedButton8 = addButton(page, "SpeedButton8", QStringLiteral("Вычислить"), {16, 192, 105, 25},
                             QStringLiteral("Вычислить площадь трапеции"));
    // The box is 25 px tall at (24, 16), next to the area formula picture at (48, 8).
    CheckBox1 = addCheckBox(page, "CheckBox1", {24, 16, 17, 25},
                            QStringLiteral("Включить ввод: площадь трапеции"));
    // The visible text is cleared after creation, leaving only the box itself.
    CheckBox1->setText(QString());

    // These are exactly the boxes and the button that CheckBox1Click passes, so the page starts in
    // the unticked state.
    for (QWidget *control : std::initializer_list<QWidget *> {Edit7, Edit8, Edit9, SpeedButton8})
        control->setEnabled(false);
    // The chain passed here runs a, b, h and then the check box. The button is not in it.
    setTabOrderChain({Edit7, Edit8, Edit9, CheckBox1});

    // The connection is made after the initial state is set, so construction never runs
    // CheckBox1Click.
    connect(CheckBox1, &QCheckBox::toggled, this, &TrapezoidPage::CheckBox1Click);
}

// One action, bound to this page through std::bind_front.
QList<PageAction> TrapezoidPage::actions()
{
    return {
        {"TrapeciaAct", std::bind_front(&TrapezoidPage::TrapeciaActExecute, this)},
    };
}

// Label76, Label74 and Label75 are the letters on the general figure, and Label79, Label78 and
// Label77 those on the right one. All six go along with the three captions.
void TrapezoidPage::CheckBox1Click()
{
    // Every caption and letter, not the heading or the result.
    applyArming(CheckBox1->isChecked(), {SpeedButton8},
                {Label80, Label81, Label82, Label76, Label74, Label75, Label79, Label78, Label77},
                {Edit7, Edit8, Edit9});
}

// Forwards the same name that actions() registers.
void TrapezoidPage::TrapeciaActExecute() { run("TrapeciaAct"); }

} // namespace numerilo
