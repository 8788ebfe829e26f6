/*
 * Describes every page of the window as plain data that tests read. Small builder functions fill a
 * Control aggregate by position and leave the remaining fields at their defaults, and disabled()
 * and hidden() take that value and return a changed copy, so they wrap any builder. One function
 * per page puts controls, tab order, arming, Enter bindings and sample calculations into a Page
 * through designated initializers. pages() builds all pages once, in a function-local static, and
 * hands out a reference to it. A QMap orders pages by key text, not by tab number: "TabSheet10"
 * comes before "TabSheet2".
 */
#pragma once

// What each page of the window holds and does, written once per page: its
// controls as the window opens, its tab order, what its check boxes arm, the
// calculations Enter runs from each box, and every calculation with typical
// inputs and what a run of them shows. The page suite checks every page of the
// registry against this, and fails for a page, control or calculation it
// does not find here; other suites take their pages from it.

#include "widgets/entryfilter.h"

#include <QMap>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace pagedata {

// A control of a page as the window opens.
struct Control
{
    // The builders below give each kind its own fields: text only for Label, Button, CheckBox and
    // Group; bitmap only for Picture; entry only for an input Box.
    enum Kind { Label, Picture, Box, Button, CheckBox, Bevel, Group };
    // Has no default; every builder sets it as the first aggregate member.
    Kind kind;
    QString name;
    // label() and heading() pass QSize(0, 0), so the width and height are zero and only the
    // top-left point is fixed. Every other builder gives a full rectangle.
    QRect geometry; // an empty size: a label fitted to its text
    // Also a label's, button's or check box's caption. An empty string is kept as a real value, as
    // for the result labels Label5, Label20 and Label21 or the captionless CheckBox1.
    QString text = {}; // a group box's title
    bool visible = true;
    bool enabled = true;
    bool heading = false; // in blue
    // Set only by box(). resultBox() leaves it empty, which is how an input box differs from a
    // result box of the same Kind.
    std::optional<numerilo::EntryVariant> entry = {}; // an input box's filter
    // Only picture() and stretchedPicture() set it. For any other kind it stays a default QSize,
    // which is invalid (-1 by -1).
    QSize bitmap = {}; // a picture's
    // The bitmap size and the control size may differ. Image5 is 145x113 on screen and 155x123 in
    // the bitmap, so it is scaled rather than clipped.
    bool stretched = false; // a picture drawn to its control's size, not its own
};

// Aggregate order is kind, name, geometry, text. The name is Latin-1 because control names are
// ASCII, and the text is UTF-8 because captions hold Cyrillic.
inline Control label(const char *name, QPoint at, const char *text)
{
    return {Control::Label, QString::fromLatin1(name), {at, QSize(0, 0)}, QString::fromUtf8(text)};
}
// A heading is a label with the heading flag set, so it keeps the zero size that makes it fit its
// text.
inline Control heading(const char *name, QPoint at, const char *text)
{
    Control control = label(name, at, text);
    control.heading = true;
    return control;
}
// The geometry need not match the bitmap. Image3 is 153x129 with a 154x139 bitmap, so without
// stretching its right and bottom edges are cut off.
inline Control picture(const char *name, const QRect &geometry, QSize bitmap)
{
    Control control = {Control::Picture, QString::fromLatin1(name), geometry};
    control.bitmap = bitmap;
    return control;
}
// Builds the picture first and then marks it stretched, so geometry and bitmap keep the same
// meaning as in picture().
inline Control stretchedPicture(const char *name, const QRect &geometry, QSize bitmap)
{
    Control control = picture(name, geometry, bitmap);
    control.stretched = true;
    return control;
}
// Decimal is the filter unless the caller names another one; romanNumerals() passes WholeNumber
// for Edit17.
inline Control box(const char *name, const QRect &geometry,
                   numerilo::EntryVariant entry = numerilo::EntryVariant::Decimal)
{
    Control control = {Control::Box, QString::fromLatin1(name), geometry};
    control.entry = entry;
    return control;
}
// A box a result is written into: no entry filter.
inline Control resultBox(const char *name, const QRect &geometry)
{
    // The entry field stays empty here, unlike box().
    return {Control::Box, QString::fromLatin1(name), geometry};
}
// Button captions are read as UTF-8, like labels, so "Вычислить" comes through intact.
inline Control button(const char *name, const QRect &geometry, const char *text)
{
    return {Control::Button, QString::fromLatin1(name), geometry, QString::fromUtf8(text)};
}
// Unlike the other captions, the text is read as Latin-1. Only ASCII or empty captions such as
// "CheckBox2" or "" come through unchanged.
inline Control checkBox(const char *name, const QRect &geometry, const char *text)
{
    return {Control::CheckBox, QString::fromLatin1(name), geometry, QString::fromLatin1(text)};
}
// A bevel carries only its name and rectangle; the 2-pixel widths in the pages mark the one edge
// that shows.
inline Control bevel(const char *name, const QRect &geometry)
{
    return {Control::Bevel, QString::fromLatin1(name), geometry};
}
// The title goes into text, as the field's own note says for group boxes.
inline Control group(const char *name, const QRect &geometry, const char *title)
{
    return {Control::Group, QString::fromLatin1(name), geometry, QString::fromUtf8(title)};
}
// Takes the Control by value and returns the copy, so it wraps a builder call directly:
// disabled(box("Edit1", ...)).
inline Control disabled(Control control)
{
    control.enabled = false;
    return control;
}
// Works like disabled(). In power() it hides the result box Edit21 and its two labels until a run
// shows them.
inline Control hidden(Control control)
{
    control.visible = false;
    return control;
}

// What ticking a check box enables and turns red; unticking disables the
// same and turns it black.
struct Arming
{
    // Names a CheckBox control of the same page.
    QString checkBox;
    // Controls that the tick enables. Several check boxes may share one control, as Edit10 in
    // triangleAndCircle() is listed under all four.
    QStringList enabled;
    // Usually the caption labels of the armed boxes. Figure letters such as Label85 are included,
    // while headings and result labels are left out.
    QStringList red;
};

// Enter in a box runs these actions, every check box ticked.
struct Enter
{
    // Names a Box control of the same page.
    QString box;
    // Action names from actionList(), in the order they run. Edit10 in triangleAndCircle() runs
    // four of them.
    QStringList actions;
};

// A result control after the run: its text, and its exact form (none for a
// result without one).
struct Result
{
    // Names a label or result box of the same page.
    QString control;
    // The whole text, prefix included, with a comma as the decimal separator, e.g. "S =
    // 19,6349540849362".
    QString text;
    // Left empty when the calculation has no exact form, as in the roman numeral run.
    QString form = {};
};

// A calculation: its action in the window's action list, and a run on
// typical inputs.
struct Calculation
{
    // One of the names in actionList(). Each of its 21 names appears in exactly one page's
    // calculations.
    QString action;
    // The category string that groups calculations of one page; every calculation of a page here
    // shares it.
    QString category;
    // Mostly equal to the action name. The frustum actions have "V" and "S", the same as their
    // buttons' captions.
    QString caption;
    // Each entry is a control name, "=", and the text typed, with a comma decimal separator, as
    // "Edit22=2,5".
    QStringList inputs; // "Edit4=3"
    QList<Result> results;
    QString exactLine; // the status line after the run
    // Lines in order, from the title to the final value; approximate values carry the same digits
    // as the result text.
    QStringList solution; // the run's step in the "Решение" window
    // Used only by trigonometry(), whose "Sin" is also a radio item named by its text in that
    // page's tab order.
    QString choice = {}; // the radio item chosen before the run
};

struct Page
{
    // Every member has a default so that a page function can leave out what it lacks.
    // romanNumerals() has no arming, and circleAndRing() has neither arming nor check boxes.
    // Designated initializers must still follow this declaration order.
    QString title = {}; // the section title
    // In creation order, which is also the order the page functions list them.
    QList<Control> controls = {};
    // Names in focus order; hidden controls such as Edit21 in power() still hold their place.
    QStringList tabOrder = {}; // a radio item by its text
    QList<Arming> arming = {};
    // Keyed by control name; only controls given an accessible name in these pages are listed.
    QMap<QString, QString> names = {}; // accessible names worth spelling out
    QList<Enter> enter = {};
    QList<Calculation> calculations = {}; // in the page's order
};

// The window's action list, in its order.
inline QStringList actionList()
{
    // 21 names in rows of four with one left over. Triug3Act comes before Triug2Act, so the list
    // order is not the order of the numbers in the names.
    return {"SpryamougAct",   "TeorPifagoraAct",     "SravnostAct",      "HravnostorAct",
            "TrapeciaAct",    "Triug1Act",           "Triug3Act",        "Triug2Act",
            "SinCosTgCtgAct", "ArabVRimAct",         "StepenAct",        "PoluperimetrAct",
            "TriugVkruguAct", "TriugVokrugKrugaAct", "CrugSAct",         "KoltsoSAct",
            "KonusVAct",      "KonusPrymojVSAct",    "KonusSrezVAct",    "KonusSrezSAct",
            "UravnenAct"};
}

// Three boxes for a, b and c and three empty labels for D, x1 and x2. The tab order runs backward
// from Edit3 to Edit1. Worked run: a=2, b=-3, c=-1 gives D = 9 + 8 = 17 and x1 = (3 + 4,1231…)/4 ≈
// 1,7808.
inline Page quadraticEquation()
{
    // The single check box arms the button and all three boxes, and Enter in any of them runs the
    // same action.
    return {
        .title = "Квадратное уравнение",
        .controls = {
            checkBox("CheckBox2", {24, 32, 17, 17}, "CheckBox2"),
            picture("Image13", {40, 32, 115, 24}, {115, 24}),
            heading("Label1", {240, 8}, "Квадратное уравнение"),
            label("Label123", {208, 40}, "a ="),
            disabled(box("Edit1", {232, 37, 33, 21})),
            label("Label124", {304, 40}, "b = "),
            disabled(box("Edit2", {328, 37, 33, 21})),
            label("Label125", {392, 40}, "c = "),
            disabled(box("Edit3", {416, 37, 33, 21})),
            heading("Label22", {264, 64}, "Дискриминант"),
            picture("Image14", {16, 72, 93, 24}, {93, 24}),
            label("Label5", {22, 104}, ""),
            heading("Label2", {256, 128}, "Корни уравнения"),
            picture("Image15", {8, 152, 105, 45}, {105, 45}),
            label("Label20", {142, 168}, ""),
            picture("Image16", {8, 208, 108, 47}, {108, 47}),
            label("Label21", {128, 224}, ""),
            disabled(button("SpeedButton2", {264, 312, 105, 33}, "Вычислить")),
        },
        .tabOrder = {"Edit3", "Edit2", "Edit1", "CheckBox2"},
        .arming = {{"CheckBox2", {"SpeedButton2", "Edit1", "Edit2", "Edit3"},
                    {"Label123", "Label124", "Label125"}}},
        .names = {{"Edit1", "Коэффициент a"}, {"CheckBox2", "Включить ввод: квадратное уравнение"}},
        .enter = {{"Edit1", {"UravnenAct"}}, {"Edit2", {"UravnenAct"}}, {"Edit3", {"UravnenAct"}}},
        .calculations = {
            {"UravnenAct", "Uravneniye", "UravnenAct",
             {"Edit1=2", "Edit2=-3", "Edit3=-1"},
             {{"Label5", "D=-3*-3-4*2*-1=17", "17"},
              {"Label20", "x1=(--3+4,12310562561766)/2*2=1,78077640640442", "(3 + √17)/4"},
              {"Label21", "x2=(--3-4,12310562561766)/2*2=-0,280776406404415", "(3 − √17)/4"}},
             "Точно: D = 17; x1 = (3 + √17)/4; x2 = (3 − √17)/4",
             {"Корни квадратного уравнения", "D = b² − 4ac", "D = (-3)² − 4·2·(-1)", "D = 17",
              "x = (−b ± √D)/(2a)", "x = (−(-3) ± √D)/(2·2)",
              "x1 = (3 + √17)/4 ≈ 1,78077640640442", "x2 = (3 − √17)/4 ≈ -0,280776406404415"}},
        },
    };
}

// The result box Edit21 and its labels start hidden, yet Edit21 keeps a place in the tab order.
// The sample run raises 2 to the 10th power, giving 1024.
inline Page power()
{
    return {
        .title = "Возведение числа в степень",
        .controls = {
            checkBox("CheckBox3", {8, 24, 17, 17}, "CheckBox3"),
            label("Label31", {32, 24}, "A  "),
            label("Label32", {40, 16}, "n"),
            label("Label120", {32, 56}, "A = "),
            disabled(box("Edit19", {56, 48, 49, 21})),
            label("Label121", {32, 80}, "n = "),
            disabled(box("Edit20", {56, 72, 49, 21})),
            disabled(button("SpeedButton3", {112, 64, 97, 33}, "Вычислить")),
            hidden(label("Label33", {32, 136}, "A = ")),
            hidden(label("Label122", {40, 128}, "n")),
            hidden(resultBox("Edit21", {56, 128, 121, 21})),
        },
        .tabOrder = {"Edit19", "Edit20", "Edit21", "CheckBox3"},
        .arming = {{"CheckBox3", {"SpeedButton3", "Edit19", "Edit20"}, {"Label120", "Label121"}}},
        .names = {{"Edit20", "Показатель степени n"}},
        .enter = {{"Edit19", {"StepenAct"}}, {"Edit20", {"StepenAct"}}},
        .calculations = {
            {"StepenAct", "Stepen", "StepenAct", {"Edit19=2", "Edit20=10"},
             {{"Edit21", "1024", "1024"}}, "Точно: 2^10 = 1024",
             {"Степень числа", "A^n", "2^10 = 1024"}},
        },
    };
}

// With no check box, its box and button start enabled and the page has no arming entry. 1984
// splits as M + CM + LXXX + IV = MCMLXXXIV.
inline Page romanNumerals()
{
    return {
        .title = "Преобразование арабских цифр в римские",
        .controls = {
            heading("Label119", {240, 72}, "Арабские в римские цифры"),
            box("Edit17", {240, 128, 161, 21}, numerilo::EntryVariant::WholeNumber),
            resultBox("Edit18", {240, 160, 161, 21}),
            button("SpeedButton14", {240, 192, 161, 25}, "Вычислить"),
        },
        .tabOrder = {"Edit17", "Edit18"},
        .names = {{"Edit17", "Число арабскими цифрами"}},
        .enter = {{"Edit17", {"ArabVRimAct"}}},
        .calculations = {
            // A numeral has no exact form.
            {"ArabVRimAct", "Arab", "ArabVRimAct", {"Edit17=1984"},
             {{"Edit18", "MCMLXXXIV"}}, "", {"Число римскими цифрами", "1984 = MCMLXXXIV"}},
        },
    };
}

// Two independent halves, each with one check box arming two buttons. Enter in a box runs both
// calculations of its half. Worked values: legs 5 and 5 give c = √50 = 5√2 ≈ 7,0711, and side 3
// gives S = 9√3/4 ≈ 3,8971 and h = 3√3/2 ≈ 2,5981.
inline Page triangle()
{
    return {
        .title = "Планиметрия/Треугольник",
        .controls = {
            bevel("Bevel1", {320, 0, 2, 327}),
            picture("Image2", {160, 192, 154, 139}, {154, 139}),
            label("Label34", {16, 8}, "Прямоугольный"),
            picture("Image1", {16, 24, 81, 41}, {70, 43}),
            label("Label44", {112, 32}, "a ="),
            disabled(box("Edit4", {136, 24, 49, 21})),
            label("Label45", {112, 56}, "b ="),
            disabled(box("Edit5", {136, 48, 49, 21})),
            label("Label38", {16, 72}, ""),
            disabled(button("SpeedButton4", {8, 96, 97, 25}, "Вычислить")),
            label("Label39", {8, 128}, "Теорема Пифагора"),
            picture("Image9", {8, 144, 99, 36}, {99, 36}),
            label("Label53", {16, 192}, ""),
            disabled(button("SpeedButton5", {8, 240, 97, 25}, "Вычислить")),
            // The same figure as Image2, clipped by its control.
            picture("Image3", {488, 208, 153, 129}, {154, 139}),
            label("Label54", {344, 8}, "Равносторонний"),
            label("Label67", {360, 32}, "a = "),
            disabled(box("Edit6", {384, 24, 41, 21})),
            picture("Image10", {496, 8, 79, 47}, {79, 47}),
            label("Label68", {339, 72}, ""),
            disabled(button("SpeedButton6", {336, 104, 81, 25}, "Вычислить")),
            label("Label61", {440, 168}, "Высота"),
            picture("Image11", {496, 144, 71, 50}, {71, 50}),
            label("Label69", {339, 208}, ""),
            disabled(button("SpeedButton7", {336, 240, 89, 25}, "Вычислить")),
            label("Label4", {520, 240}, "a"),
            label("Label8", {568, 272}, "h"),
            label("Label9", {568, 312}, "a"),
            label("Label10", {600, 248}, "a"),
            checkBox("CheckBox4", {0, 32, 17, 17}, "CheckBox4"),
            checkBox("CheckBox5", {336, 24, 17, 25}, "CheckBox5"),
        },
        .tabOrder = {"Edit4", "Edit5", "Edit6", "CheckBox4", "CheckBox5"},
        .arming = {{"CheckBox4", {"SpeedButton4", "SpeedButton5", "Edit4", "Edit5"},
                    {"Label44", "Label45"}},
                   // Not the h of the figure.
                   {"CheckBox5", {"SpeedButton6", "SpeedButton7", "Edit6"},
                    {"Label67", "Label4", "Label9", "Label10"}}},
        .names = {{"Edit4", "Катет a"},
                  {"Image1", "Площадь прямоугольного треугольника: S равно a умножить на b, "
                             "делённое на 2"}},
        .enter = {{"Edit4", {"SpryamougAct", "TeorPifagoraAct"}},
                  {"Edit5", {"SpryamougAct", "TeorPifagoraAct"}},
                  {"Edit6", {"SravnostAct", "HravnostorAct"}}},
        .calculations = {
            {"SpryamougAct", "Triugolnik", "SpryamougAct", {"Edit4=3", "Edit5=4"},
             {{"Label38", "S = (3*4)/2 = 6", "6"}}, "Точно: S = 6",
             {"Площадь прямоугольного треугольника", "S = ab/2", "S = 3·4/2", "S = 6"}},
            {"TeorPifagoraAct", "Triugolnik", "TeorPifagoraAct", {"Edit4=5", "Edit5=5"},
             {{"Label53", "c = Корень(5*5+5*5)= 7,07106781186548", "5√2"}}, "Точно: c = 5√2",
             {"Гипотенуза прямоугольного треугольника", "c = √(a² + b²)", "c = √(5² + 5²)",
              "c = 5√2 ≈ 7,07106781186548"}},
            {"SravnostAct", "Triugolnik", "SravnostAct", {"Edit6=3"},
             {{"Label68", "S = (3*3*1,732)/4 = 3,89711431702997", "9√3/4"}}, "Точно: S = 9√3/4",
             {"Площадь равностороннего треугольника", "S = a²√3/4", "S = 3²√3/4",
              "S = 9√3/4 ≈ 3,89711431702997"}},
            {"HravnostorAct", "Triugolnik", "HravnostorAct", {"Edit6=3"},
             {{"Label69", "H = (3*1,732)/2 = 2,59807621135332", "3√3/2"}}, "Точно: H = 3√3/2",
             {"Высота равностороннего треугольника", "h = a√3/2", "h = 3√3/2",
              "h = 3√3/2 ≈ 2,59807621135332"}},
        },
    };
}

// Image4 is drawn at its own size and clipped, while Image5 is stretched. Worked run: a=3, b=4,
// h=3 gives S = (3 + 4)/2·3 = 21/2 = 10,5.
inline Page trapezoid()
{
    return {
        .title = "Планиметрия/Трапеция",
        .controls = {
            picture("Image4", {232, 32, 153, 105}, {144, 106}),
            label("Label74", {320, 56}, "h"),
            label("Label75", {296, 112}, "b"),
            label("Label76", {296, 18}, "a"),
            stretchedPicture("Image5", {416, 32, 145, 113}, {155, 123}),
            label("Label77", {544, 80}, "b"),
            label("Label78", {424, 106}, "a"),
            label("Label79", {488, 112}, "h"),
            heading("Label3", {264, 8}, "Трапеция"),
            picture("Image12", {48, 8, 90, 45}, {90, 45}),
            label("Label80", {24, 72}, "a = "),
            disabled(box("Edit7", {48, 64, 65, 21})),
            label("Label81", {24, 96}, "b = "),
            disabled(box("Edit8", {48, 88, 65, 21})),
            label("Label82", {24, 120}, "h = "),
            disabled(box("Edit9", {48, 112, 65, 21})),
            label("Label83", {24, 160}, ""),
            disabled(button("SpeedButton8", {16, 192, 105, 25}, "Вычислить")),
            // Without a caption.
            checkBox("CheckBox1", {24, 16, 17, 25}, ""),
        },
        .tabOrder = {"Edit7", "Edit8", "Edit9", "CheckBox1"},
        // Every caption and letter, not the heading or the result.
        .arming = {{"CheckBox1", {"SpeedButton8", "Edit7", "Edit8", "Edit9"},
                    {"Label80", "Label81", "Label82", "Label76", "Label74", "Label75", "Label79",
                     "Label78", "Label77"}}},
        .names = {{"Edit9", "Высота h"}},
        .enter = {{"Edit7", {"TrapeciaAct"}}, {"Edit8", {"TrapeciaAct"}},
                  {"Edit9", {"TrapeciaAct"}}},
        .calculations = {
            {"TrapeciaAct", "Trapecia", "TrapeciaAct", {"Edit7=3", "Edit8=4", "Edit9=3"},
             {{"Label83", "S = ((3+4)/2)*3=10,5", "21/2"}}, "Точно: S = 21/2",
             {"Площадь трапеции", "S = (a + b)/2·h", "S = (3 + 4)/2·3", "S = 21/2 = 10,5"}},
        },
    };
}

// On the left, four check boxes share the boxes Edit10 to Edit14, each arming its own button and
// one result label. On the right, Edit22 and Edit23 start enabled and belong to no arming. Worked
// values with sides 3, 4, 5: p = 6 and Heron gives √(6·3·2·1) = 6. The sine route gives
// 3·4·(√3/2)/2 = 3√3 ≈ 5,1962.
inline Page triangleAndCircle()
{
    // The outer-circle run gives 3·4·5/(4·2,5) = 60/10 = 6, and the inner-circle run gives p·r =
    // 6·1 = 6.
    return {
        .title = "Планиметрия/Треугольник и круг",
        .controls = {
            // The triangle's blank top rows lie above the page.
            picture("Image6", {152, -32, 153, 129}, {153, 128}),
            label("Label84", {232, 48}, "h"),
            label("Label85", {224, 88}, "a"),
            label("Label86", {200, 32}, "b"),
            label("Label87", {272, 40}, "c"),
            label("Label88", {236, 0}, "A"),
            label("Label89", {152, 88}, "C"),
            label("Label90", {296, 88}, "B"),
            label("Label103", {152, 112}, "a = "),
            label("Label104", {152, 136}, "b ="),
            label("Label105", {232, 112}, "c = "),
            label("Label106", {232, 136}, "h ="),
            label("Label107", {141, 160}, "/ C = "),
            label("Label108", {142, 160}, "_"),
            disabled(button("SpeedButton9", {8, 296, 65, 25}, "S1")),
            label("Label109", {16, 192}, "S1 = "),
            label("Label110", {16, 216}, "S2 = "),
            label("Label111", {16, 240}, "S3 = "),
            label("Label112", {22, 264}, "p = "),
            disabled(button("SpeedButton10", {80, 296, 73, 25}, "S2")),
            disabled(button("SpeedButton11", {160, 296, 73, 25}, "S3")),
            disabled(button("SpeedButton12", {240, 296, 65, 25}, "p")),
            label("Label113", {40, 192}, ""),
            label("Label114", {40, 240}, ""),
            label("Label115", {40, 216}, ""),
            label("Label7", {40, 264}, ""),
            picture("Image17", {24, 80, 66, 44}, {66, 44}),
            picture("Image18", {24, 32, 121, 44}, {121, 44}),
            picture("Image19", {24, 0, 202, 32}, {202, 32}),
            picture("Image20", {16, 120, 108, 41}, {108, 41}),
            disabled(box("Edit10", {168, 104, 57, 21})),
            disabled(box("Edit11", {168, 128, 57, 21})),
            disabled(box("Edit12", {248, 104, 57, 21})),
            disabled(box("Edit13", {248, 128, 57, 21})),
            disabled(box("Edit14", {168, 152, 57, 21})),
            checkBox("CheckBox6", {0, 16, 17, 17}, "CheckBox6"),
            checkBox("CheckBox7", {0, 48, 17, 17}, "CheckBox7"),
            checkBox("CheckBox8", {0, 96, 17, 17}, "CheckBox8"),
            checkBox("CheckBox9", {0, 128, 17, 17}, "CheckBox9"),

            bevel("Bevel2", {311, 0, 2, 327}),
            // Clipped below.
            picture("Image21", {320, 8, 73, 41}, {70, 47}),
            label("Label126", {438, 16}, "R = "),
            box("Edit22", {456, 8, 57, 21}),
            label("Label127", {320, 56}, "S = "),
            button("SpeedButton15", {320, 96, 73, 25}, "Вычислить"),
            // Clipped by the page.
            picture("Image7", {536, 0, 153, 129}, {153, 128}),
            label("Label141", {636, 8}, "A"),
            label("Label137", {560, 96}, "C"),
            label("Label139", {656, 96}, "B"),
            label("Label143", {608, 56}, "O"),
            label("Label144", {576, 48}, "R"),
            picture("Image22", {328, 152, 58, 27}, {58, 27}),
            label("Label131", {432, 168}, "r ="),
            box("Edit23", {448, 160, 49, 21}),
            label("Label130", {328, 200}, "S ="),
            button("SpeedButton16", {320, 240, 73, 25}, "Вычислить"),
            // Clipped to 113 rows.
            picture("Image8", {512, 168, 161, 113}, {153, 128}),
            label("Label142", {580, 160}, "A"),
            label("Label138", {512, 272}, "C"),
            label("Label140", {664, 272}, "B"),
            label("Label145", {592, 216}, "r"),
        },
        .tabOrder = {"Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit22", "Edit23",
                     "CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9"},
        .arming = {{"CheckBox6", {"SpeedButton11", "Edit10", "Edit11", "Edit12"},
                    {"Label103", "Label104", "Label105", "Label85", "Label87", "Label86",
                     "Label111"}},
                   // The angle sign and C included.
                   {"CheckBox7", {"SpeedButton10", "Edit10", "Edit11", "Edit14"},
                    {"Label103", "Label104", "Label107", "Label108", "Label110", "Label85",
                     "Label86", "Label89"}},
                   {"CheckBox8", {"SpeedButton9", "Edit10", "Edit13"},
                    {"Label103", "Label106", "Label85", "Label84", "Label109"}},
                   {"CheckBox9", {"SpeedButton12", "Edit10", "Edit11", "Edit12"},
                    {"Label103", "Label104", "Label105", "Label85", "Label86", "Label87",
                     "Label112"}}},
        .names = {{"Edit10", "Сторона a"},
                  {"CheckBox6", "Включить ввод: площадь по формуле Герона"}},
        .enter = {{"Edit10", {"Triug1Act", "Triug2Act", "Triug3Act", "PoluperimetrAct"}},
                  {"Edit11", {"Triug2Act", "Triug3Act", "PoluperimetrAct"}},
                  {"Edit12", {"Triug3Act", "PoluperimetrAct"}},
                  {"Edit13", {"Triug1Act"}},
                  {"Edit14", {"Triug2Act"}},
                  {"Edit22", {"TriugVkruguAct"}},
                  {"Edit23", {"TriugVokrugKrugaAct"}}},
        .calculations = {
            {"Triug1Act", "TriugIKrug", "Triug1Act", {"Edit10=3", "Edit13=5"},
             {{"Label113", "7,5", "15/2"}}, "Точно: S1 = 15/2",
             {"Площадь треугольника по стороне и высоте", "S1 = ah/2", "S1 = 3·5/2",
              "S1 = 15/2 = 7,5"}},
            {"Triug2Act", "TriugIKrug", "Triug2Act", {"Edit10=3", "Edit11=4", "Edit14=60"}, {{"Label115", "5,19615242270663", "3√3"}}, "Точно: S2 = 3√3",
             {"Площадь треугольника по двум сторонам и углу между ними", "S2 = ab·sin C/2",
              "S2 = 3·4·sin 60°/2", "S2 = 3√3 ≈ 5,19615242270663"}},
            {"Triug3Act", "TriugIKrug", "Triug3Act", {"Edit10=3", "Edit11=4", "Edit12=5"},
             {{"Label114", "6", "6"}}, "Точно: S3 = 6",
             {"Площадь треугольника по формуле Герона", "p = (a + b + c)/2", "p = (3 + 4 + 5)/2",
              "S3 = √(p(p − a)(p − b)(p − c))", "S3 = √(p(p − 3)(p − 4)(p − 5))", "S3 = 6"}},
            {"PoluperimetrAct", "TriugIKrug", "PoluperimetrAct",
             {"Edit10=3", "Edit11=4", "Edit12=5"}, {{"Label7", "6", "6"}}, "Точно: p = 6",
             {"Полупериметр треугольника", "p = (a + b + c)/2", "p = (3 + 4 + 5)/2", "p = 6"}},
            {"TriugVkruguAct", "TriugIKrug", "TriugVkruguAct",
             {"Edit10=3", "Edit11=4", "Edit12=5", "Edit22=2,5"},
             {{"Label127", "S = 6", "6"}}, "Точно: S = 6",
             {"Площадь треугольника через радиус описанной окружности", "S = abc/(4R)",
              "S = 3·4·5/(4·2,5)", "S = 6"}},
            {"TriugVokrugKrugaAct", "TriugIKrug", "TriugVokrugKrugaAct",
             {"Edit10=3", "Edit11=4", "Edit12=5", "Edit23=1"},
             {{"Label130", "S = 6", "6"}}, "Точно: S = 6",
             {"Площадь треугольника через радиус вписанной окружности", "p = (a + b + c)/2",
              "p = (3 + 4 + 5)/2", "S = pr", "S = p·1", "S = 6"}},
        },
    };
}

// No check box, so both halves start enabled and one button per half runs its action. Worked
// values: R = 2,5 gives S = 6,25π = 25π/4 ≈ 19,635 and L = 5π. The ring with R=3, r=2 gives π(9 −
// 4) = 5π.
inline Page circleAndRing()
{
    return {
        .title = "Планиметрия/Круг и кольцо",
        .controls = {
            heading("Label149", {120, 8}, "Круг"),
            label("Label133", {8, 24}, "Площадь"),
            picture("Image23", {56, 16, 61, 29}, {61, 29}),
            label("Label146", {24, 64}, "R = "),
            box("Edit24", {48, 56, 57, 21}),
            label("Label147", {27, 96}, "S = "),
            label("Label134", {8, 176}, "Длина круга "),
            picture("Image24", {80, 168, 68, 29}, {68, 29}),
            label("Label148", {16, 200}, "L ="),
            button("SpeedButton17", {16, 272, 105, 25}, "Вычислить"),
            // The bevel's left edge, the only part of it that shows.
            bevel("Bevel3", {320, 0, 2, 327}),
            heading("Label150", {488, 8}, "Кольцо"),
            label("Label151", {344, 32}, "Площадь"),
            picture("Image25", {400, 16, 105, 31}, {105, 31}),
            label("Label154", {368, 72}, "R = "),
            box("Edit25", {392, 64, 81, 21}),
            label("Label155", {368, 96}, "r = "),
            box("Edit26", {392, 88, 81, 21}),
            button("SpeedButton18", {336, 120, 81, 25}, "Вычислить"),
            label("Label156", {336, 160}, "S = "),
        },
        .tabOrder = {"Edit24", "Edit25", "Edit26"},
        .names = {{"Edit26", "Внутренний радиус кольца r"},
                  {"Image23", "Площадь круга: S равно пи умножить на R в квадрате"}},
        .enter = {{"Edit24", {"CrugSAct"}}, {"Edit25", {"KoltsoSAct"}},
                  {"Edit26", {"KoltsoSAct"}}},
        .calculations = {
            {"CrugSAct", "Crug", "CrugSAct", {"Edit24=2,5"},
             {{"Label147", "S = 19,6349540849362", "25π/4"},
              {"Label148", "L = 15,707963267949", "5π"}},
             "Точно: S = 25π/4; L = 5π",
             {"Площадь и длина круга", "S = πR²", "S = π·2,5²", "S = 25π/4 ≈ 19,6349540849362",
              "L = 2πR", "L = 2π·2,5", "L = 5π ≈ 15,707963267949"}},
            {"KoltsoSAct", "Crug", "KoltsoSAct", {"Edit25=3", "Edit26=2"},
             {{"Label156", "S = 15,707963267949", "5π"}}, "Точно: S = 5π",
             {"Площадь кольца", "S = π(R² − r²)", "S = π(3² − 2²)", "S = 5π ≈ 15,707963267949"}},
        },
    };
}

// Three parts split by bevels and always enabled. Worked values: the right cone with r=3, h=4 has
// slant √(9 + 16) = 5, so V = 12π and S = π·3·5 = 15π. The frustum with r=1, R=2, h=3 gives V =
// π·3·(1 + 2 + 4)/3 = 7π.
inline Page cone()
{
    return {
        .title = "Планиметрия/Конус",
        .controls = {
            // The bevels' inner edges, the only parts of them that show.
            bevel("Bevel4", {183, 0, 2, 327}),
            heading("Label159", {64, 8}, "Конус"),
            picture("Image26", {56, 32, 66, 43}, {66, 43}),
            label("Label160", {8, 48}, "Объем"),
            label("Label164", {16, 72}, "S - площадь основы "),
            label("Label165", {56, 96}, "S = "),
            box("Edit27", {80, 88, 49, 21}),
            label("Label166", {56, 120}, "h = "),
            box("Edit28", {80, 112, 49, 21}),
            label("Label167", {8, 152}, "V = "),
            button("SpeedButton19", {24, 296, 129, 25}, "Вычислить"),

            heading("Label157", {248, 8}, "Прямой круговой конус"),
            picture("Image27", {256, 24, 76, 45}, {76, 45}),
            label("Label168", {200, 40}, "Объем"),
            label("Label173", {192, 72}, "Площадь боковой поверхности :"),
            picture("Image28", {192, 88, 114, 31}, {114, 31}),
            label("Label178", {200, 128}, "r = "),
            box("Edit29", {224, 120, 73, 21}),
            label("Label179", {200, 152}, "h = "),
            box("Edit30", {224, 144, 73, 21}),
            label("Label180", {200, 176}, "V = "),
            label("Label181", {200, 200}, "S = "),
            button("SpeedButton20", {208, 296, 193, 25}, "Вычислить"),

            bevel("Bevel5", {440, 0, 2, 327}),
            heading("Label158", {488, 8}, "Срезанный конус"),
            picture("Image29", {496, 24, 154, 52}, {154, 52}),
            label("Label182", {448, 40}, "Объем"),
            label("Label183", {448, 80}, "Площадь боковой поверхности :"),
            picture("Image30", {448, 88, 98, 27}, {98, 27}),
            label("Label185", {480, 120}, "r = "),
            box("Edit31", {504, 112, 73, 21}),
            label("Label186", {480, 144}, "R = "),
            box("Edit32", {504, 136, 73, 21}),
            label("Label187", {480, 168}, "h = "),
            box("Edit33", {504, 160, 73, 21}),
            label("Label188", {480, 192}, "a = "),
            box("Edit34", {504, 184, 73, 21}),
            label("Label189", {464, 232}, "V = "),
            label("Label190", {464, 256}, "S = "),
            // These two show their actions' captions.
            button("SpeedButton21", {456, 296, 89, 25}, "V"),
            button("SpeedButton22", {552, 296, 81, 25}, "S"),
        },
        // The slant height before the height, although it stands below it.
        .tabOrder = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit34",
                     "Edit33"},
        .names = {{"Edit34", "Образующая срезанного конуса a"},
                  {"Image26", "Объём конуса: V равно S умножить на h, делённое на 3"}},
        .enter = {{"Edit27", {"KonusVAct"}},
                  {"Edit28", {"KonusVAct"}},
                  {"Edit29", {"KonusPrymojVSAct"}},
                  {"Edit30", {"KonusPrymojVSAct"}},
                  {"Edit31", {"KonusSrezVAct", "KonusSrezSAct"}},
                  {"Edit32", {"KonusSrezVAct", "KonusSrezSAct"}},
                  {"Edit33", {"KonusSrezVAct"}},
                  {"Edit34", {"KonusSrezSAct"}}},
        .calculations = {
            {"KonusVAct", "Konus", "KonusVAct", {"Edit27=3", "Edit28=4"},
             {{"Label167", "V= 4", "4"}}, "Точно: V = 4",
             {"Объём конуса", "V = Sh/3", "V = 3·4/3", "V = 4"}},
            {"KonusPrymojVSAct", "Konus", "KonusPrymojVSAct", {"Edit29=3", "Edit30=4"},
             {{"Label180", "V = 37,6991118430775", "12π"},
              {"Label181", "S = 47,1238898038469", "15π"}},
             "Точно: V = 12π; S = 15π",
             {"Объём и боковая поверхность прямого кругового конуса", "V = πr²h/3",
              "V = π·3²·4/3", "V = 12π ≈ 37,6991118430775", "S = πr√(r² + h²)",
              "S = π·3·√(3² + 4²)", "S = 15π ≈ 47,1238898038469"}},
            {"KonusSrezVAct", "Konus", "V", {"Edit31=1", "Edit32=2", "Edit33=3"},
             {{"Label189", "V = 21,9911485751286", "7π"}}, "Точно: V = 7π",
             {"Объём срезанного конуса", "V = πh(r² + rR + R²)/3",
              "V = π·3·(1² + 1·2 + 2²)/3", "V = 7π ≈ 21,9911485751286"}},
            {"KonusSrezSAct", "Konus", "S", {"Edit31=1", "Edit32=2", "Edit34=5"},
             {{"Label190", "S = 47,1238898038469", "15π"}}, "Точно: S = 15π",
             {"Площадь боковой поверхности срезанного конуса", "S = πa(R + r)",
              "S = π·5·(2 + 1)", "S = 15π ≈ 47,1238898038469"}},
        },
    };
}

// A single box feeds one action whose function comes from the radio group. The radio items are
// named in the tab order by their texts, between the two boxes. Unlike the other pages, the sample
// result uses a point and four decimals: sin 15° ≈ 0.2588.
inline Page trigonometry()
{
    return {
        .title = "Планиметрия/Вычисление cos, sin, tg, ctg",
        .controls = {
            label("Label117", {144, 56}, "Введите угол в градусах"),
            box("Edit15", {144, 72, 129, 21}),
            label("Label118", {80, 112}, "Результат:"),
            resultBox("Edit16", {144, 104, 177, 21}),
            group("RadioGroup1", {384, 40, 129, 73}, "Выбирите необходимое"),
            button("SpeedButton13", {264, 216, 129, 33}, "Вычислить"),
        },
        .tabOrder = {"Edit15", "Sin", "Cos", "Tg", "Ctg", "Edit16"},
        .names = {{"Edit15", "Угол в градусах"}},
        .enter = {{"Edit15", {"SinCosTgCtgAct"}}},
        .calculations = {
            {"SinCosTgCtgAct", "SCTCt", "SinCosTgCtgAct", {"Edit15=15"},
             {{"Edit16", "0.2588", "(√6 − √2)/4"}}, "Точно: sin 15° = (√6 − √2)/4",
             {"Значение тригонометрической функции", "sin 15° = (√6 − √2)/4 ≈ 0.2588"}, "Sin"},
        },
    };
}

// Every page by its name.
inline const QMap<QString, Page> &pages()
{
    // Built on the first call only, and the language makes that first initialization happen once
    // even across threads. Every call afterward returns the same map.
    static const QMap<QString, Page> all = {
        {"TabSheet1", quadraticEquation()}, {"TabSheet2", power()},
        {"TabSheet8", romanNumerals()},     {"TabSheet4", triangle()},
        {"TabSheet5", trapezoid()},         {"TabSheet6", triangleAndCircle()},
        {"TabSheet9", circleAndRing()},     {"TabSheet10", cone()},
        {"TabSheet7", trigonometry()},
    };
    // A reference to the static, valid for the rest of the program; callers read it and cannot
    // change it.
    return all;
}

} // namespace pagedata
