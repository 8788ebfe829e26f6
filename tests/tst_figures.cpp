/*
 * Tests the figure sketches by drawing each one from box texts and checking what comes out.
 * `sketchOf` turns the texts into `Number` values and calls the figure's builder, and `drawnSvg`
 * renders the drawing with `svg` and reads it back into `Shape` records found by their class
 * attribute. Geometry tests compare drawn corners, lines, circles and curves with the typed
 * numbers, within `kTolerance` of the expected value. Other tests check the sentence, description,
 * notes and labels a `Sketch` carries, the label rectangles from `Placement`, and raster and PDF
 * painting. They also check that extreme or non-finite input never puts "nan" or "inf" into the
 * output.
 */
#include "core/calcerror.h"
#include "core/numberreading.h"
#include "exact/exact.h"
#include "figures/figures.h"
#include "figures/placement.h"
#include "painting/rendering.h"
#include "core/resultformatting.h"
#include "formulas/quadratic.h"
#include "formulas/triangle.h"
#include "formulas/trianglecircle.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

using namespace numerilo;
using namespace numerilo::figure;

namespace {

// Every `svg` and `paint` call uses these colours, so the pixel checks in
// `paintingFillsItsBoxAndNothingElse` can look for a dark pixel, a strongly blue pixel and the
// ground colour.
const Colours kColours {Qt::black, QColor(0, 90, 200), Qt::white};
// The SVG size for every `drawnSvg` call; `extremeInputsDrawOnlyFiniteNumbers` also paints into an
// image of the same 200 by 160 size.
const QSizeF kSize(200, 160);
// Drawn lengths keep their proportions to this share.
constexpr double kTolerance = 0.005;

// The figures of numbers, and how many boxes each takes.
const std::pair<const char *, int> kBoxes[] = {
    {"rightTriangle", 2},    {"equilateralTriangle", 1},  {"rightTrapezoid", 3},
    {"triangleByHeight", 2}, {"triangleByAngle", 3},      {"triangleBySides", 3},
    {"triangleInCircle", 4}, {"triangleAroundCircle", 4}, {"circle", 1},
    {"ring", 2},             {"coneByBaseArea", 2},       {"rightCone", 2},
    {"truncatedCone", 3},    {"truncatedConeBySlant", 3}, {"parabola", 3}};

// "NaN", "Inf" and "-Inf" stand for what no page passes.
Number number(const QString &typed, QChar separator)
{
    // These three texts bypass `readInput` and `exact::read`, so a test can hand a builder NaN or
    // an infinity directly, with no exact value.
    const std::map<QString, double> notFinite {
        {"NaN", qQNaN()}, {"Inf", qInf()}, {"-Inf", -qInf()}};
    // `count` rather than `at` because most texts are not in the map and must fall through to
    // normal reading.
    if (notFinite.count(typed) != 0)
        return {typed, notFinite.at(typed), std::nullopt};
    // Other texts are read twice: once as a double with the given separator, and once into the
    // exact form used by the `exact::` routines.
    return {typed, readInput(typed, separator), exact::read(typed, separator)};
}

// Unknown names make `std::map::at` throw `std::out_of_range`, so a test row with a misspelled
// function fails loudly.
TrigFunction functionNamed(const QString &name)
{
    // The short names "tg" and "ctg" are the ones test rows and expected sentences use, for
    // example "tg 90° …".
    const std::map<QString, TrigFunction> functions {{"sin", TrigFunction::Sine},
                                                     {"cos", TrigFunction::Cosine},
                                                     {"tg", TrigFunction::Tangent},
                                                     {"ctg", TrigFunction::Cotangent}};
    // Called twice per unit-circle sketch in `unitCircleOf`, once for `TrigValue` and once for
    // `unitCircle`.
    return functions.at(name);
}

// A value the figure asks for, as the calculations give it: the formula
// routine and its exact twin, without a decimal where the routine fails.
Later routineValue(const std::function<double()> &routine, const exact::Exact &exactValue,
                   QChar separator)
{
    // Starts as NaN and stays NaN when the routine throws `CalcError`, so `worked` receives NaN
    // beside the exact value instead of the test aborting.
    long double value = qQNaN();
    try {
        // The routine runs here, before `routineValue` returns, so lambdas that capture the box
        // numbers by reference use them only while they are alive.
        value = routine();
    } catch (const CalcError &) {
    }
    // The `Worked` value is computed once, now, and copied into the returned callable, so calling
    // the `Later` repeatedly gives the same result.
    return [worked = worked(value, exactValue, separator)] { return worked; };
}

// The parabola as the quadratic page calls it: with its D and the roots it
// computed, none when D < 0 or when a root fails.
Sketch parabolaOf(const Number &a, const Number &b, const Number &c, QChar separator)
{
    // Both roots stay empty unless the discriminant is computed and is not negative.
    std::optional<Worked> x1;
    std::optional<Worked> x2;
    // NaN until `Discriminant` succeeds; a NaN fails `d >= 0` below, so a failed discriminant also
    // leaves the roots empty.
    double d = qQNaN();
    try {
        // May throw `CalcError`, for instance for a = 0; the catch below then leaves `d` NaN.
        d = Discriminant(a.value, b.value, c.value);
        // Equal to zero still passes, so a double root such as a=1, b=2, c=1 gives x1 = x2 = -1
        // and the label "x₁ = x₂ = -1".
        if (d >= 0) {
            // `RealRoots` takes the discriminant already computed rather than working it out
            // again.
            const QuadraticRoots roots = RealRoots(a.value, b.value, c.value, d);
            // Each root is formatted with the page's separator, so with ',' the roots of 1, -3, 2
            // become "2" and "1".
            x1 = Worked {roots.x1, formatResult(roots.x1, separator)};
            x2 = Worked {roots.x2, formatResult(roots.x2, separator)};
        }
    } catch (const CalcError &) {
    }
    // The discriminant has no typed text; its exact value is worked out from the exact forms of a,
    // b and c, separately from the double `d`.
    const Number discriminant {QString(), d, exact::Discriminant(a.exact, b.exact, c.exact)};
    // `d` is handed over even when it is NaN, so the `parabola` builder sees the same state as the
    // quadratic page.
    return parabola(a, b, c, discriminant, x1, x2, separator);
}

// The unit circle with the value as the trigonometric page gives it.
Sketch unitCircleOf(const QString &function, const QString &degrees)
{
    // Left empty when `TrigValue` throws, as at a pole such as tg 90°, and the figure then gets no
    // value.
    std::optional<Worked> value;
    try {
        // `toInt` gives 0 for text that is not an integer; every row here passes integers in the
        // `int` range, including `INT_MIN` and `INT_MAX`.
        const long double at = TrigValue(functionNamed(function), degrees.toInt());
        // Formatted to four decimals; the label test expects "tg 30° = 0.5774" with a full stop
        // even when the separator is a comma.
        value = Worked {at, formatFixed4(at)};
    } catch (const CalcError &) {
    }
    // The angle is passed as an `int`, not reduced, so the builder itself must handle 390°, -45°
    // or `INT_MIN`.
    return unitCircle(functionNamed(function), degrees.toInt(), value);
}

// Every figure by name, from the texts of its boxes in order; the unit circle
// takes the function's name and the degrees.
Sketch sketchOf(const QString &figure, const QStringList &typed, QChar separator = u',')
{
    using Build = std::function<Sketch(const std::vector<Number> &, QChar)>;
    // Built once. Each key is a figure name from `kBoxes`, and each lambda reads `n` by index, so
    // `typed` must hold at least as many texts as that figure has boxes. Extra texts are ignored,
    // which lets `sidesAreInProportion` pass four texts to `triangleBySides`.
    static const std::map<QString, Build> builders {
        {"rightTriangle",
         [](auto &n, QChar s) {
             // The hypotenuse comes from both `Hypotenuse` on doubles and `exact::Hypotenuse`; for
             // legs 3 and 4 the label test expects "c = 5", and for 1 and 1 it expects "c = √2".
             return rightTriangle(n[0], n[1],
                                  routineValue([&] { return Hypotenuse(n[0].value, n[1].value); },
                                               exact::Hypotenuse(n[0].exact, n[1].exact), s));
         }},
        {"equilateralTriangle",
         [](auto &n, QChar s) {
             // The height is computed the same way; side 2 gives the label "H = √3".
             return equilateralTriangle(
                 n[0], routineValue([&] { return EquilateralHeight(n[0].value); },
                                    exact::EquilateralHeight(n[0].exact), s));
         }},
        {"rightTrapezoid", [](auto &n, QChar s) { return rightTrapezoid(n[0], n[1], n[2], s); }},
        {"triangleByHeight", [](auto &n, QChar s) { return triangleByHeight(n[0], n[1], s); }},
        {"triangleByAngle", [](auto &n, QChar s) { return triangleByAngle(n[0], n[1], n[2], s); }},
        {"triangleBySides", [](auto &n, QChar s) { return triangleBySides(n[0], n[1], n[2], s); }},
        {"triangleInCircle",
         [](auto &n, QChar s) {
             // The fourth box is the typed R. The circumradius of the three sides is passed
             // alongside it, so the builder can compare the two and form a sentence when they
             // disagree.
             return triangleInCircle(
                 n[0], n[1], n[2], n[3],
                 routineValue([&] { return Circumradius(n[0].value, n[1].value, n[2].value); },
                              exact::Circumradius(n[0].exact, n[1].exact, n[2].exact), s));
         }},
        {"triangleAroundCircle",
         [](auto &n, QChar s) {
             // Same pattern with the inradius; sides 3, 4, 5 give r = 1, and a typed r of 2
             // produces the contradiction sentence.
             return triangleAroundCircle(
                 n[0], n[1], n[2], n[3],
                 routineValue([&] { return Inradius(n[0].value, n[1].value, n[2].value); },
                              exact::Inradius(n[0].exact, n[1].exact, n[2].exact), s));
         }},
        {"circle", [](auto &n, QChar s) { return circle(n[0], s); }},
        {"ring", [](auto &n, QChar s) { return ring(n[0], n[1], s); }},
        {"coneByBaseArea", [](auto &n, QChar s) { return coneByBaseArea(n[0], n[1], s); }},
        {"rightCone",
         [](auto &n, QChar s) {
             // The slant is the hypotenuse of radius and height: r = 3, h = 4 give l = 5.
             return rightCone(n[0], n[1],
                              routineValue([&] { return Hypotenuse(n[0].value, n[1].value); },
                                           exact::Hypotenuse(n[0].exact, n[1].exact), s));
         }},
        {"truncatedCone", [](auto &n, QChar s) { return truncatedCone(n[0], n[1], n[2], s); }},
        {"truncatedConeBySlant",
         [](auto &n, QChar s) { return truncatedConeBySlant(n[0], n[1], n[2], s); }},
        {"parabola", [](auto &n, QChar s) { return parabolaOf(n[0], n[1], n[2], s); }},
    };
    // The unit circle is handled before number conversion because its first text is a function
    // name and its second an integer angle, neither read through `number`.
    if (figure == "unitCircle")
        return unitCircleOf(typed[0], typed[1]);
    // The texts are converted in box order, so `n[0]` is the first box of the figure.
    std::vector<Number> numbers;
    // Special texts such as "NaN" are recognised here through `number`, before any builder sees
    // them.
    for (const QString &text : typed)
        numbers.push_back(number(text, separator));
    // `at` throws for a figure name missing from the map.
    return builders.at(figure)(numbers, separator);
}

// An element of the SVG read back.
struct Shape
{
    // The element name, such as "circle", "line", "polygon", "path" or "text".
    QString tag;
    // The element's class attribute, which the drawing uses to name each part, such as "figure",
    // "radius" or "root"; it is empty when there is no class.
    QString role;
    // All attributes are kept so any coordinate can be read later by name.
    QXmlStreamAttributes attributes;
    // Only filled for text elements, from `readElementText`.
    QString text;

    // Reads a numeric attribute; a missing or non-numeric attribute reads as 0, so a missing shape
    // shows up as a failed comparison rather than a crash.
    double operator[](const char *name) const
    {
        return attributes.value(QLatin1String(name)).toDouble();
    }
    // The centre of a circle element, from its cx and cy.
    QPointF centre() const { return {(*this)["cx"], (*this)["cy"]}; }
    // A line element's two ends, from x1, y1 to x2, y2.
    QLineF line() const { return {(*this)["x1"], (*this)["y1"], (*this)["x2"], (*this)["y2"]}; }
    // The numbers of a points list or a path, in order.
    QList<double> numbers() const
    {
        // A polygon or polyline keeps its numbers in "points"; other shapes fall back to the path
        // data in "d".
        const QString list = attributes.hasAttribute("points") ? attributes.value("points").toString()
                                                               : attributes.value("d").toString();
        QList<double> values;
        // Splitting on spaces and commas and dropping parts that are not numbers removes path
        // commands. "M 1 2 Q 3 4 5 6" therefore gives 1, 2, 3, 4, 5, 6, and an arc "M x y A rx ry
        // rot large sweep x y" puts the sweep flag at index 6.
        for (const QString &part : list.split(QRegularExpression("[ ,]"), Qt::SkipEmptyParts)) {
            bool isNumber = false;
            const double value = part.toDouble(&isNumber);
            if (isNumber)
                values << value;
        }
        return values;
    }
    // Pairs the numbers into points in order; for "M 1 2 Q 3 4 5 6" these are (1,2), (3,4) and
    // (5,6).
    QList<QPointF> points() const
    {
        const QList<double> values = numbers();
        QList<QPointF> result;
        // Steps by two and stops before a lone trailing number, so an odd count drops the last
        // value instead of reading past the end.
        for (qsizetype i = 0; i + 1 < values.size(); i += 2)
            result << QPointF(values[i], values[i + 1]);
        return result;
    }
};

// The elements of one SVG document in document order, with the XML error text if reading failed.
struct Svg
{
    // Document order matters: `geometryOf` compares two drawings value by value, and tests take
    // the first match of a role.
    QList<Shape> shapes;
    // Empty when the document parsed cleanly; `extremeInputsDrawOnlyFiniteNumbers` requires it to
    // stay empty.
    QString error;

    // Every element whose class equals `role`, in document order; tests use the count to check,
    // for example, that a ring without a hole has no "inner" circle.
    QList<Shape> all(const QString &role) const
    {
        QList<Shape> found;
        for (const Shape &shape : shapes) {
            if (shape.role == role)
                found << shape;
        }
        return found;
    }
    // The first element with that role, or a default `Shape` when there is none. Its points are
    // then empty and its numbers 0, so size checks such as `corners.size() == 3` fail cleanly.
    Shape one(const QString &role) const
    {
        const QList<Shape> found = all(role);
        return found.isEmpty() ? Shape {} : found.first();
    }
    // The contents of all text elements in order, used to look for expected labels.
    QStringList texts() const
    {
        QStringList found;
        for (const Shape &shape : shapes) {
            if (shape.tag == "text")
                found << shape.text;
        }
        return found;
    }
};

// Walks the XML once, turning each start element into a `Shape`; end tags, character data and
// other tokens are skipped.
Svg readSvg(const QByteArray &document)
{
    Svg read;
    // The reader takes the whole byte array at once, so no incremental input is needed.
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        // Anything other than a start element is skipped.
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The class attribute becomes the role, and the full attribute list is kept as well.
        Shape shape {reader.name().toString(), reader.attributes().value("class").toString(),
                     reader.attributes(), {}};
        // `readElementText` moves the reader to the element's end, so the text's characters are
        // not met again as separate tokens.
        if (shape.tag == "text")
            shape.text = reader.readElementText();
        read.shapes << shape;
    }
    // A malformed document stops the loop early; the error string records why.
    if (reader.hasError())
        read.error = reader.errorString();
    return read;
}

// Dereferences the drawing, so it must only be called on a sketch that has one; tests that may get
// no drawing check `sketch.drawing()` first.
Svg drawnSvg(const Sketch &sketch) { return readSvg(svg(*sketch.drawing(), kSize, kColours)); }

// Euclidean distance between two points.
double length(QPointF p, QPointF q) { return QLineF(p, q).length(); }

// A relative check. With expected 2 and tolerance 0.005 it accepts 1.99 to 2.01, and with expected
// 0 only exactly 0 passes.
bool inProportion(double actual, double expected)
{
    return std::abs(actual - expected) <= kTolerance * std::abs(expected);
}

// The angle at `vertex` between the directions to p and q, in degrees.
double degreesAt(QPointF vertex, QPointF p, QPointF q)
{
    // Both directions are taken from the vertex so the angle between them can be measured.
    const QPointF u = p - vertex;
    const QPointF v = q - vertex;
    // `atan2` of the cross product's magnitude and the dot product gives an unsigned angle from 0
    // to 180°. For u = (1,0) and v = (0,-1), the cross product is -1, its magnitude 1, the dot
    // product 0, and atan2(1,0) gives 90°.
    return std::atan2(std::abs(u.x() * v.y() - u.y() * v.x()), QPointF::dotProduct(u, v)) * 180
        / std::numbers::pi;
}

// The perpendicular distance from a point to the infinite line through p and q, not to the
// segment.
double distanceToLine(QPointF point, QPointF p, QPointF q)
{
    const QPointF along = q - p;
    const QPointF to = point - p;
    // The cross product's magnitude is the area of the parallelogram; dividing by the base length
    // gives the height. For the point (0,2) and the line from (0,0) to (4,0): |4·2 − 0·0| / 4 = 2.
    // p and q must differ.
    return std::abs(along.x() * to.y() - along.y() * to.x()) / length(p, q);
}

// Where a quadratic Bézier piece "M x y Q cx cy x y", monotone in y, meets
// the level `y`, if it does.
std::optional<double> crossing(const Shape &piece, double level)
{
    // The piece must have exactly the start, control and end points of an "M … Q …" path.
    const QList<QPointF> p = piece.points();
    // y(t) = (1−t)²y0 + 2(1−t)t·y1 + t²y2, written as a·t² + b·t + y0; these lines collect a and
    // b.
    const double a = p[0].y() - 2 * p[1].y() + p[2].y();
    const double b = 2 * (p[1].y() - p[0].y());
    // Moving the level to the left-hand side makes the equation a·t² + b·t + c = 0.
    const double c = p[0].y() - level;
    // A negative discriminant gives NaN here; the candidates then fail the `isfinite` test and the
    // piece reports no crossing.
    const double root = std::sqrt(b * b - 4 * a * c);
    // With a = 0 the curve's y is linear in t. For y0 = 0, y1 = 5, y2 = 10 and level 5: a = 0, b =
    // 10, c = -5, so t = 0.5.
    const auto candidates = a == 0 ? QList<double> {-c / b}
                                   : QList<double> {(-b + root) / (2 * a), (-b - root) / (2 * a)};
    // The first root inside [0, 1] wins; because the piece is monotone in y, at most one root can
    // be there.
    for (const double t : candidates) {
        // A margin of 1e-9 keeps crossings exactly at an end of the piece, where rounding may push
        // t just outside the range.
        if (std::isfinite(t) && t >= -1e-9 && t <= 1 + 1e-9)
            return (1 - t) * (1 - t) * p[0].x() + 2 * (1 - t) * t * p[1].x() + t * t * p[2].x();
    }
    // No root in the piece: the level lies outside its y range.
    return std::nullopt;
}

// The numbers of everything drawn except text, in order.
QList<double> geometryOf(const Svg &drawn)
{
    // Collects every number a drawn shape carries, so two drawings can be compared value by value.
    QList<double> values;
    for (const Shape &shape : drawn.shapes) {
        // Text is skipped because labels show the typed numbers, which differ between scaled
        // inputs. Unclassed elements are skipped as not part of the figure.
        if (shape.tag == "text" || shape.role.isEmpty())
            continue;
        // Each attribute that parses whole as a number is taken, such as cx, r or x1; list
        // attributes such as "points" fail to parse whole and are handled below.
        for (const QXmlStreamAttribute &attribute : shape.attributes) {
            bool isNumber = false;
            const double value = attribute.value().toDouble(&isNumber);
            if (isNumber)
                values << value;
        }
        // The numbers inside points or path data come after the plain numeric attributes.
        values << shape.numbers();
    }
    // The order follows document and attribute order, which the scale test relies on to pair
    // values.
    return values;
}

} // namespace

// Each test slot below runs once per row added by its `_data` slot, fetching the row's columns
// with `QFETCH`.
class FiguresTest : public QObject
{
    Q_OBJECT

private slots:
    // Checks that the three sides of triangles given by sides are drawn in the typed ratios.
    void sidesAreInProportion_data();
    void sidesAreInProportion();
    void rightTriangleHasItsRightAngleAtC_data();
    void rightTriangleHasItsRightAngleAtC();
    void equilateralTriangleHasItsHeight_data();
    void equilateralTriangleHasItsHeight();
    void rightTrapezoidLiesOnItsHeight_data();
    void rightTrapezoidLiesOnItsHeight();
    void triangleByHeightHasItsApexOverTheMiddle_data();
    void triangleByHeightHasItsApexOverTheMiddle();
    void triangleByAngleHasTheAngleC_data();
    void triangleByAngleHasTheAngleC();
    void circumscribedCirclePassesThroughTheCorners_data();
    void circumscribedCirclePassesThroughTheCorners();
    void inscribedCircleTouchesTheSides_data();
    void inscribedCircleTouchesTheSides();
    void ringIsConcentric_data();
    void ringIsConcentric();
    void coneSectionsKeepTheirMeasures_data();
    void coneSectionsKeepTheirMeasures();
    void unitCircleRayTakesTheAngle_data();
    void unitCircleRayTakesTheAngle();
    void parabolaCrossesTheAxisAtTheRoots_data();
    void parabolaCrossesTheAxisAtTheRoots();
    void scaleOfTheNumbersDoesNotMoveTheFigure_data();
    void scaleOfTheNumbersDoesNotMoveTheFigure();
    void shortLengthsAreDrawnVisiblyAndSaidNotToScale_data();
    void shortLengthsAreDrawnVisiblyAndSaidNotToScale();
    void extremeInputsDrawOnlyFiniteNumbers_data();
    void extremeInputsDrawOnlyFiniteNumbers();
    void numbersThatAreNotFiniteMakeNoFigure_data();
    void numbersThatAreNotFiniteMakeNoFigure();
    void sentencesSayWhyOrWhatContradicts_data();
    void sentencesSayWhyOrWhatContradicts();
    void labelsShowTheNumbersAsTypedAndTheValues_data();
    void labelsShowTheNumbersAsTypedAndTheValues();
    void labelsDoNotCoverEachOther_data();
    void labelsDoNotCoverEachOther();
    void descriptionsSayWhatIsDrawn_data();
    void descriptionsSayWhatIsDrawn();
    // No `_data` slot: a single painting with fixed numbers.
    void paintingFillsItsBoxAndNothingElse();
    void paintingOnAPdfIsVector();
};

// Adds one set of rows per triangle figure that takes three sides, so all three figures are
// checked on the same sides.
void FiguresTest::sidesAreInProportion_data()
{
    // The figure's name, as a key of the builders in `sketchOf`.
    QTest::addColumn<QString>("figure");
    // The box texts in order.
    QTest::addColumn<QStringList>("typed");
    // The same side sets go to each figure, so disagreement between them shows up as a failure on
    // one figure only.
    for (const QString figure : {"triangleBySides", "triangleInCircle", "triangleAroundCircle"}) {
        // Appends a fourth box of "1" for the circle figures; `triangleBySides` reads only the
        // first three.
        const auto row = [&](const char *name, const QStringList &sides) {
            // Row names combine the figure and the case, such as "triangleBySides obtuse".
            QTest::addRow("%s %s", qPrintable(figure), name) << figure << (sides + QStringList {"1"});
        };
        // A right triangle with whole sides.
        row("3 4 5", {"3", "4", "5"});
        row("equilateral", {"2", "2", "2"});
        // 100 > 36 + 25, so the angle opposite the side 10 is obtuse.
        row("obtuse", {"10", "6", "5"});
        // The longest side is typed first rather than last.
        row("longest first", {"7", "3", "5"});
        // Decimals written with the comma separator that `sketchOf` uses by default.
        row("decimals", {"0,7", "1", "1,5"});
        // 1 + 1 barely exceeds 1.999, so the triangle is nearly flat.
        row("nearly flat", {"1", "1", "1,999"});
        // The same ratios at a scale of 1E100, where proportions must still hold.
        row("beyond exact bounds", {"3E100", "4E100", "6E100"});
    }
}

// The base a from C to B, b from C to A, c from A to B, in proportion.
void FiguresTest::sidesAreInProportion()
{
    // The figure name for this row.
    QFETCH(QString, figure);
    QFETCH(QStringList, typed);
    // Uses the default ',' separator, which matches the rows' decimal commas.
    const Sketch sketch = sketchOf(figure, typed);
    // Every row is a valid triangle, so a drawing must exist before `drawnSvg` dereferences it.
    QVERIFY(sketch.drawing());
    const Svg drawn = drawnSvg(sketch);
    // The "figure" polygon lists its corners as C, B, A.
    const QList<QPointF> corners = drawn.one("figure").points();
    // A triangle has three corners; an empty polygon from a missing role fails here.
    QCOMPARE(corners.size(), 3);
    const QPointF C = corners[0], B = corners[1], A = corners[2];
    // C and B share a y, so the base a is horizontal.
    QCOMPARE(B.y(), C.y());
    // SVG y grows downwards, so a smaller y puts A above the base.
    QVERIFY(A.y() < C.y());
    // The doubles are read from the same texts with ',' to form the expected ratios.
    const double a = readInput(typed[0], u','), b = readInput(typed[1], u','),
                 c = readInput(typed[2], u',');
    // CA/CB must equal b/a; for sides 3, 4, 5 that is 4/3, and AB/CB below must be 5/3.
    QVERIFY2(inProportion(length(C, A) / length(C, B), b / a), qPrintable(typed.join(' ')));
    // The third side against the base, c/a.
    QVERIFY2(inProportion(length(A, B) / length(C, B), c / a), qPrintable(typed.join(' ')));
}

// Legs a and b for the right triangle.
void FiguresTest::rightTriangleHasItsRightAngleAtC_data()
{
    // The leg a as typed.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // The 3-4-5 triangle.
    QTest::newRow("3 4") << "3" << "4";
    QTest::newRow("equal legs") << "1" << "1";
    QTest::newRow("5 12") << "5" << "12";
    // Decimal legs with a comma.
    QTest::newRow("decimals") << "2,5" << "0,7";
    // A leg of 1/500 of the other; `shortLengthsAreDrawnVisiblyAndSaidNotToScale` expects this
    // ratio still to be drawn to scale.
    QTest::newRow("long and short") << "1" << "0,002";
}

// Checks the right angle, the legs' ratio, the hypotenuse line and the right-angle mark.
void FiguresTest::rightTriangleHasItsRightAngleAtC()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    // Two boxes: the legs a and b.
    const Svg drawn = drawnSvg(sketchOf("rightTriangle", {a, b}));
    // Corners come in the order C, B, A, as for the other triangles.
    const QList<QPointF> corners = drawn.one("figure").points();
    QCOMPARE(corners.size(), 3);
    const QPointF C = corners[0], B = corners[1], A = corners[2];
    // The angle at C, measured from the drawn points, must be within 1e-6 degrees of 90.
    QVERIFY(std::abs(degreesAt(C, A, B) - 90) < 1e-6);
    // Leg a upright, b along the bottom, the hypotenuse from A to B.
    QVERIFY(inProportion(length(C, B) / length(C, A), readInput(a, u',') / readInput(b, u',')));
    // C and B share an x, so the leg CB stands upright.
    QCOMPARE(C.x(), B.x());
    // The hypotenuse is drawn as its own line, separate from the polygon.
    const QLineF hypotenuse = drawn.one("hypotenuse").line();
    // It runs from A to B, in that order.
    QCOMPARE(hypotenuse.p1(), A);
    QCOMPARE(hypotenuse.p2(), B);
    // The mark's corner lies inside the angle at C.
    const QList<QPointF> mark = drawn.one("mark").points();
    // The mark is a three-point polyline whose middle point is the corner of the small square.
    QCOMPARE(mark.size(), 3);
    // Its corner must lie to the right of C and above it, inside the angle between the legs.
    QVERIFY(mark[1].x() > C.x() && mark[1].y() < C.y());
}

// Side lengths from ordinary down to the smallest and up to the largest magnitude a double holds.
void FiguresTest::equilateralTriangleHasItsHeight_data()
{
    // The single box: the side a.
    QTest::addColumn<QString>("a");
    QTest::newRow("2") << "2";
    // A tiny side near the bottom of the double range.
    QTest::newRow("1E-300") << "1E-300";
    // A side near the largest finite double, typed with a decimal comma.
    QTest::newRow("1,7E308") << "1,7E308";
}

// Checks that all three sides are equal and the height line's position and length.
void FiguresTest::equilateralTriangleHasItsHeight()
{
    QFETCH(QString, a);
    // One box: the side.
    const Svg drawn = drawnSvg(sketchOf("equilateralTriangle", {a}));
    const QList<QPointF> corners = drawn.one("figure").points();
    QCOMPARE(corners.size(), 3);
    const QPointF C = corners[0], B = corners[1], A = corners[2];
    // Side CA equals the base CB within the tolerance.
    QVERIFY(inProportion(length(C, A), length(C, B)));
    // And the third side AB equals the base too.
    QVERIFY(inProportion(length(A, B), length(C, B)));
    // The height is drawn as a separate line with role "height".
    const QLineF height = drawn.one("height").line();
    // The height starts at the apex A.
    QCOMPARE(height.p1(), A);
    // It ends at the middle of the base, compared relative to that middle's x.
    QVERIFY(inProportion(height.p2().x(), (C.x() + B.x()) / 2));
    // Its foot lies exactly on the base's y.
    QCOMPARE(height.p2().y(), C.y());
    // Height over side is √3/2 ≈ 0.866; for side 2 the height is √3 ≈ 1.732.
    QVERIFY(inProportion(height.length() / length(C, B), std::sqrt(3.0) / 2));
}

// Rows give a, b and h in that order.
void FiguresTest::rightTrapezoidLiesOnItsHeight_data()
{
    // The three box texts.
    QTest::addColumn<QStringList>("typed");
    QTest::newRow("3 5 2") << QStringList {"3", "5", "2"};
    // The left side longer than the right.
    QTest::newRow("a longer than b") << QStringList {"4", "1", "3"};
    // With a = b the trapezoid is a rectangle.
    QTest::newRow("a rectangle") << QStringList {"2", "2", "7"};
    // Decimals with a comma.
    QTest::newRow("decimals") << QStringList {"0,25", "1,5", "0,75"};
}

// Corners: lower left, lower right, upper right, upper left; a on the left,
// b on the right, h along the bottom.
void FiguresTest::rightTrapezoidLiesOnItsHeight()
{
    // The box texts for this row.
    QFETCH(QStringList, typed);
    // Three boxes: a, b, h.
    const Svg drawn = drawnSvg(sketchOf("rightTrapezoid", typed));
    const QList<QPointF> corners = drawn.one("figure").points();
    // Four corners in the order the comment above gives.
    QCOMPARE(corners.size(), 4);
    // The expected ratios come from the doubles of the same texts.
    const double a = readInput(typed[0], u','), b = readInput(typed[1], u','),
                 h = readInput(typed[2], u',');
    // The bottom is horizontal.
    QCOMPARE(corners[0].y(), corners[1].y());
    // The left side is upright, which makes the corners there right angles.
    QCOMPARE(corners[0].x(), corners[3].x());
    // The right side is upright too, so h is the bottom's length.
    QCOMPARE(corners[1].x(), corners[2].x());
    // Both upright sides are measured against the bottom, which stands for h.
    const double bottom = length(corners[0], corners[1]);
    // Left over bottom is a/h; for 3, 5, 2 that is 1.5, and right over bottom below is 2.5.
    QVERIFY(inProportion(length(corners[0], corners[3]) / bottom, a / h));
    // The right side over the bottom is b/h.
    QVERIFY(inProportion(length(corners[1], corners[2]) / bottom, b / h));
    // Two right-angle marks are drawn, one for each right angle.
    QCOMPARE(drawn.all("mark").size(), 2);
}

// Base a and height h for the isosceles triangle by height.
void FiguresTest::triangleByHeightHasItsApexOverTheMiddle_data()
{
    // The base as typed.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("h");
    QTest::newRow("4 3") << "4" << "3";
    // Height twenty times the base.
    QTest::newRow("tall") << "1" << "20";
    // Base thirty times the height.
    QTest::newRow("flat") << "30" << "1";
}

// Checks the apex position, the height ratio, the dashed apex line and its note.
void FiguresTest::triangleByHeightHasItsApexOverTheMiddle()
{
    QFETCH(QString, a);
    QFETCH(QString, h);
    // The sketch is kept because its notes are checked after drawing.
    const Sketch sketch = sketchOf("triangleByHeight", {a, h});
    const Svg drawn = drawnSvg(sketch);
    // Corners in the order C, B, A.
    const QList<QPointF> corners = drawn.one("figure").points();
    // Three corners.
    QCOMPARE(corners.size(), 3);
    const QPointF C = corners[0], B = corners[1], A = corners[2];
    // The apex sits within 1e-3 of the base's middle in x.
    QVERIFY(std::abs(A.x() - (B.x() + C.x()) / 2) < 1e-3);
    // Apex height over base is h/a; for 4 and 3 that is 0.75.
    QVERIFY(inProportion((C.y() - A.y()) / length(C, B), readInput(h, u',') / readInput(a, u',')));
    // The line the apex may slide along: through it, parallel to the base.
    const QLineF apexLine = drawn.one("apex-line").line();
    // The apex line runs at the apex's y.
    QCOMPARE(apexLine.p1().y(), A.y());
    // Both its ends have that y, so the line is horizontal.
    QCOMPARE(apexLine.p2().y(), A.y());
    // It reaches past both base corners, to the left of C and to the right of B.
    QVERIFY(apexLine.p1().x() < C.x() && apexLine.p2().x() > B.x());
    // The notes must contain this exact sentence about the dashed line.
    QVERIFY(sketch.drawing()->notes().contains("Вершина может лежать в любой точке пунктирной прямой"));
}

// Sides a and b and the included angle C in degrees; the last column is the angle as a number.
void FiguresTest::triangleByAngleHasTheAngleC_data()
{
    // The three box texts.
    QTest::addColumn<QStringList>("typed");
    // The expected angle at C, in degrees.
    QTest::addColumn<double>("degrees");
    QTest::newRow("30") << QStringList {"3", "4", "30"} << 30.0;
    // A right angle, which must get the square mark rather than an arc.
    QTest::newRow("right") << QStringList {"3", "4", "90"} << 90.0;
    // An obtuse angle with unequal sides.
    QTest::newRow("obtuse") << QStringList {"5", "2", "120"} << 120.0;
    QTest::newRow("small") << QStringList {"1", "1", "1"} << 1.0;
    // An angle close to 180°, giving a very flat triangle.
    QTest::newRow("nearly straight") << QStringList {"1", "1", "178"} << 178.0;
    // A decimal angle with a comma.
    QTest::newRow("decimal") << QStringList {"2", "7", "45,5"} << 45.5;
}

// Checks the drawn angle at C and the ratio of the two sides that enclose it.
void FiguresTest::triangleByAngleHasTheAngleC()
{
    QFETCH(QStringList, typed);
    QFETCH(double, degrees);
    // Three boxes: a, b and C.
    const Svg drawn = drawnSvg(sketchOf("triangleByAngle", typed));
    const QList<QPointF> corners = drawn.one("figure").points();
    // Three corners.
    QCOMPARE(corners.size(), 3);
    // Corners in the order C, B, A; the angle is measured between CB and CA.
    const QPointF C = corners[0], B = corners[1], A = corners[2];
    // The tolerance is relative, so it allows 0.005° at 1° but about 0.89° at 178°.
    QVERIFY2(inProportion(degreesAt(C, B, A), degrees), qPrintable(QString::number(degreesAt(C, B, A))));
    // CA/CB equals b/a, the second box over the first.
    QVERIFY(inProportion(length(C, A) / length(C, B), readInput(typed[1], u',') / readInput(typed[0], u',')));
    // A right angle has its mark, any other its arc.
    QCOMPARE(drawn.all("mark").size(), degrees == 90 ? 1 : 0);
    // Every angle other than 90° is drawn as one arc, and a right angle as no arc.
    QCOMPARE(drawn.all("angle").size(), degrees == 90 ? 0 : 1);
}

// The fourth box is the typed R; the last column is the circumradius of the sides divided by the
// base a.
void FiguresTest::circumscribedCirclePassesThroughTheCorners_data()
{
    // Sides a, b, c and R.
    QTest::addColumn<QStringList>("typed");
    // The expected radius as a share of the side a.
    QTest::addColumn<double>("radiusOverA");
    // For 3, 4, 5 the circumradius is half the hypotenuse, 2.5, so R/a = 2.5/3.
    QTest::newRow("3 4 5, R agrees") << QStringList {"3", "4", "5", "2,5"} << 2.5 / 3;
    // A typed R of 3 disagrees, yet the expected ratio is still 2.5/3: the circle follows the
    // sides, not the typed number.
    QTest::newRow("3 4 5, R contradicts") << QStringList {"3", "4", "5", "3"} << 2.5 / 3;
    // For an equilateral triangle R = a/√3.
    QTest::newRow("equilateral") << QStringList {"1", "1", "1", "1"} << 1 / std::sqrt(3.0);
    // For 8, 5, 5 the height on the base 8 is 3, the area 12, and R = 8·5·5/(4·12) = 25/6; that
    // centre lies outside the triangle.
    QTest::newRow("obtuse: the centre outside") << QStringList {"8", "5", "5", "1"} << 25.0 / 6 / 8;
    // For 6, 5, 5 the height is 4, the area 12, and R = 150/48 = 25/8.
    QTest::newRow("acute") << QStringList {"6", "5", "5", "1"} << 25.0 / 8 / 6;
}

// Checks that the circle passes through each corner and has the radius the sides give.
void FiguresTest::circumscribedCirclePassesThroughTheCorners()
{
    QFETCH(QStringList, typed);
    QFETCH(double, radiusOverA);
    // Four boxes: three sides and R.
    const Svg drawn = drawnSvg(sketchOf("triangleInCircle", typed));
    // The triangle's corners.
    const QList<QPointF> corners = drawn.one("figure").points();
    // Three corners.
    QCOMPARE(corners.size(), 3);
    // The circle is looked up by its role.
    const Shape circle = drawn.one("circumscribed");
    // The role must belong to a circle element, so its cx, cy and r can be read.
    QCOMPARE(circle.tag, "circle");
    // Every corner lies on the circle: its distance from the centre equals r within the tolerance.
    for (const QPointF corner : corners)
        QVERIFY(inProportion(length(circle.centre(), corner), circle["r"]));
    // The first two corners are C and B, so this is r over the base a.
    QVERIFY(inProportion(circle["r"] / length(corners[0], corners[1]), radiusOverA));
    // A radius line is drawn as well.
    const QLineF radius = drawn.one("radius").line();
    // It starts at the circle's centre.
    QCOMPARE(radius.p1(), circle.centre());
    // Its length is the circle's radius.
    QVERIFY(inProportion(radius.length(), circle["r"]));
}

// Sides plus a typed r; the last column is the inradius of the sides over a, found as area divided
// by the semiperimeter.
void FiguresTest::inscribedCircleTouchesTheSides_data()
{
    // Sides a, b, c and r.
    QTest::addColumn<QStringList>("typed");
    // The expected inradius as a share of a.
    QTest::addColumn<double>("radiusOverA");
    // For 3, 4, 5 the area is 6 and the semiperimeter 6, so r = 1 and r/a = 1/3.
    QTest::newRow("3 4 5, r agrees") << QStringList {"3", "4", "5", "1"} << 1 / 3.0;
    // A typed r of 2 contradicts, but the drawn circle keeps the sides' radius of 1.
    QTest::newRow("3 4 5, r contradicts") << QStringList {"3", "4", "5", "2"} << 1 / 3.0;
    // For 5, 6, 7 the semiperimeter is 9 and the area √(9·4·3·2) = 6√6, so r = 2√6/3, divided by a
    // = 5.
    QTest::newRow("5 6 7") << QStringList {"5", "6", "7", "1"} << 2 * std::sqrt(6.0) / 3 / 5;
    // For 10, 6, 5 the semiperimeter is 10.5 and Heron's formula gives the area under the root.
    QTest::newRow("obtuse") << QStringList {"10", "6", "5", "1"}
                            << std::sqrt(10.5 * 0.5 * 4.5 * 5.5) / 10.5 / 10;
}

// Checks that the circle touches all three sides and has the sides' inradius.
void FiguresTest::inscribedCircleTouchesTheSides()
{
    QFETCH(QStringList, typed);
    QFETCH(double, radiusOverA);
    // Four boxes: three sides and r.
    const Svg drawn = drawnSvg(sketchOf("triangleAroundCircle", typed));
    // Corners of the triangle.
    const QList<QPointF> corners = drawn.one("figure").points();
    // Three corners.
    QCOMPARE(corners.size(), 3);
    // The inscribed circle is read by its role.
    const Shape circle = drawn.one("inscribed");
    // `(i + 1) % 3` wraps the last corner back to the first, so the side AC is checked as well.
    for (int i = 0; i < 3; ++i) {
        // The centre's distance to each side's line equals r, which means the circle touches every
        // side.
        QVERIFY(inProportion(distanceToLine(circle.centre(), corners[i], corners[(i + 1) % 3]),
                             circle["r"]));
    }
    // r over the base CB must match the inradius share.
    QVERIFY(inProportion(circle["r"] / length(corners[0], corners[1]), radiusOverA));
}

// Outer and inner radius of the ring.
void FiguresTest::ringIsConcentric_data()
{
    // The outer radius as typed.
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::newRow("3 1") << "3" << "1";
    // Radii almost equal, leaving a very thin band.
    QTest::newRow("nearly equal") << "1" << "0,999";
    // A hole 1/500 of the outer radius.
    QTest::newRow("thin hole") << "1" << "0,002";
    // An inner radius of 0 draws no hole; the sentence test accepts this without complaint.
    QTest::newRow("no hole") << "2" << "0";
}

// Checks that the inner circle shares the outer circle's centre and has the typed ratio.
void FiguresTest::ringIsConcentric()
{
    QFETCH(QString, R);
    QFETCH(QString, r);
    // Two boxes: R and r.
    const Svg drawn = drawnSvg(sketchOf("ring", {R, r}));
    // The outer circle is always present for valid rows.
    const Shape outer = drawn.one("outer");
    // The typed inner radius as a double.
    const double inner = readInput(r, u',');
    // The inner circle is drawn only when r is positive, so the "no hole" row has none.
    QCOMPARE(drawn.all("inner").size(), inner > 0 ? 1 : 0);
    // The remaining checks need an inner circle.
    if (inner > 0) {
        // The centres match exactly, not just within a tolerance.
        QCOMPARE(drawn.one("inner").centre(), outer.centre());
        // Inner over outer radius equals r/R; for 3 and 1 that is 1/3.
        QVERIFY(inProportion(drawn.one("inner")["r"] / outer["r"], inner / readInput(R, u',')));
    }
}

void FiguresTest::coneSectionsKeepTheirMeasures_data()
{
    // The section's bottom and top widths and its height, as the page's
    // numbers give them.
    QTest::addColumn<QString>("figure");
    // The box texts of the cone figure.
    QTest::addColumn<QStringList>("typed");
    // The expected bottom width.
    QTest::addColumn<double>("bottom");
    // The expected top width; 0 means the figure ends in an apex.
    QTest::addColumn<double>("top");
    // The expected height.
    QTest::addColumn<double>("height");
    // A base area of about π gives radius 1, so the bottom is 2 wide.
    QTest::newRow("base area pi") << "coneByBaseArea" << QStringList {"3,14159265358979", "3"} << 2.0
                                  << 0.0 << 3.0;
    // Base area 3 gives radius √(3/π), so the bottom width is twice that.
    QTest::newRow("base area 3") << "coneByBaseArea" << QStringList {"3", "2"}
                                 << 2 * std::sqrt(3 / std::numbers::pi) << 0.0 << 2.0;
    // Radius 3 gives a bottom of 6; the height is 4.
    QTest::newRow("right cone") << "rightCone" << QStringList {"3", "4"} << 6.0 << 0.0 << 4.0;
    // Boxes r, R, h: top 2·1, bottom 2·2, height 3.
    QTest::newRow("truncated") << "truncatedCone" << QStringList {"1", "2", "3"} << 4.0 << 2.0 << 3.0;
    // The first box is the top radius, so 3 on top and 1 below gives a section wider on top.
    QTest::newRow("truncated, wider on top") << "truncatedCone" << QStringList {"3", "1", "1"} << 2.0
                                             << 6.0 << 1.0;
    // A top radius of 0 ends in a point, drawn as three corners.
    QTest::newRow("truncated to a point") << "truncatedCone" << QStringList {"0", "2", "3"} << 4.0
                                          << 0.0 << 3.0;
    // Slant 5 with radii 1 and 4: R − r = 3, so the height is √(25 − 9) = 4; the bottom is 8 and
    // the top 2.
    QTest::newRow("by slant 5 between 1 and 4") << "truncatedConeBySlant" << QStringList {"5", "1", "4"}
                                                << 8.0 << 2.0 << 4.0;
    // Equal radii make a cylinder whose height equals the slant, 2.
    QTest::newRow("by slant, a cylinder") << "truncatedConeBySlant" << QStringList {"2", "1", "1"} << 2.0
                                          << 2.0 << 2.0;
}

// Checks the section's widths, its upright axis and, for the right cone, the slant line.
void FiguresTest::coneSectionsKeepTheirMeasures()
{
    QFETCH(QString, figure);
    QFETCH(QStringList, typed);
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(double, height);
    // The figure name comes from the row.
    const Svg drawn = drawnSvg(sketchOf(figure, typed));
    // The section is a polygon starting with its two bottom corners.
    const QList<QPointF> corners = drawn.one("figure").points();
    // Four corners with a flat top, three when the top is a point.
    QCOMPARE(corners.size(), top > 0 ? 4 : 3);
    // The first two corners span the bottom.
    const double bottomWidth = length(corners[0], corners[1]);
    // Corners 2 and 3 span the top; a pointed top counts as width 0.
    const double drawnTop = top > 0 ? length(corners[2], corners[3]) : 0;
    // The bottom is horizontal.
    QCOMPARE(corners[0].y(), corners[1].y());
    // The top over the bottom width keeps the row's ratio, for example 2/4 for radii 1 and 2.
    QVERIFY(inProportion(drawnTop / bottomWidth, top / bottom));
    // The axis stands upright on the middle of the bottom.
    const QLineF axis = drawn.one("height").line();
    // The axis starts within 1e-3 of the bottom's middle.
    QVERIFY(std::abs(axis.p1().x() - (corners[0].x() + corners[1].x()) / 2) < 1e-3);
    // Its ends share an x, so it stands upright.
    QCOMPARE(axis.p1().x(), axis.p2().x());
    // Its length over the bottom width matches height over bottom; for the right cone, 4/6.
    QVERIFY(inProportion(axis.length() / bottomWidth, height / bottom));
    // Only the right cone draws a slant line.
    if (figure == "rightCone") {
        // The slant starts at the second bottom corner.
        QCOMPARE(drawn.one("slant").line().p1(), corners[1]);
        // It ends at the apex, the third corner.
        QCOMPARE(drawn.one("slant").line().p2(), corners[2]);
    }
}

// The angle typed and its direction reduced to [0, 360), for each of the four functions.
void FiguresTest::unitCircleRayTakesTheAngle_data()
{
    // The function name as typed in the first box.
    QTest::addColumn<QString>("function");
    // The angle in whole degrees.
    QTest::addColumn<int>("degrees");
    // The direction the drawn ray must point, in degrees.
    QTest::addColumn<double>("direction");
    // 390 reduces to 30 and -45 to 315. INT_MAX = 2147483647 = 360·5965232 + 127 gives 127, and
    // INT_MIN = -2147483648 leaves -128, so it gives 232.
    const std::pair<int, double> angles[] = {{0, 0},      {30, 30},   {90, 90},
                                             {135, 135},  {180, 180}, {270, 270},
                                             {390, 30},   {-45, 315}, {INT_MAX, 127},
                                             {INT_MIN, 232}};
    // The ray's direction must not depend on the function.
    for (const QString function : {"sin", "cos", "tg", "ctg"}) {
        // Row names are the function and the typed angle, such as "tg -45".
        for (const auto &[degrees, direction] : angles)
            QTest::addRow("%s %d", qPrintable(function), degrees) << function << degrees << direction;
    }
}

// Checks the ray's direction, the angle's arc and its sweep, and where the ray meets the line of
// tangents or cotangents.
void FiguresTest::unitCircleRayTakesTheAngle()
{
    QFETCH(QString, function);
    QFETCH(int, degrees);
    QFETCH(double, direction);
    // The angle goes in as text, as it would come from the page's box.
    const Sketch sketch = sketchOf("unitCircle", {function, QString::number(degrees)});
    const Svg drawn = drawnSvg(sketch);
    // The unit circle's centre and radius are the reference for all the checks below.
    const Shape circle = drawn.one("unit-circle");
    // The ray from the centre toward the angle.
    const QLineF ray = drawn.one("ray").line();
    // The ray starts exactly at the centre.
    QCOMPARE(ray.p1(), circle.centre());
    // The ray reaches the circle.
    QVERIFY(inProportion(ray.length(), circle["r"]));
    // Shifting by 0.5° before `fmod` and back maps an angle just under 360 near 0: 359.999 becomes
    // 0.499 and then -0.001, so a 0° ray compares with 0.
    const double drawnDirection = std::fmod(ray.angle() + 0.5, 360) - 0.5; // QLineF: anticlockwise, y down
    // Within a hundredth of a degree.
    QVERIFY2(std::abs(drawnDirection - direction) < 0.01, qPrintable(QString::number(drawnDirection)));
    // The arc turns from the x axis the way the angle does, to the ray.
    if (degrees % 360 != 0) {
        // The arc's path numbers: the start point, then the radii, rotation, two flags and the end
        // point.
        const QList<double> arc = drawn.one("angle").numbers();
        // The last two numbers are the arc's end point.
        const QLineF toEnd(circle.centre(), QPointF(arc[arc.size() - 2], arc.last()));
        // `remainder` by 360 folds the difference into ±180, so an end at 359.99° still matches
        // 0°.
        QVERIFY(std::abs(std::remainder(toEnd.angle() - direction, 360)) < 0.01);
        // C++ `%` keeps the sign of the angle, so -45 % 360 = -45 and INT_MIN % 360 = -128; both
        // expect flag 1.
        QCOMPARE(arc[6], degrees % 360 > 0 ? 0.0 : 1.0); // the sweep flag: 0 anticlockwise on screen
    }
    // The meeting point with the line of tangents lies on the ray's line.
    const bool tangent = function == "tg";
    // tg has a pole at 90° plus any multiple of 180°, for example 270 or -270, where `% 180` is
    // not 0 but `% 90` is. ctg has one at each multiple of 180°.
    const bool pole = (tangent && degrees % 180 != 0 && degrees % 90 == 0)
        || (function == "ctg" && degrees % 180 == 0);
    // The drawn meeting points of the ray's line with the tangent or cotangent line.
    const QList<Shape> meetings = drawn.all("tangent-point");
    // Sine, cosine and poles draw no meeting point.
    if (function == "sin" || function == "cos" || pole) {
        // None may be drawn.
        QVERIFY(meetings.isEmpty());
        // The notes are expected to be empty exactly at a pole.
        QCOMPARE(sketch.drawing()->notes().isEmpty(), pole);
        // Nothing further to check without a meeting point.
        return;
    }
    // The function's value from the reduced direction; at 30° the tangent is about 0.577.
    const double value = tangent ? std::tan(direction * std::numbers::pi / 180)
                                 : 1 / std::tan(direction * std::numbers::pi / 180);
    // A meeting point is drawn only for |value| ≤ 3, so tg 30 has one, while an angle whose value
    // exceeds 3 has none.
    QCOMPARE(meetings.size(), std::abs(value) <= 3 ? 1 : 0);
    // A value beyond 3 leaves nothing more to check.
    if (meetings.isEmpty())
        return;
    // The meeting point is a circle; its centre is the point.
    const QPointF meeting = meetings.first().centre();
    // It lies on the ray's line within a thousandth of the radius.
    QVERIFY(distanceToLine(meeting, ray.p1(), ray.p2()) < 1e-3 * circle["r"]);
    // Its offset from the circle's centre.
    const QPointF fromCentre = meeting - circle.centre();
    // The tangent line is upright at x = r; the cotangent line is horizontal at screen y = −r,
    // above the centre.
    if (tangent)
        QVERIFY(inProportion(fromCentre.x(), circle["r"]));
    else
        QVERIFY(inProportion(-fromCentre.y(), circle["r"]));
}

// Coefficients a, b, c of y = ax² + bx + c.
void FiguresTest::parabolaCrossesTheAxisAtTheRoots_data()
{
    // The three box texts.
    QTest::addColumn<QStringList>("typed");
    // Roots 1 and 2.
    QTest::newRow("1 -3 2") << QStringList {"1", "-3", "2"};
    // a < 0, with roots ±2.
    QTest::newRow("branches down") << QStringList {"-2", "0", "8"};
    // D = 0, with the double root -1.
    QTest::newRow("one root") << QStringList {"1", "2", "1"};
    // Roots near -1e-8 and -1e8, at very different scales.
    QTest::newRow("roots far apart") << QStringList {"1", "1E8", "1"};
    // D = 4·10⁶ − 3999996 = 4, so the roots are 999 and 1001, far from x = 0.
    QTest::newRow("far from the y axis") << QStringList {"1", "-2000", "999999"};
    // No real roots.
    QTest::newRow("D < 0") << QStringList {"1", "1", "1"};
    // Decimals with tiny b and large c.
    QTest::newRow("decimals") << QStringList {"0,5", "1E-5", "-1E5"};
}

// Checks that root markers sit where the curve crosses the x axis and, when the y axis is drawn,
// that roots and vertex lie at their values.
void FiguresTest::parabolaCrossesTheAxisAtTheRoots()
{
    QFETCH(QStringList, typed);
    // The curve is drawn as quadratic Bézier pieces with role "parabola".
    const Svg drawn = drawnSvg(sketchOf("parabola", typed));
    // The coefficients as doubles, for the expected roots.
    const double a = readInput(typed[0], u','), b = readInput(typed[1], u','),
                 c = readInput(typed[2], u',');
    // The x axis is horizontal, so its first end's y is the level to cross.
    const double axisY = drawn.one("axis-x").line().y1();
    // Its length sets the scale of the position tolerance.
    const double width = drawn.one("axis-x").line().length();
    // Where the drawn curve meets the axis.
    QList<double> crossings;
    // Each piece is solved separately with `crossing`.
    for (const Shape &piece : drawn.all("parabola")) {
        // Pieces that do not reach the axis give no value.
        if (const auto x = crossing(piece, axisY))
            crossings << *x;
    }
    // The root markers are circles on the axis.
    const QList<Shape> roots = drawn.all("root");
    // D from the same doubles, to predict the number of markers.
    const double d = Discriminant(a, b, c);
    // Two markers for D > 0, one for D = 0, none for D < 0.
    QCOMPARE(roots.size(), d > 0 ? 2 : d == 0 ? 1 : 0);
    // With D = 0 the curve only touches the axis, so the number of crossings found is not
    // compared.
    if (d != 0)
        QCOMPARE(crossings.size(), roots.size());
    // Each marker must sit on the axis and near some crossing.
    for (const Shape &root : roots) {
        // Exactly on the axis.
        QCOMPARE(root["cy"], axisY);
        // Within `kTolerance` of the axis length from some crossing.
        QVERIFY(std::any_of(crossings.begin(), crossings.end(),
                            [&](double x) { return std::abs(x - root["cx"]) < kTolerance * width; }));
    }
    // Against the y axis, the roots and the vertex lie at their values.
    const QList<Shape> yAxes = drawn.all("axis-y");
    // The value checks need the y axis as origin and two distinct roots to set the scale.
    if (yAxes.isEmpty() || roots.size() < 2)
        return;
    // The roots as doubles, the same routine the page uses.
    const QuadraticRoots values = RealRoots(a, b, c, d);
    // The y axis is upright, so its x is the drawn origin.
    const double origin = yAxes.first().line().x1();
    // Scaling from the root of larger magnitude keeps the divisor away from zero; for roots 2 and
    // 1 it uses 2.
    const double larger = std::abs(values.x1) > std::abs(values.x2) ? values.x1 : values.x2;
    // Drawn units per unit of x, taken from the marker of that root; the first marker stands for
    // x1.
    const double perUnit = ((values.x1 == larger ? roots[0] : roots[1])["cx"] - origin) / larger;
    // Both roots, with x1 expected at the first marker.
    for (int i = 0; i < 2; ++i) {
        // The i-th root's value.
        const double value = i == 0 ? values.x1 : values.x2;
        // Each marker lies at origin + value·perUnit.
        QVERIFY(std::abs(roots[i]["cx"] - origin - value * perUnit) < kTolerance * width);
    }
    // The vertex is at x = −b/(2a); for 1, -3, 2 that is 1.5.
    QVERIFY(std::abs(drawn.one("vertex")["cx"] - origin + b / (2 * a) * perUnit) < kTolerance * width);
}

// Pairs each figure's plain numbers with the same numbers scaled up and down.
void FiguresTest::scaleOfTheNumbersDoesNotMoveTheFigure_data()
{
    // The figure name.
    QTest::addColumn<QString>("figure");
    // The plain box texts.
    QTest::addColumn<QStringList>("typed");
    // The same texts multiplied by one factor.
    QTest::addColumn<QStringList>("scaled");
    // Adds a large row and a small row per figure, both against the same plain texts.
    const auto rows = [](const char *figure, const QStringList &typed, const QStringList &large,
                         const QStringList &small) {
        // The large scaling.
        QTest::addRow("%s large", figure) << QString(figure) << typed << large;
        // The small scaling.
        QTest::addRow("%s small", figure) << QString(figure) << typed << small;
    };
    rows("rightTriangle", {"3", "4"}, {"3E100", "4E100"}, {"3E-300", "4E-300"});
    rows("triangleBySides", {"3", "4", "5"}, {"3E100", "4E100", "5E100"}, {"3E-300", "4E-300", "5E-300"});
    rows("triangleInCircle", {"3", "4", "5", "2,5"}, {"3E100", "4E100", "5E100", "2,5E100"},
         {"3E-300", "4E-300", "5E-300", "2,5E-300"});
    rows("triangleAroundCircle", {"5", "6", "7", "1"}, {"5E200", "6E200", "7E200", "1E200"},
         {"5E-300", "6E-300", "7E-300", "1E-300"});
    // Only the lengths scale; the 30° angle stays, since an angle has no scale.
    rows("triangleByAngle", {"3", "4", "30"}, {"3E300", "4E300", "30"}, {"3E-300", "4E-300", "30"});
    rows("rightTrapezoid", {"3", "5", "2"}, {"3E100", "5E100", "2E100"}, {"3E-300", "5E-300", "2E-300"});
    // The large row reaches near the top of the double range, and the small row uses subnormal
    // values around 1E-310.
    rows("ring", {"3", "1"}, {"1,5E308", "0,5E308"}, {"3E-310", "1E-310"});
    // An area scales by the square of a length: √(3E200) = √3·1E100, so the height scales by
    // 1E100; in the small row √(3E-300) pairs with 2E-150.
    rows("coneByBaseArea", {"3", "2"}, {"3E200", "2E100"}, {"3E-300", "2E-150"});
    // Slant and both radii scale together.
    rows("truncatedConeBySlant", {"5", "1", "4"}, {"5E100", "1E100", "4E100"},
         {"5E-300", "1E-300", "4E-300"});
}

// Checks that the same shapes are drawn whatever the scale of the numbers.
void FiguresTest::scaleOfTheNumbersDoesNotMoveTheFigure()
{
    QFETCH(QString, figure);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, scaled);
    // Numbers of the plain figure.
    const QList<double> original = geometryOf(drawnSvg(sketchOf(figure, typed)));
    // Numbers of the scaled figure.
    const QList<double> rescaled = geometryOf(drawnSvg(sketchOf(figure, scaled)));
    // Both drawings have the same elements in the same order.
    QCOMPARE(rescaled.size(), original.size());
    // More than ten numbers, so an empty or near-empty drawing cannot pass trivially.
    QVERIFY(original.size() > 10);
    // Each value is paired by position, as `geometryOf` lists them.
    for (qsizetype i = 0; i < original.size(); ++i)
        QVERIFY2(std::abs(rescaled[i] - original[i]) < 1e-3, qPrintable(QString::number(i)));
}

// Figures where one length is tiny beside another, and whether the drawing is still to scale.
void FiguresTest::shortLengthsAreDrawnVisiblyAndSaidNotToScale_data()
{
    // The figure name.
    QTest::addColumn<QString>("figure");
    // The box texts.
    QTest::addColumn<QStringList>("typed");
    // Whether the drawing keeps true proportions.
    QTest::addColumn<bool>("toScale");
    // A leg of 1/10000 of the other is not drawn to scale.
    QTest::newRow("leg of 1/10000") << "rightTriangle" << QStringList {"1", "0,0001"} << false;
    // A leg of 1/500 is.
    QTest::newRow("leg of 1/500") << "rightTriangle" << QStringList {"1", "0,002"} << true;
    // A base of 1E-300 beside sides of 1.
    QTest::newRow("thin isosceles") << "triangleBySides" << QStringList {"1", "1", "1E-300"} << false;
    // 1 + 1.0000000001 barely exceeds 2, giving an extremely flat triangle.
    QTest::newRow("flat by a hair") << "triangleBySides" << QStringList {"2", "1", "1,0000000001"} << false;
    // An angle of 1E-5 degrees.
    QTest::newRow("tiny angle") << "triangleByAngle" << QStringList {"1", "1", "1E-5"} << false;
    // A hole of 1/2000 of the outer radius.
    QTest::newRow("hole of 1/2000") << "ring" << QStringList {"1", "0,0005"} << false;
    // No hole is still to scale.
    QTest::newRow("no hole") << "ring" << QStringList {"1", "0"} << true;
    // A height of 1E-10 beside a radius of 1.
    QTest::newRow("flat cone") << "rightCone" << QStringList {"1", "1E-10"} << false;
    // A tiny base area with height 1.
    QTest::newRow("needle cone") << "coneByBaseArea" << QStringList {"1E-12", "1"} << false;
    // A top radius of 1E-4 against a bottom radius of 1.
    QTest::newRow("narrow top") << "truncatedCone" << QStringList {"1E-4", "1", "1"} << false;
    // Slant 1.0000001 beside R − r = 1, which leaves a very small height.
    QTest::newRow("slant barely longer") << "truncatedConeBySlant"
                                         << QStringList {"1,0000001", "0", "1"} << false;
    // Upright sides of 1E-4 and 2E-4 beside h = 1.
    QTest::newRow("low trapezoid") << "rightTrapezoid" << QStringList {"1E-4", "2E-4", "1"} << false;
}

// Checks that drawings not to scale say so in notes, description and SVG, and that every edge
// stays visible.
void FiguresTest::shortLengthsAreDrawnVisiblyAndSaidNotToScale()
{
    QFETCH(QString, figure);
    QFETCH(QStringList, typed);
    QFETCH(bool, toScale);
    // The sketch is kept for its notes and description.
    const Sketch sketch = sketchOf(figure, typed);
    // Every row is valid, so a drawing must exist.
    QVERIFY(sketch.drawing());
    // The phrase appears among the notes exactly when the drawing is not to scale.
    QCOMPARE(sketch.drawing()->notes().contains("не в масштабе"), !toScale);
    // The description ends with the same phrase after "; ".
    QCOMPARE(sketch.description().endsWith("; не в масштабе"), !toScale);
    // The SVG must match the notes.
    const Svg drawn = drawnSvg(sketch);
    // One note element when not to scale, none otherwise.
    QCOMPARE(drawn.all("note").size(), toScale ? 0 : 1);
    // Drawings to scale need no visibility check.
    if (toScale)
        return;
    // Every edge and circle can be seen: none under 1% of the largest.
    QList<double> lengths;
    // Both polygon edges and circle diameters are gathered into `lengths`.
    for (const Shape &shape : drawn.shapes) {
        // Polygon edges, including the closing edge from the last corner back to the first.
        if (shape.role == "figure") {
            // The polygon's corners.
            const QList<QPointF> corners = shape.points();
            // Each corner to the next, wrapping at the end.
            for (qsizetype i = 0; i < corners.size(); ++i)
                lengths << length(corners[i], corners[(i + 1) % corners.size()]);
        } else if (shape.role == "outer" || shape.role == "inner") {
            // A circle counts by its diameter.
            lengths << 2 * shape["r"];
        }
    }
    // The longest edge or diameter.
    const double largest = *std::max_element(lengths.begin(), lengths.end());
    // Every one must be at least 1% of it.
    for (const double drawnLength : lengths)
        QVERIFY2(drawnLength >= 0.01 * largest, qPrintable(QString::number(drawnLength / largest)));
}

// Every figure with extreme values in each box, plus unit-circle angles near the `int` limits and
// extreme angled triangles.
void FiguresTest::extremeInputsDrawOnlyFiniteNumbers_data()
{
    // The figure name.
    QTest::addColumn<QString>("figure");
    // The box texts.
    QTest::addColumn<QStringList>("typed");
    // The largest finite double, a large negative, the smallest subnormal, negative zero, the
    // smallest normal, and other magnitudes.
    const QStringList extremes {"1,7976931348623157E308", "-1,7E308", "4,9E-324", "-0",
                                "2,2250738585072014E-308", "1E-300", "1E308", "0"};
    // Each extreme in each box, the other boxes 1 or the same extreme.
    for (const auto &[figure, boxes] : kBoxes) {
        // Each extreme is tried in every box of every figure.
        for (const QString &extreme : extremes) {
            // With one box, all boxes are that box.
            for (int box = 0; box <= (boxes > 1 ? boxes : 0); ++box) {
                // For three boxes and extreme X this gives "X 1 1", "1 X 1", "1 1 X" and "X X X".
                // With one box the loop runs once, and box 0 is that box.
                QStringList typed;
                // The remaining boxes are filled with 1.
                for (int i = 0; i < boxes; ++i)
                    typed << (box == boxes || i == box ? extreme : QStringLiteral("1"));
                // Row names show the figure and all its texts.
                QTest::addRow("%s %s", figure, qPrintable(typed.join(' '))) << QString(figure) << typed;
            }
        }
    }
    // The unit circle with each function.
    for (const QString function : {"sin", "cos", "tg", "ctg"}) {
        // Angles at and near `INT_MIN` and `INT_MAX`, and at the axes. `INT_MAX − 37` = 2147483610
        // is 90° past a multiple of 360, a pole for tg.
        for (const int degrees : {INT_MIN, INT_MIN + 1, -90, 0, 90, 180, 360, INT_MAX - 37, INT_MAX}) {
            // Row names are the function and the angle.
            QTest::addRow("%s %d", qPrintable(function), degrees)
                << "unitCircle" << QStringList {function, QString::number(degrees)};
        }
    }
    // The largest side, the smallest side and angles near 0, near 180 or out of range.
    for (const char *angle : {"1E-300", "179,99999999999997", "4,9E-324", "1,7E308", "90"})
        QTest::addRow("angle %s", angle) << "triangleByAngle" << QStringList {"1,7E308", "4,9E-324", angle};
}

// Checks that any extreme input gives either a drawing with only finite numbers or a sentence, and
// never fails to render.
void FiguresTest::extremeInputsDrawOnlyFiniteNumbers()
{
    QFETCH(QString, figure);
    QFETCH(QStringList, typed);
    // Built once and used for every check below.
    const Sketch sketch = sketchOf(figure, typed);
    // The parabola is special: the page stops when D cannot be computed.
    if (figure == u"parabola") {
        try {
            // Only checks whether `Discriminant` throws; its value is not needed.
            Discriminant(number(typed[0], u',').value, number(typed[1], u',').value,
                         number(typed[2], u',').value);
        } catch (const CalcError &) {
            // The run fails on D, and its error is what the user sees.
            QVERIFY(!sketch.drawing());
            // The sentence is not checked here.
            return;
        }
    }
    // Every other case ends in a drawing, a sentence, or both.
    QVERIFY(sketch.drawing() || !sketch.sentence().isEmpty());
    // Without a drawing there is nothing to describe.
    if (!sketch.drawing()) {
        // The description is empty then.
        QVERIFY(sketch.description().isEmpty());
        // Nothing to render.
        return;
    }
    // A drawing always comes with a description.
    QVERIFY(!sketch.description().isEmpty());
    // Sizes include 1×1 and 0×0, where any division by the size could produce NaN or infinity.
    for (const QSizeF size : {kSize, QSizeF(1, 1), QSizeF(0, 0)}) {
        // The same drawing rendered at each size.
        const QByteArray document = svg(*sketch.drawing(), size, kColours);
        // Lower-cased so "NaN", "nan", "Inf" and "inf" are all caught.
        const QByteArray lower = document.toLower();
        // The whole document appears in the failure message.
        QVERIFY2(!lower.contains("nan") && !lower.contains("inf"), document.constData());
        // Read back to check it is well-formed XML.
        const Svg drawn = readSvg(document);
        // An XML error fails the row with its message.
        QVERIFY2(drawn.error.isEmpty(), qPrintable(drawn.error));
    }
    // A raster painting at the SVG's size.
    QImage image(200, 160, QImage::Format_ARGB32_Premultiplied);
    // The painter draws straight into the image.
    QPainter painter(&image);
    // Painting must finish; no pixels are checked.
    paint(painter, *sketch.drawing(), QRectF(0, 0, 200, 160), kColours);
}

// One row per figure, non-finite value and box.
void FiguresTest::numbersThatAreNotFiniteMakeNoFigure_data()
{
    // The figure name.
    QTest::addColumn<QString>("figure");
    // The box texts.
    QTest::addColumn<QStringList>("typed");
    // Every figure in `kBoxes`.
    for (const auto &[figure, boxes] : kBoxes) {
        // These texts become NaN or infinities in `number`, with no exact value.
        for (const QString odd : {"NaN", "Inf", "-Inf"}) {
            // One row for each box.
            for (int box = 0; box < boxes; ++box) {
                // The other boxes hold -1, which would trigger a length sentence; the expected
                // empty sentence shows that non-finite input is handled before that check.
                QStringList typed(boxes, QStringLiteral("-1"));
                // Only this box is non-finite.
                typed[box] = odd;
                // Rows named by the figure and its texts.
                QTest::addRow("%s %s", figure, qPrintable(typed.join(' '))) << QString(figure) << typed;
            }
        }
    }
}

// No page passes them, and none is drawn or explained: the page has already
// reported its error.
void FiguresTest::numbersThatAreNotFiniteMakeNoFigure()
{
    // The figure name.
    QFETCH(QString, figure);
    // The box texts.
    QFETCH(QStringList, typed);
    // Built from the non-finite numbers.
    const Sketch sketch = sketchOf(figure, typed);
    // No drawing.
    QVERIFY(!sketch.drawing());
    // No sentence either.
    QVERIFY(sketch.sentence().isEmpty());
    // And no description.
    QVERIFY(sketch.description().isEmpty());
}

// Each row gives the expected sentence, or "" when there is none, and whether a drawing is made.
void FiguresTest::sentencesSayWhyOrWhatContradicts_data()
{
    // The figure name.
    QTest::addColumn<QString>("figure");
    // The box texts.
    QTest::addColumn<QStringList>("typed");
    // The separator as a one-character string.
    QTest::addColumn<QString>("separator");
    // The expected sentence.
    QTest::addColumn<QString>("sentence");
    // Whether a drawing is expected.
    QTest::addColumn<bool>("drawn");
    // The separator defaults to ","; only rows testing full stops pass ".".
    const auto row = [](const char *name, const char *figure, const QStringList &typed,
                        const QString &sentence, bool drawn, const char *separator = ",") {
        // The row name is the case's name.
        QTest::newRow(name) << QString(figure) << typed << QString(separator) << sentence << drawn;
    };
    // 1 + 2 < 5, so no triangle exists.
    row("no triangle", "triangleBySides", {"1", "2", "5"},
        "Треугольника со сторонами 1, 2 и 5 не существует: 1 + 2 < 5", false);
    // The padded " 2 " appears trimmed, and the sentence compares the two shorter sides with the
    // longest whatever the typed order.
    row("no triangle, longest first", "triangleBySides", {"5", " 2 ", "1"},
        "Треугольника со сторонами 5, 2 и 1 не существует: 1 + 2 < 5", false);
    // 1 + 2 = 3 exactly: the triangle is degenerate rather than impossible.
    row("degenerate", "triangleBySides", {"1", "2", "3"},
        "Треугольник со сторонами 1, 2 и 3 вырожден: 1 + 2 = 3", false);
    // In doubles 0.1 + 0.2 is not exactly 0.3, yet the row expects the degenerate sentence; the
    // sides are quoted as typed.
    row("degenerate in decimals", "triangleInCircle", {"0,3", "0,1", "0,2", "1"},
        "Треугольник со сторонами 0,3, 0,1 и 0,2 вырожден: 0,1 + 0,2 = 0,3", false);
    // The same case written with full stops and the "." separator.
    row("degenerate in full stops", "triangleAroundCircle", {"0.1", "0.2", "0.3", "1"},
        "Треугольник со сторонами 0.1, 0.2 и 0.3 вырожден: 0.1 + 0.2 = 0.3", false, ".");
    // 1 + 1E-300 rounds to 1 in doubles, yet this row expects a drawn triangle with no sentence.
    row("a hair beyond exact bounds is a triangle", "triangleBySides", {"1", "1E-300", "1"}, "", true);
    // A negative side is reported by its letter and typed text.
    row("negative side", "triangleBySides", {"3", "-4", "5"}, "Длина должна быть больше нуля: b = -4",
        false);
    // The length check comes before the triangle check: 1, 2, 0 reports c = 0, not the inequality.
    row("a length before the triangle", "triangleBySides", {"1", "2", "0"},
        "Длина должна быть больше нуля: c = 0", false);
    // R is checked as a length before the triangle.
    row("a radius before the triangle", "triangleInCircle", {"1", "2", "5", "-1"},
        "Длина должна быть больше нуля: R = -1", false);
    // With a positive R, the impossible triangle is reported before R is compared.
    row("the triangle before the radius", "triangleInCircle", {"1", "2", "5", "3"},
        "Треугольника со сторонами 1, 2 и 5 не существует: 1 + 2 < 5", false);
    // The triangle is drawn, but the sentence notes that R from the sides differs.
    row("R contradicts", "triangleInCircle", {"3", "4", "5", "3"},
        "Стороны 3, 4 и 5 дают R = 2,5, а введено R = 3", true);
    // The computed R is written with the "." separator.
    row("R contradicts, full stop", "triangleInCircle", {"3", "4", "5", "3"},
        "Стороны 3, 4 и 5 дают R = 2.5, а введено R = 3", true, ".");
    // A matching R gives no sentence.
    row("R agrees", "triangleInCircle", {"3", "4", "5", "2,5"}, "", true);
    // 5/√3 is written as 5√3/3.
    row("R with a root", "triangleInCircle", {"5", "5", "5", "3"},
        "Стороны 5, 5 и 5 дают R = 5√3/3, а введено R = 3", true);
    // For 5, 5, 8, R = 25/6, as a fraction.
    row("R a fraction", "triangleInCircle", {"5", "5", "8", "4"},
        "Стороны 5, 5 и 8 дают R = 25/6, а введено R = 4", true);
    // A 15-digit decimal agrees with √3/3.
    row("R typed to 15 digits agrees", "triangleInCircle", {"1", "1", "1", "0,577350269189626"}, "",
        true);
    // Four digits are too few to agree.
    row("R typed to 4 digits", "triangleInCircle", {"1", "1", "1", "0,5774"},
        "Стороны 1, 1 и 1 дают R = √3/3, а введено R = 0,5774", true);
    // At 1E50 scale R is written as a decimal, 2,5E50.
    row("R beyond exact bounds", "triangleInCircle", {"3E50", "4E50", "5E50", "1"},
        "Стороны 3E50, 4E50 и 5E50 дают R = 2,5E50, а введено R = 1", true);
    // The inradius of 3, 4, 5 is 1, so a typed 2 contradicts.
    row("r contradicts", "triangleAroundCircle", {"3", "4", "5", "2"},
        "Стороны 3, 4 и 5 дают r = 1, а введено r = 2", true);
    // A 15-digit r agrees with √3/6.
    row("r typed to 15 digits agrees", "triangleAroundCircle", {"1", "1", "1", "0,288675134594813"},
        "", true);
    // The angle must lie strictly between 0° and 180°.
    row("angle too wide", "triangleByAngle", {"3", "4", "200"},
        "Угол треугольника должен быть больше 0° и меньше 180°: C = 200°", false);
    // 180° is excluded.
    row("straight angle", "triangleByAngle", {"3", "4", "180"},
        "Угол треугольника должен быть больше 0° и меньше 180°: C = 180°", false);
    // 0° is excluded.
    row("zero angle", "triangleByAngle", {"3", "4", "0"},
        "Угол треугольника должен быть больше 0° и меньше 180°: C = 0°", false);
    // A negative angle is reported as typed.
    row("negative angle", "triangleByAngle", {"3", "4", "-30"},
        "Угол треугольника должен быть больше 0° и меньше 180°: C = -30°", false);
    // The length is reported before the angle.
    row("a length before the angle", "triangleByAngle", {"-3", "4", "200"},
        "Длина должна быть больше нуля: a = -3", false);
    // The first leg is negative.
    row("negative leg", "rightTriangle", {"-3", "4"}, "Длина должна быть больше нуля: a = -3", false);
    // A zero height is reported.
    row("zero height", "triangleByHeight", {"3", "0"}, "Длина должна быть больше нуля: h = 0", false);
    // "-0" is reported as typed, not as 0.
    row("negative zero", "equilateralTriangle", {"-0"}, "Длина должна быть больше нуля: a = -0", false);
    // Both b and h are invalid, but only the first failing box, b, is reported.
    row("trapezoid base", "rightTrapezoid", {"3", "-1", "-2"}, "Длина должна быть больше нуля: b = -1",
        false);
    // The circle's radius is checked.
    row("circle", "circle", {"-2"}, "Длина должна быть больше нуля: R = -2", false);
    // An inner radius larger than the outer one is rejected.
    row("ring inner larger", "ring", {"3", "5"}, "Внутренний радиус больше внешнего: r = 5, R = 3", false);
    // Equal radii leave no ring.
    row("ring degenerate", "ring", {"3", "3"}, "Кольцо вырождено: r = R = 3", false);
    // r = 0 is a disc and is drawn.
    row("ring without a hole", "ring", {"3", "0"}, "", true);
    // A negative inner radius is a length error.
    row("ring inner negative", "ring", {"3", "-1"}, "Длина должна быть больше нуля: r = -1", false);
    // The outer radius fails first when both are zero.
    row("ring outer zero", "ring", {"0", "0"}, "Длина должна быть больше нуля: R = 0", false);
    // The base area is reported as an area, not a length.
    row("cone base area", "coneByBaseArea", {"-2", "-1"},
        "Площадь основания должна быть больше нуля: S = -2", false);
    // Zero area fails too.
    row("cone base area zero", "coneByBaseArea", {"0", "1"},
        "Площадь основания должна быть больше нуля: S = 0", false);
    // The height is checked after the area.
    row("cone height", "coneByBaseArea", {"2", "0"}, "Длина должна быть больше нуля: h = 0", false);
    // The radius is checked first.
    row("right cone radius", "rightCone", {"-3", "4"}, "Длина должна быть больше нуля: r = -3", false);
    // A top radius of 0 is drawn as a full cone.
    row("truncated cone to a point", "truncatedCone", {"0", "2", "3"}, "", true);
    // A zero bottom radius is rejected.
    row("truncated cone outer zero", "truncatedCone", {"1", "0", "3"},
        "Длина должна быть больше нуля: R = 0", false);
    // Slant 1 is shorter than 3 − 1 = 2.
    row("slant short", "truncatedConeBySlant", {"1", "1", "3"},
        "Образующая короче разности радиусов: a = 1, R − r = 2", false);
    // The difference uses the larger radius minus the smaller, whatever the typed order.
    row("slant short, radii swapped", "truncatedConeBySlant", {"1", "3", "1"},
        "Образующая короче разности радиусов: a = 1, R − r = 2", false);
    // 0,4 − 0,1 = 0,3 > 0,2.
    row("slant short in decimals", "truncatedConeBySlant", {"0,2", "0,1", "0,4"},
        "Образующая короче разности радиусов: a = 0,2, R − r = 0,3", false);
    // In doubles 0.3 − 0.1 is 0.19999999999999998, yet the row expects equality with 0,2.
    row("slant equal in decimals", "truncatedConeBySlant", {"0,2", "0,1", "0,3"},
        "Усечённый конус вырожден: a = R − r = 0,2", false);
    // A zero slant is a length error.
    row("slant a length first", "truncatedConeBySlant", {"0", "1", "3"},
        "Длина должна быть больше нуля: a = 0", false);
    // D < 0 still draws the parabola, with a sentence.
    row("D < 0", "parabola", {"1", "1", "1"},
        "D < 0: действительных корней нет, парабола не пересекает ось x", true);
    // a = 0 makes the equation non-quadratic, and nothing is drawn.
    row("a = 0", "parabola", {"0", "2", "1"}, "a = 0: уравнение не квадратное", false);
    // "0,0" is reported as "a = 0".
    row("a = 0,0", "parabola", {"0,0", "0", "1"}, "a = 0: уравнение не квадратное", false);
    // D = 0 needs no sentence.
    row("D = 0", "parabola", {"1", "2", "1"}, "", true);
    // The pole of tg is explained by cos being 0.
    row("tg 90", "unitCircle", {"tg", "90"}, "tg 90° не существует: cos 90° = 0", true);
    // -270° is a pole too.
    row("tg -270", "unitCircle", {"tg", "-270"}, "tg -270° не существует: cos -270° = 0", true);
    // 2147483610° is 90° past a multiple of 360.
    row("tg near the largest angle", "unitCircle", {"tg", "2147483610"},
        "tg 2147483610° не существует: cos 2147483610° = 0", true);
    // The pole of ctg is explained by sin being 0.
    row("ctg 180", "unitCircle", {"ctg", "180"}, "ctg 180° не существует: sin 180° = 0", true);
    // 0° is also a pole of ctg.
    row("ctg 0", "unitCircle", {"ctg", "0"}, "ctg 0° не существует: sin 0° = 0", true);
    // ctg 90° = 0 exists.
    row("ctg 90", "unitCircle", {"ctg", "90"}, "", true);
    // tg 180° = 0 exists.
    row("tg 180", "unitCircle", {"tg", "180"}, "", true);
}

// Checks the sentence, and that drawing and description appear together.
void FiguresTest::sentencesSayWhyOrWhatContradicts()
{
    QFETCH(QString, figure);
    QFETCH(QStringList, typed);
    // The separator column for this row.
    QFETCH(QString, separator);
    QFETCH(QString, sentence);
    QFETCH(bool, drawn);
    // The separator string has one character.
    const Sketch sketch = sketchOf(figure, typed, separator[0]);
    // The whole sentence must match, including numbers and separators.
    QCOMPARE(sketch.sentence(), sentence);
    // A drawing exists only when the row expects one.
    QCOMPARE(bool(sketch.drawing()), drawn);
    // A description accompanies every drawing and no missing one.
    QCOMPARE(sketch.description().isEmpty(), !drawn);
}

// Texts each figure must draw among its labels; other labels may be present too.
void FiguresTest::labelsShowTheNumbersAsTypedAndTheValues_data()
{
    // The figure name.
    QTest::addColumn<QString>("figure");
    // The box texts.
    QTest::addColumn<QStringList>("typed");
    // The separator.
    QTest::addColumn<QString>("separator");
    // The label texts that must be present.
    QTest::addColumn<QStringList>("texts");
    // Leading and trailing spaces are trimmed from typed numbers.
    QTest::newRow("legs trimmed, hypotenuse") << "rightTriangle" << QStringList {" 3 ", "4 "} << ","
                                              << QStringList {"a = 3", "b = 4", "c = 5"};
    // An exact root in the hypotenuse's label.
    QTest::newRow("hypotenuse with a root") << "rightTriangle" << QStringList {"1", "1"} << ","
                                            << QStringList {"c = √2"};
    // The label uses the "." separator.
    QTest::newRow("hypotenuse in full stops") << "rightTriangle" << QStringList {"0.3", "0.4"} << "."
                                              << QStringList {"a = 0.3", "c = 0.5"};
    // A decimal at 1E100 scale.
    QTest::newRow("hypotenuse beyond exact bounds") << "rightTriangle" << QStringList {"3E100", "4E100"}
                                                    << "," << QStringList {"c = 5E100"};
    // The height written as √3.
    QTest::newRow("height") << "equilateralTriangle" << QStringList {"2"} << ","
                            << QStringList {"a = 2", "H = √3"};
    // The angle's label carries a degree sign.
    QTest::newRow("angle") << "triangleByAngle" << QStringList {"3", "4", "30"} << ","
                           << QStringList {"C = 30°"};
    // A contradicting typed R of 3 still shows the sides' R = 2,5; the centre is labelled "O".
    QTest::newRow("circumscribed of the sides") << "triangleInCircle" << QStringList {"3", "4", "5", "3"}
                                                << "," << QStringList {"R = 2,5", "O"};
    // An agreeing R is shown as typed, with its trailing zero.
    QTest::newRow("circumscribed as typed") << "triangleInCircle" << QStringList {"3", "4", "5", "2,50"}
                                            << "," << QStringList {"R = 2,50"};
    // The inradius as an exact root.
    QTest::newRow("inscribed") << "triangleAroundCircle" << QStringList {"5", "6", "7", "1"} << ","
                               << QStringList {"r = 2√6/3"};
    // The slant l = 5.
    QTest::newRow("slant") << "rightCone" << QStringList {"3", "4"} << ","
                           << QStringList {"r = 3", "h = 4", "l = 5"};
    // The vertex of 1, -3, 2 is (1,5; -0,25): x = 3/2, y = 2.25 − 4.5 + 2. The axes are labelled
    // too.
    QTest::newRow("roots and vertex") << "parabola" << QStringList {"1", "-3", "2"} << ","
                                      << QStringList {"x₁ = 2", "x₂ = 1", "(1,5; -0,25)", "x", "y"};
    // A double root is written once for both.
    QTest::newRow("double root") << "parabola" << QStringList {"1", "2", "1"} << ","
                                 << QStringList {"x₁ = x₂ = -1"};
    // The trigonometric value uses four decimals and a full stop even with ',' as the separator.
    QTest::newRow("tangent") << "unitCircle" << QStringList {"tg", "30"} << ","
                             << QStringList {"30°", "tg 30° = 0.5774"};
    // The label keeps 390°, not the reduced 30°.
    QTest::newRow("sine of a turn and more") << "unitCircle" << QStringList {"sin", "390"} << ","
                                             << QStringList {"390°", "sin 390° = 0.5000"};
}

// Checks that each expected label is among the drawn texts.
void FiguresTest::labelsShowTheNumbersAsTypedAndTheValues()
{
    QFETCH(QString, figure);
    QFETCH(QStringList, typed);
    QFETCH(QString, separator);
    QFETCH(QStringList, texts);
    // The separator is passed to the builders.
    const QStringList drawnTexts = drawnSvg(sketchOf(figure, typed, separator[0])).texts();
    // Each expected text must appear in full.
    for (const QString &text : texts)
        QVERIFY2(drawnTexts.contains(text), qPrintable(drawnTexts.join(" | ")));
}

// Labels that would cover one another where they belong move off: a vertex
// close to the axis between two close roots, the equilateral triangle's
// height beside its side's letter.
void FiguresTest::labelsDoNotCoverEachOther_data()
{
    // The figure name.
    QTest::addColumn<QString>("figure");
    // The box texts.
    QTest::addColumn<QStringList>("typed");
    // Roots 2 and 3 with the vertex (2.5; −0.25), close to the axis between them.
    QTest::newRow("close roots, vertex by the axis") << "parabola" << QStringList {"1", "-5", "6"};
    // Roots 1 and 2.
    QTest::newRow("roots 1 and 2") << "parabola" << QStringList {"1", "-3", "2"};
    // a < 0 puts the vertex at the top, near the y axis's label.
    QTest::newRow("vertex at the top, by y") << "parabola" << QStringList {"-2", "1", "10"};
    // Short labels on a small side.
    QTest::newRow("height, short") << "equilateralTriangle" << QStringList {"2"};
    // Longer labels from a decimal side.
    QTest::newRow("height, long") << "equilateralTriangle" << QStringList {"123,45"};
}

// Checks that no two label rectangles from `Placement` overlap once padding is removed.
void FiguresTest::labelsDoNotCoverEachOther()
{
    QFETCH(QString, figure);
    QFETCH(QStringList, typed);
    // The drawing is needed for placement.
    const Sketch sketch = sketchOf(figure, typed);
    // Every row is valid.
    QVERIFY(sketch.drawing());
    // A fixed font so the label sizes are repeatable.
    const QFontMetricsF metrics(QFont(QStringLiteral("DejaVu Sans"), 8));
    // `Placement` gets the drawing, the box to fit, the line height and a width function.
    const Placement placement(*sketch.drawing(), QRectF(0, 0, 220, 165),
                              {metrics.height(), [&](const QString &text) {
                                   return metrics.horizontalAdvance(text);
                               }});
    // The labels' texts, for failure messages.
    QStringList texts;
    // The labels are collected in element order.
    for (const Drawing::Element &element : sketch.drawing()->elements()) {
        // Only label elements.
        if (const auto *label = std::get_if<Drawing::Label>(&element))
            texts << label->text;
    }
    // The rectangles placed for the labels.
    const std::vector<QRectF> &rects = placement.labelRects();
    // One rectangle per label, taken to be in the same order as the label elements.
    QCOMPARE(rects.size(), std::size_t(texts.size()));
    // The text alone, without the padding either side.
    const double padding = 0.15 * metrics.height();
    // Each pair is checked once, with j < i.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // The earlier rectangles.
        for (std::size_t j = 0; j < i; ++j) {
            // Only the horizontal padding is removed; heights stay as placed.
            QVERIFY2(!rects[i].adjusted(padding, 0, -padding, 0)
                          .intersects(rects[j].adjusted(padding, 0, -padding, 0)),
                     qPrintable(texts[int(i)] + QStringLiteral(" covers ") + texts[int(j)]));
        }
    }
}

// The full description of each figure.
void FiguresTest::descriptionsSayWhatIsDrawn_data()
{
    // The figure name.
    QTest::addColumn<QString>("figure");
    // The box texts.
    QTest::addColumn<QStringList>("typed");
    // The expected description.
    QTest::addColumn<QString>("description");
    // 3, 4, 5 is right-angled, and the typed radius 2,5 appears.
    QTest::newRow("circumscribed") << "triangleInCircle" << QStringList {"3", "4", "5", "2,5"}
                                   << "Треугольник со сторонами 3, 4 и 5, прямоугольный; описанная "
                                      "окружность радиуса 2,5";
    // 100 > 36 + 25, so the triangle is obtuse.
    QTest::newRow("obtuse") << "triangleBySides" << QStringList {"10", "6", "5"}
                            << "Треугольник со сторонами 10, 6 и 5, тупоугольный";
    // At 1E100 scale the right angle is still recognised.
    QTest::newRow("right, scaled") << "triangleBySides" << QStringList {"3E100", "4E100", "5E100"}
                                   << "Треугольник со сторонами 3E100, 4E100 и 5E100, прямоугольный";
    // The legs and the computed hypotenuse.
    QTest::newRow("right triangle") << "rightTriangle" << QStringList {"3", "4"}
                                    << "Прямоугольный треугольник с катетами a = 3 и b = 4, "
                                       "гипотенуза c = 5";
    // Both radii as typed.
    QTest::newRow("ring") << "ring" << QStringList {"3", "1"}
                          << "Кольцо между окружностями радиусов R = 3 и r = 1";
    // The value of sin 30° with four decimals.
    QTest::newRow("unit circle") << "unitCircle" << QStringList {"sin", "30"}
                                 << "Единичная окружность с углом 30°; sin 30° = 0.5000";
    // The coefficients, branches, roots and vertex, separated by "; ".
    QTest::newRow("parabola") << "parabola" << QStringList {"1", "-3", "2"}
                              << "Парабола y = ax² + bx + c при a = 1, b = -3, c = 2, ветви вверх; "
                                 "корни x₁ = 2 и x₂ = 1; вершина (1,5; -0,25)";
}

// Compares the whole description text.
void FiguresTest::descriptionsSayWhatIsDrawn()
{
    QFETCH(QString, figure);
    QFETCH(QStringList, typed);
    QFETCH(QString, description);
    // Uses the default ',' separator.
    QCOMPARE(sketchOf(figure, typed).description(), description);
}

// Paints into a box inside a larger image and checks the box is covered while the margin stays
// untouched.
void FiguresTest::paintingFillsItsBoxAndNothingElse()
{
    // Magenta is in none of `kColours`, so any changed pixel outside the box shows as a failure.
    const QColor outside(255, 0, 255);
    // 300×240 leaves a 50- and 40-pixel margin around the 200×160 box.
    QImage image(300, 240, QImage::Format_RGB32);
    // The whole image starts as the outside colour.
    image.fill(outside);
    // The box, placed off the origin.
    const QRect box(50, 40, 200, 160);
    {
        // The painter lives in its own block, so painting ends before the pixels are read.
        QPainter painter(&image);
        // A simple figure: legs 3 and 4.
        const Sketch sketch = sketchOf("rightTriangle", {"3", "4"});
        // Painting is asked to stay within the box.
        paint(painter, *sketch.drawing(), box, kColours);
    }
    // The distinct colours found inside the box.
    QSet<QRgb> inside;
    // Every pixel is visited.
    for (int y = 0; y < image.height(); ++y) {
        // Column by column within the row.
        for (int x = 0; x < image.width(); ++x) {
            // Inside pixels are only collected; outside ones must keep magenta.
            if (box.contains(x, y))
                inside.insert(image.pixel(x, y));
            else
                QCOMPARE(image.pixelColor(x, y), outside);
        }
    }
    // No magenta is left in the box, so the box was painted all over.
    QVERIFY(!inside.contains(outside.rgb()));
    // The ground colour fills the background.
    QVERIFY(inside.contains(kColours.ground.rgb()));
    // Lines are smoothed: some of their pixels are mixed with the ground.
    const auto any = [&inside](const auto &isLike) {
        // True when any colour in the box matches.
        return std::any_of(inside.begin(), inside.end(), isLike);
    };
    // A dark pixel, with a channel sum under 150, from the black lines.
    QVERIFY(any([](QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 150; }));
    // A pixel much bluer than it is red, from the blue colour.
    QVERIFY(any([](QRgb pixel) { return qBlue(pixel) > qRed(pixel) + 100; }));
}

// A PDF keeps the figure as lines, curves and text: no picture in it.
void FiguresTest::paintingOnAPdfIsVector()
{
    // An in-memory file for the PDF.
    QBuffer file;
    // Opened for writing before the PDF writer uses it.
    file.open(QIODevice::WriteOnly);
    {
        // The writer and painter live in one block, so the PDF is finished when it ends.
        QPdfWriter writer(&file);
        // Painting goes straight to the PDF.
        QPainter painter(&writer);
        // A figure with a circle, lines and labels.
        const Sketch sketch = sketchOf("triangleInCircle", {"3", "4", "5", "2,5"});
        // A 2000×1600 box.
        paint(painter, *sketch.drawing(), QRectF(0, 0, 2000, 1600), kColours);
    }
    // The PDF bytes.
    const QByteArray pdf = file.data();
    // It is a PDF at all.
    QVERIFY(pdf.startsWith("%PDF"));
    // Text is written with fonts, not as outlines or images.
    QVERIFY(pdf.contains("/Font"));
    // No image object is embedded.
    QVERIFY(!pdf.contains("/Subtype /Image"));
}

// Runs every slot of `FiguresTest`; the moc file supplies the meta-object code that `Q_OBJECT`
// needs.
QTEST_MAIN(FiguresTest)
#include "tst_figures.moc"
