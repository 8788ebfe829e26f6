#include "pages/conepage.h"

#include "exact/exact.h"
#include "formulas/cone.h"
#include "widgets/exactform.h"
#include "widgets/numberboxes.h"
#include "widgets/pagecontrols.h"
#include "widgets/pagepictures.h"
#include "widgets/solutionsteps.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

ConePage::ConePage(QWidget *parent) : QWidget(parent)
{
    QWidget *page = this;
    // Only one edge of each bevel shows: the lines between the columns.
    Bevel4 = addBevelLine(page, "Bevel4", 183);
    Label159 = addLabel(page, "Label159", QStringLiteral("Конус"), {64, 8}, LabelColour::Blue);
    Image26
        = addPicture(page, "Image26", QStringLiteral(":/formulas/cone-volume"), {56, 32, 66, 43},
                     QStringLiteral("Объём конуса: V равно S умножить на h, делённое на 3"));
    Label160 = addLabel(page, "Label160", QStringLiteral("Объем"), {8, 48});
    Label164 = addLabel(page, "Label164", QStringLiteral("S - площадь основы "), {16, 72});
    Label165 = addLabel(page, "Label165", QStringLiteral("S = "), {56, 96});
    Edit27 = addEditBox(page, "Edit27", {80, 88, 49, 21},
                        QStringLiteral("Площадь основания конуса S"));
    Label166 = addLabel(page, "Label166", QStringLiteral("h = "), {56, 120});
    Edit28 = addEditBox(page, "Edit28", {80, 112, 49, 21}, QStringLiteral("Высота конуса h"));
    Label167 = addResultLabel(page, "Label167", {8, 152}, QStringLiteral("Объём конуса"),
                              QStringLiteral("V = "));
    SpeedButton19 = addButton(page, "SpeedButton19", QStringLiteral("Вычислить"),
                              {24, 296, 129, 25}, QStringLiteral("Вычислить объём конуса"));

    Label157 = addLabel(page, "Label157", QStringLiteral("Прямой круговой конус"), {248, 8},
                        LabelColour::Blue);
    Image27 = addPicture(page, "Image27", QStringLiteral(":/formulas/cone-right-volume"),
                         {256, 24, 76, 45},
                         QStringLiteral("Объём прямого кругового конуса: V равно пи умножить на r "
                                        "в квадрате умножить на h, делённое на 3"));
    Label168 = addLabel(page, "Label168", QStringLiteral("Объем"), {200, 40});
    Label173
        = addLabel(page, "Label173", QStringLiteral("Площадь боковой поверхности :"), {192, 72});
    Image28 = addPicture(page, "Image28", QStringLiteral(":/formulas/cone-right-lateral-area"),
                         {192, 88, 114, 31},
                         QStringLiteral("Площадь боковой поверхности прямого кругового конуса: S "
                                        "равно пи умножить на r умножить на корень из суммы r в "
                                        "квадрате и h в квадрате"));
    Label178 = addLabel(page, "Label178", QStringLiteral("r = "), {200, 128});
    Edit29 = addEditBox(page, "Edit29", {224, 120, 73, 21},
                        QStringLiteral("Радиус основания прямого кругового конуса r"));
    Label179 = addLabel(page, "Label179", QStringLiteral("h = "), {200, 152});
    Edit30 = addEditBox(page, "Edit30", {224, 144, 73, 21},
                        QStringLiteral("Высота прямого кругового конуса h"));
    Label180
        = addResultLabel(page, "Label180", {200, 176},
                         QStringLiteral("Объём прямого кругового конуса"), QStringLiteral("V = "));
    Label181
        = addResultLabel(page, "Label181", {200, 200},
                         QStringLiteral("Площадь боковой поверхности прямого кругового конуса"),
                         QStringLiteral("S = "));
    SpeedButton20 = addButton(
        page, "SpeedButton20", QStringLiteral("Вычислить"), {208, 296, 193, 25},
        QStringLiteral("Вычислить объём и площадь боковой поверхности прямого кругового конуса"));

    Bevel5 = addBevelLine(page, "Bevel5", 440);
    Label158 = addLabel(page, "Label158", QStringLiteral("Срезанный конус"), {488, 8},
                        LabelColour::Blue);
    Image29 = addPicture(page, "Image29", QStringLiteral(":/formulas/cone-truncated-volume"),
                         {496, 24, 154, 52},
                         QStringLiteral("Объём срезанного конуса: V равно пи умножить на сумму r в "
                                        "квадрате, r умножить на R и R в квадрате, умножить на h, "
                                        "делённое на 3"));
    Label182 = addLabel(page, "Label182", QStringLiteral("Объем"), {448, 40});
    Label183
        = addLabel(page, "Label183", QStringLiteral("Площадь боковой поверхности :"), {448, 80});
    Image30 = addPicture(page, "Image30", QStringLiteral(":/formulas/cone-truncated-lateral-area"),
                         {448, 88, 98, 27},
                         QStringLiteral("Площадь боковой поверхности срезанного конуса: S равно пи "
                                        "умножить на a умножить на сумму R и r"));
    Label185 = addLabel(page, "Label185", QStringLiteral("r = "), {480, 120});
    Edit31 = addEditBox(page, "Edit31", {504, 112, 73, 21},
                        QStringLiteral("Радиус одного основания срезанного конуса r"));
    Label186 = addLabel(page, "Label186", QStringLiteral("R = "), {480, 144});
    Edit32 = addEditBox(page, "Edit32", {504, 136, 73, 21},
                        QStringLiteral("Радиус другого основания срезанного конуса R"));
    Label187 = addLabel(page, "Label187", QStringLiteral("h = "), {480, 168});
    Edit33 = addEditBox(page, "Edit33", {504, 160, 73, 21},
                        QStringLiteral("Высота срезанного конуса h"));
    Label188 = addLabel(page, "Label188", QStringLiteral("a = "), {480, 192});
    Edit34 = addEditBox(page, "Edit34", {504, 184, 73, 21},
                        QStringLiteral("Образующая срезанного конуса a"));
    Label189 = addResultLabel(page, "Label189", {464, 232},
                              QStringLiteral("Объём срезанного конуса"), QStringLiteral("V = "));
    Label190 = addResultLabel(page, "Label190", {464, 256},
                              QStringLiteral("Площадь боковой поверхности срезанного конуса"),
                              QStringLiteral("S = "));
    // No caption of their own: they show their actions' "V" and "S".
    SpeedButton21 = addButton(page, "SpeedButton21", QString(), {456, 296, 89, 25},
                              QStringLiteral("Вычислить объём срезанного конуса"));
    SpeedButton22
        = addButton(page, "SpeedButton22", QString(), {552, 296, 81, 25},
                    QStringLiteral("Вычислить площадь боковой поверхности срезанного конуса"));

    // The slant height comes before the height, although it stands below it.
    setTabOrderChain({Edit27, Edit28, Edit29, Edit30, Edit31, Edit32, Edit34, Edit33});
    computeOnEnter({Edit27, Edit28}, {SpeedButton19});
    computeOnEnter({Edit29, Edit30}, {SpeedButton20});
    computeOnEnter({Edit31, Edit32}, {SpeedButton21, SpeedButton22});
    computeOnEnter({Edit33}, {SpeedButton21});
    computeOnEnter({Edit34}, {SpeedButton22});

    // The worked solution: name, inputs, formulas, substitutions, results.
    declareSolution(
        this,
        {{SpeedButton19,
          "Объём конуса",
          {{Edit27, "S"}, {Edit28, "h"}},
          {{R"(V = \frac{Sh}{3})", R"(V = \frac{%1 \cdot %2}{3})", {{Label167, "V"}}}}},
         {SpeedButton20,
          "Объём и боковая поверхность прямого кругового конуса",
          {{Edit29, "r"}, {Edit30, "h"}},
          {{R"(V = \frac{\pi r^2h}{3})",
            R"(V = \frac{\pi \cdot %1^2 \cdot %2}{3})",
            {{Label180, "V"}}},
           {R"(S = \pi r\sqrt{r^2 + h^2})",
            R"(S = \pi \cdot %1 \cdot \sqrt{%1^2 + %2^2})",
            {{Label181, "S"}}}}},
         {SpeedButton21,
          "Объём срезанного конуса",
          {{Edit31, "r"}, {Edit32, "R"}, {Edit33, "h"}},
          {{R"(V = \frac{\pi h(r^2 + rR + R^2)}{3})",
            R"(V = \frac{\pi \cdot %3 \cdot (%1^2 + %1 \cdot %2 + %2^2)}{3})",
            {{Label189, "V"}}}}},
         {SpeedButton22,
          "Площадь боковой поверхности срезанного конуса",
          {{Edit34, "a"}, {Edit31, "r"}, {Edit32, "R"}},
          {{R"(S = \pi a(R + r))", R"(S = \pi \cdot %1 \cdot (%3 + %2))", {{Label190, "S"}}}}}});
}

void ConePage::KonusVActExecute()
{
    const double baseArea = numberFrom(Edit27);
    const double height = numberFrom(Edit28);
    setCaption(Label167, QStringLiteral("V= ") + formatted(ConeVolume(baseArea, height)));
    showExactForm(Label167, QStringLiteral("V"),
                  exact::ConeVolume(exactFrom(Edit27), exactFrom(Edit28)));
}

void ConePage::KonusPrymojVSActExecute()
{
    const double radius = numberFrom(Edit29);
    const double height = numberFrom(Edit30);
    const double volume = RightConeVolume(radius, height);
    const double lateralArea = RightConeLateralArea(radius, height);
    setCaption(Label180, QStringLiteral("V = ") + formatted(volume));
    setCaption(Label181, QStringLiteral("S = ") + formatted(lateralArea));
    const exact::Exact exactRadius = exactFrom(Edit29);
    const exact::Exact exactHeight = exactFrom(Edit30);
    showExactForm(Label180, QStringLiteral("V"), exact::RightConeVolume(exactRadius, exactHeight));
    showExactForm(Label181, QStringLiteral("S"),
                  exact::RightConeLateralArea(exactRadius, exactHeight));
}

void ConePage::KonusSrezVActExecute()
{
    const double radius = numberFrom(Edit31);
    const double otherRadius = numberFrom(Edit32);
    const double height = numberFrom(Edit33);
    setCaption(Label189,
               QStringLiteral("V = ")
                   + formatted(TruncatedConeVolume(radius, otherRadius, height)));
    showExactForm(
        Label189, QStringLiteral("V"),
        exact::TruncatedConeVolume(exactFrom(Edit31), exactFrom(Edit32), exactFrom(Edit33)));
}

void ConePage::KonusSrezSActExecute()
{
    const double slantHeight = numberFrom(Edit34);
    const double radius = numberFrom(Edit31);
    const double otherRadius = numberFrom(Edit32);
    setCaption(Label190,
               QStringLiteral("S = ")
                   + formatted(TruncatedConeLateralArea(slantHeight, radius, otherRadius)));
    showExactForm(
        Label190, QStringLiteral("S"),
        exact::TruncatedConeLateralArea(exactFrom(Edit34), exactFrom(Edit31), exactFrom(Edit32)));
}

} // namespace numerilo
