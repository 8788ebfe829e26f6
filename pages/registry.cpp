/*
 * Lists the window's pages as rows, each holding a factory, the tab group it sits in and its
 * declaration. The list is a function-local static, built on the first call and returned by
 * reference on every call after that. The Top rows come first, with the plane-geometry holder
 * third, followed by the six PlaneGeometry pages.
 */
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

// "using enum" lets the rows name Top and PlaneGeometry without qualification.
const QList<PageRow> &pageRegistry()
{
    using enum PageTabs;
    // The page that holds the plane-geometry tabs; it has no calculations.
    static const PageDeclaration planeGeometry = {"TabSheet3", "Планиметрия",
                                                  "Планиметрия/Треугольник", {}};
    // The nullptr factory marks the one row whose page has no page class. Its declaration is the
    // local planeGeometry, not one returned by a declaration function.
    static const QList<PageRow> rows = {
        {makePage<QuadraticEquationPage>, Top, &quadraticEquationPage()},
        {makePage<PowerPage>, Top, &powerPage()},
        {nullptr, Top, &planeGeometry},
        {makePage<RomanNumeralsPage>, Top, &romanNumeralsPage()},
        {makePage<TrianglePage>, PlaneGeometry, &trianglePage()},
        {makePage<TrapezoidPage>, PlaneGeometry, &trapezoidPage()},
        {makePage<TriangleAndCirclePage>, PlaneGeometry, &triangleAndCirclePage()},
        {makePage<CircleAndRingPage>, PlaneGeometry, &circleAndRingPage()},
        {makePage<ConePage>, PlaneGeometry, &conePage()},
        {makePage<TrigonometryPage>, PlaneGeometry, &trigonometryPage()},
    };
    // The reference stays valid until the program exits, because the list is a static.
    return rows;
}

} // namespace numerilo
