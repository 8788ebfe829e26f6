#include "pages/registry.h"

#include "pages/circleandringpage.h"
#include "pages/conepage.h"
#include "pages/powerpage.h"
#include "pages/quadraticequationpage.h"
#include "pages/romannumeralspage.h"
#include "pages/trapezoidpage.h"
#include "pages/triangleandcirclepage.h"
#include "pages/trianglepage.h"
#include "pages/trigonometrypage.h"

namespace numerilo {

const QList<PageRow> &pageRegistry()
{
    using enum PageTabs;
    static const QList<PageRow> rows = {
        {makePage<QuadraticEquationPage>, Top, "TabSheet1", "Квадратное уравнение",
         "Квадратное уравнение", {21}},
        {makePage<PowerPage>, Top, "TabSheet2", "Возведение в степень",
         "Возведение числа в степень", {11}},
        {nullptr, Top, "TabSheet3", "Планиметрия", "Планиметрия/Треугольник", {}},
        {makePage<RomanNumeralsPage>, Top, "TabSheet8", "Преобразование",
         "Преобразование арабских цифр в римские", {10}},
        {makePage<TrianglePage>, PlaneGeometry, "TabSheet4", "Треугольник",
         "Планиметрия/Треугольник", {1, 2, 3, 4}},
        {makePage<TrapezoidPage>, PlaneGeometry, "TabSheet5", "Трапеция", "Планиметрия/Трапеция",
         {5}},
        {makePage<TriangleAndCirclePage>, PlaneGeometry, "TabSheet6", "Треугольник и круг",
         "Планиметрия/Треугольник и круг", {6, 8, 7, 12, 13, 14}},
        {makePage<CircleAndRingPage>, PlaneGeometry, "TabSheet9", "Круг и кольцо",
         "Планиметрия/Круг и кольцо", {15, 16}},
        {makePage<ConePage>, PlaneGeometry, "TabSheet10", "Конус", "Планиметрия/Конус",
         {17, 18, 19, 20}},
        {makePage<TrigonometryPage>, PlaneGeometry, "TabSheet7", "Cos, Sin,...",
         "Планиметрия/Вычисление cos, sin, tg, ctg", {9}},
    };
    return rows;
}

} // namespace numerilo
