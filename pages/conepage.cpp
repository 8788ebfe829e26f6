/*
 * Builds the cone page in three columns: the general cone, the right circular cone and the
 * truncated cone. Each column holds formula pictures, labelled edit boxes, result labels and
 * buttons at fixed coordinates, and two bevel lines divide the columns. actions() pairs four
 * action names with handlers bound to this page, and each handler passes its own name to run, so
 * the names in the list and in the handlers must agree. The truncated cone's four inputs serve two
 * actions, one for its volume and one for its lateral surface.
 */
#include "pages/conepage.h"

#include "widgets/pagecontrols.h"
#include "widgets/pagepictures.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

ConePage::ConePage(QWidget *parent) : Page(parent, conePage())
{
    QWidget *page = this;
    // Only one edge of each bevel shows: the lines between the columns.
    Bevel4 = addBevelLine(page, "Bevel4", 183);
    Label159 = addLabel(page, "Label159", QStringLiteral("Конус"), {64, 8}, LabelColour::Blue);
    Image26 = addPicture(page, "Image26", catalogue::formulaPicture("cone-volume"), {56, 32, 66, 43});
    Label160 = addLabel(page, "Label160", QStringLiteral("Объем"), {8, 48});
    // The first column takes the base area itself rather than a radius, so its formula needs no
    // base shape.
    Label164 = addLabel(page, "Label164", QStringLiteral("S - площадь основы "), {16, 72});
    Label165 = addLabel(page, "Label165", QStringLiteral("S = "), {56, 96});
    Edit27 = addEditBox(page, "Edit27", {80, 88, 49, 21},
                        QStringLiteral("Площадь основания конуса S"));
    Label166 = addLabel(page, "Label166", QStringLiteral("h = "), {56, 120});
    Edit28 = addEditBox(page, "Edit28", {80, 112, 49, 21}, QStringLiteral("Высота конуса h"));
    // The first column has a single result, the volume; the other two columns each show V and S.
    Label167 = addResultLabel(page, "Label167", {8, 152}, QStringLiteral("V = "));
    SpeedButton19 = addButton(page, "SpeedButton19", QStringLiteral("Вычислить"),
                              {24, 296, 129, 25}, QStringLiteral("Вычислить объём конуса"));

    Label157 = addLabel(page, "Label157", QStringLiteral("Прямой круговой конус"), {248, 8},
                        LabelColour::Blue);
    Image27 = addPicture(page, "Image27", catalogue::formulaPicture("cone-right-volume"), {256, 24, 76, 45});
    Label168 = addLabel(page, "Label168", QStringLiteral("Объем"), {200, 40});
    Label173
        = addLabel(page, "Label173", QStringLiteral("Площадь боковой поверхности :"), {192, 72});
    Image28 = addPicture(page, "Image28", catalogue::formulaPicture("cone-right-lateral-area"), {192, 88, 114, 31});
    Label178 = addLabel(page, "Label178", QStringLiteral("r = "), {200, 128});
    Edit29 = addEditBox(page, "Edit29", {224, 120, 73, 21},
                        QStringLiteral("Радиус основания прямого кругового конуса r"));
    Label179 = addLabel(page, "Label179", QStringLiteral("h = "), {200, 152});
    Edit30 = addEditBox(page, "Edit30", {224, 144, 73, 21},
                        QStringLiteral("Высота прямого кругового конуса h"));
    Label180 = addResultLabel(page, "Label180", {200, 176}, QStringLiteral("V = "));
    Label181 = addResultLabel(page, "Label181", {200, 200}, QStringLiteral("S = "));
    // One button gives both results of the right cone, unlike the truncated cone, which has a
    // button per result.
    SpeedButton20 = addButton(
        page, "SpeedButton20", QStringLiteral("Вычислить"), {208, 296, 193, 25},
        QStringLiteral("Вычислить объём и площадь боковой поверхности прямого кругового конуса"));

    // At 440 the second line falls between the second column, whose button ends at 208 + 193 =
    // 401, and the third, which starts at 448.
    Bevel5 = addBevelLine(page, "Bevel5", 440);
    Label158 = addLabel(page, "Label158", QStringLiteral("Срезанный конус"), {488, 8},
                        LabelColour::Blue);
    Image29 = addPicture(page, "Image29", catalogue::formulaPicture("cone-truncated-volume"), {496, 24, 154, 52});
    Label182 = addLabel(page, "Label182", QStringLiteral("Объем"), {448, 40});
    Label183
        = addLabel(page, "Label183", QStringLiteral("Площадь боковой поверхности :"), {448, 80});
    Image30 = addPicture(page, "Image30", catalogue::formulaPicture("cone-truncated-lateral-area"), {448, 88, 98, 27});
    // r and R are the radii of the two bases; the four boxes stand r, R, h, a from top to bottom.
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
    // Both results share the four inputs above, whichever of the two buttons is used.
    Label189 = addResultLabel(page, "Label189", {464, 232}, QStringLiteral("V = "));
    Label190 = addResultLabel(page, "Label190", {464, 256}, QStringLiteral("S = "));
    // No caption of their own: they show their actions' "V" and "S".
    SpeedButton21 = addButton(page, "SpeedButton21", QString(), {456, 296, 89, 25},
                              QStringLiteral("Вычислить объём срезанного конуса"));
    SpeedButton22
        = addButton(page, "SpeedButton22", QString(), {552, 296, 81, 25},
                    QStringLiteral("Вычислить площадь боковой поверхности срезанного конуса"));

    // The slant height comes before the height, although it stands below it.
    setTabOrderChain({Edit27, Edit28, Edit29, Edit30, Edit31, Edit32, Edit34, Edit33});
}

QList<PageAction> ConePage::actions()
{
    // Each handler is bound to this page, so the callables are valid only while the page lives;
    // the names must match those the handlers pass to run.
    return {
        {"KonusVAct", std::bind_front(&ConePage::KonusVActExecute, this)},
        {"KonusPrymojVSAct", std::bind_front(&ConePage::KonusPrymojVSActExecute, this)},
        {"KonusSrezVAct", std::bind_front(&ConePage::KonusSrezVActExecute, this)},
        {"KonusSrezSAct", std::bind_front(&ConePage::KonusSrezSActExecute, this)},
    };
}

// Passes exactly the name it is listed under in actions(); the other three handlers do the same
// with theirs.
void ConePage::KonusVActExecute() { run("KonusVAct"); }

void ConePage::KonusPrymojVSActExecute() { run("KonusPrymojVSAct"); }

void ConePage::KonusSrezVActExecute() { run("KonusSrezVAct"); }

void ConePage::KonusSrezSActExecute() { run("KonusSrezSAct"); }

} // namespace numerilo
