#pragma once

#include "calc/calculation.h"

#include <QList>
#include <QStringView>

namespace numerilo {

// A page of calculators as data: its tab's caption, the section title it
// sets, and its calculations in its own order.
struct PageDeclaration
{
    const char *name; // "TabSheet4"
    const char *caption; // of its tab
    const char *title; // the section title: "Планиметрия/Треугольник"
    QList<const Calculation *> calculations;
};

// Every page, declared in calc/ beside its calculations.
const PageDeclaration &quadraticEquationPage();
const PageDeclaration &powerPage();
const PageDeclaration &romanNumeralsPage();
const PageDeclaration &trianglePage();
const PageDeclaration &trapezoidPage();
const PageDeclaration &triangleAndCirclePage();
const PageDeclaration &circleAndRingPage();
const PageDeclaration &conePage();
const PageDeclaration &trigonometryPage();

namespace catalogue {

// Every page with calculations, in the order of their tabs.
const QList<const PageDeclaration *> &pages();
// Every calculation, in the order of the window's action list.
const QList<const Calculation *> &actions();
// The calculation of the id (its action's name), null when none has it.
const Calculation *calculation(QStringView id);
// The page that holds a calculation of the catalogue.
const PageDeclaration &pageOf(const Calculation &calculation);
// A formula picture some calculation declares; a name none declares is a
// fault of the caller and throws std::logic_error.
const FormulaPicture &formulaPicture(const char *name);
// Every formula picture, each once, in the order of the pages.
QList<const FormulaPicture *> formulaPictures();

} // namespace catalogue

} // namespace numerilo
