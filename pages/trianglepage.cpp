#include "pages/trianglepage.h"

#include "exact/exact.h"
#include "formulas/triangle.h"
#include "widgets/pagecontrols.h"
#include "widgets/pagepictures.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

namespace {

const FormulaPicture kRightAreaPicture = {
    "triangle-right-area", {70, 43}, {70, 41},
    "Площадь прямоугольного треугольника: S равно a умножить на b, делённое на 2"};
const FormulaPicture kHypotenusePicture = {
    "triangle-right-hypotenuse", {99, 36}, {99, 36},
    "Теорема Пифагора: c в квадрате равно a в квадрате плюс b в квадрате", "c^2 = a^2 + b^2"};
const FormulaPicture kEquilateralAreaPicture = {
    "triangle-equilateral-area", {79, 47}, {79, 47},
    "Площадь равностороннего треугольника: S равно a в квадрате, умноженное на корень из 3, "
    "делённое на 4"};
const FormulaPicture kEquilateralHeightPicture = {
    "triangle-equilateral-height", {71, 50}, {71, 50},
    "Высота равностороннего треугольника: h равно a, умноженное на корень из 3, делённое на 2"};

const QList<CalculationInput> kLegs = {{"Edit4", "a"}, {"Edit5", "b"}};
const QList<CalculationInput> kSide = {{"Edit6", "a"}};

const Calculation kRightTriangleArea = {
    .action = "SpryamougAct",
    .category = "Triugolnik",
    .button = "SpeedButton4",
    .name = "Площадь прямоугольного треугольника",
    .inputs = kLegs,
    .results = {{"Label38", "S", "Площадь прямоугольного треугольника", "S = (%1*%2)/2 = %r",
                 decimalOn<RightTriangleArea>, exactOn<exact::RightTriangleArea>}},
    .formulas = {{R"(S = \frac{ab}{2})", R"(S = \frac{%1 \cdot %2}{2})", {0}, {&kRightAreaPicture}}},
    .sketch = sketchOn<figure::rightTriangle>,
};

const Calculation kHypotenuse = {
    .action = "TeorPifagoraAct",
    .category = "Triugolnik",
    .button = "SpeedButton5",
    .name = "Гипотенуза прямоугольного треугольника",
    .inputs = kLegs,
    .results = {{"Label53", "c", "Гипотенуза прямоугольного треугольника",
                 "c = Корень(%1*%1+%2*%2)= %r", decimalOn<Hypotenuse>,
                 exactOn<exact::Hypotenuse>}},
    .formulas = {{R"(c = \sqrt{a^2 + b^2})", R"(c = \sqrt{%1^2 + %2^2})", {0},
                  {&kHypotenusePicture}}},
    .sketch = sketchOn<figure::rightTriangle>,
};

// 1,732 only stands for the root of 3 on show; the routines use the full root.
const Calculation kEquilateralArea = {
    .action = "SravnostAct",
    .category = "Triugolnik",
    .button = "SpeedButton6",
    .name = "Площадь равностороннего треугольника",
    .inputs = kSide,
    .results = {{"Label68", "S", "Площадь равностороннего треугольника",
                 "S = (%1*%1*1,732)/4 = %r", decimalOn<EquilateralArea>,
                 exactOn<exact::EquilateralArea>}},
    .formulas = {{R"(S = \frac{a^2\sqrt{3}}{4})", R"(S = \frac{%1^2\sqrt{3}}{4})", {0},
                  {&kEquilateralAreaPicture}}},
    .sketch = sketchOn<figure::equilateralTriangle>,
};

const Calculation kEquilateralHeight = {
    .action = "HravnostorAct",
    .category = "Triugolnik",
    .button = "SpeedButton7",
    .name = "Высота равностороннего треугольника",
    .inputs = kSide,
    .results = {{"Label69", "h", "Высота равностороннего треугольника", "H = (%1*1,732)/2 = %r",
                 decimalOn<EquilateralHeight>, exactOn<exact::EquilateralHeight>, "H"}},
    .formulas = {{R"(h = \frac{a\sqrt{3}}{2})", R"(h = \frac{%1\sqrt{3}}{2})", {0},
                  {&kEquilateralHeightPicture}}},
    .sketch = sketchOn<figure::equilateralTriangle>,
};

} // namespace

TrianglePage::TrianglePage(QWidget *parent) : Page(parent)
{
    QWidget *page = this;
    // Only the bevel's left edge shows: the line between the two groups.
    Bevel1 = addBevelLine(page, "Bevel1", 320);

    // Right triangle. The figure comes before the letters that lie on it.
    Image2 = addPicture(page, "Image2", QStringLiteral(":/figures/triangle-equilateral"),
                        {160, 192, 154, 139}, QStringLiteral("Треугольник"));
    Label34 = addLabel(page, "Label34", QStringLiteral("Прямоугольный"), {16, 8});
    Image1 = addPicture(page, "Image1", kRightAreaPicture, {16, 24, 81, 41});
    Label44 = addLabel(page, "Label44", QStringLiteral("a ="), {112, 32});
    Edit4 = addEditBox(page, "Edit4", {136, 24, 49, 21}, QStringLiteral("Катет a"));
    Label45 = addLabel(page, "Label45", QStringLiteral("b ="), {112, 56});
    Edit5 = addEditBox(page, "Edit5", {136, 48, 49, 21}, QStringLiteral("Катет b"));
    Label38 = addResultLabel(page, "Label38", {16, 72});
    SpeedButton4 = addButton(page, "SpeedButton4", QStringLiteral("Вычислить"), {8, 96, 97, 25},
                             QStringLiteral("Вычислить площадь прямоугольного треугольника"));
    Label39 = addLabel(page, "Label39", QStringLiteral("Теорема Пифагора"), {8, 128});
    Image9 = addPicture(page, "Image9", kHypotenusePicture, {8, 144, 99, 36});
    Label53 = addResultLabel(page, "Label53", {16, 192});
    SpeedButton5 = addButton(page, "SpeedButton5", QStringLiteral("Вычислить"), {8, 240, 97, 25},
                             QStringLiteral("Вычислить гипотенузу по теореме Пифагора"));

    // Equilateral triangle.
    Image3 = addPicture(page, "Image3", QStringLiteral(":/figures/triangle-equilateral"),
                        {488, 208, 153, 129},
                        QStringLiteral("Равносторонний треугольник со сторонами a и высотой h"));
    Label54 = addLabel(page, "Label54", QStringLiteral("Равносторонний"), {344, 8});
    Label67 = addLabel(page, "Label67", QStringLiteral("a = "), {360, 32});
    Edit6 = addEditBox(page, "Edit6", {384, 24, 41, 21},
                       QStringLiteral("Сторона a равностороннего треугольника"));
    Image10 = addPicture(page, "Image10", kEquilateralAreaPicture, {496, 8, 79, 47});
    Label68 = addResultLabel(page, "Label68", {339, 72});
    SpeedButton6 = addButton(page, "SpeedButton6", QStringLiteral("Вычислить"), {336, 104, 81, 25},
                             QStringLiteral("Вычислить площадь равностороннего треугольника"));
    Label61 = addLabel(page, "Label61", QStringLiteral("Высота"), {440, 168});
    Image11 = addPicture(page, "Image11", kEquilateralHeightPicture, {496, 144, 71, 50});
    Label69 = addResultLabel(page, "Label69", {339, 208});
    SpeedButton7 = addButton(page, "SpeedButton7", QStringLiteral("Вычислить"), {336, 240, 89, 25},
                             QStringLiteral("Вычислить высоту равностороннего треугольника"));
    Label4 = addLabel(page, "Label4", QStringLiteral("a"), {520, 240});
    Label8 = addLabel(page, "Label8", QStringLiteral("h"), {568, 272});
    Label9 = addLabel(page, "Label9", QStringLiteral("a"), {568, 312});
    Label10 = addLabel(page, "Label10", QStringLiteral("a"), {600, 248});

    CheckBox4 = addCheckBox(page, "CheckBox4", {0, 32, 17, 17},
                            QStringLiteral("Включить ввод: прямоугольный треугольник"));
    CheckBox5 = addCheckBox(page, "CheckBox5", {336, 24, 17, 25},
                            QStringLiteral("Включить ввод: равносторонний треугольник"));

    for (QWidget *control : std::initializer_list<QWidget *> {
             Edit4, Edit5, Edit6, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7})
        control->setEnabled(false);
    setTabOrderChain({Edit4, Edit5, Edit6, CheckBox4, CheckBox5});
    computeOnEnter({Edit4, Edit5}, {&kRightTriangleArea, &kHypotenuse});
    computeOnEnter({Edit6}, {&kEquilateralArea, &kEquilateralHeight});

    connect(CheckBox4, &QCheckBox::toggled, this, &TrianglePage::CheckBox4Click);
    connect(CheckBox5, &QCheckBox::toggled, this, &TrianglePage::CheckBox5Click);
}

PageWiring TrianglePage::wiring()
{
    return {
        .actions = {
            {&kRightTriangleArea, std::bind_front(&TrianglePage::SpryamougActExecute, this)},
            {&kHypotenuse, std::bind_front(&TrianglePage::TeorPifagoraActExecute, this)},
            {&kEquilateralArea, std::bind_front(&TrianglePage::SravnostActExecute, this)},
            {&kEquilateralHeight, std::bind_front(&TrianglePage::HravnostorActExecute, this)},
        },
        .inputs = {
            {Edit4, EntryVariant::Decimal},
            {Edit5, EntryVariant::Decimal},
            {Edit6, EntryVariant::Decimal},
        },
        .refreshed = {Edit4, Edit5, Edit6},
    };
}

void TrianglePage::CheckBox4Click()
{
    applyArming(CheckBox4->isChecked(), {SpeedButton4, SpeedButton5}, {Label44, Label45},
                {Edit4, Edit5});
}

void TrianglePage::CheckBox5Click()
{
    // The letter h of the figure keeps its colour.
    applyArming(CheckBox5->isChecked(), {SpeedButton6, SpeedButton7},
                {Label67, Label4, Label9, Label10}, {Edit6});
}

void TrianglePage::SpryamougActExecute() { run(kRightTriangleArea); }

void TrianglePage::TeorPifagoraActExecute() { run(kHypotenuse); }

void TrianglePage::SravnostActExecute() { run(kEquilateralArea); }

void TrianglePage::HravnostorActExecute() { run(kEquilateralHeight); }

} // namespace numerilo
