#pragma once

// Figures drawn from the numbers of a calculation run. Each function takes
// the run's numbers in the order of the page's boxes and gives the figure
// they make, a description of it for a screen reader, and the sentence that
// says why they make none or what contradicts what. A figure is built from
// the doubles divided by the largest length, so that 3, 4, 5 and 3E100,
// 4E100, 5E100 draw alike and no input overflows; a length below 1/1000 of
// the largest is drawn at a visible minimum and the figure says it is not to
// scale. Labels give the letters and the numbers as typed; values the figure
// works out itself are written with the decimal separator given. Sentences
// explain and change no result; where several apply, the first of: a length,
// the triangle itself, a contradiction.

#include "exact/number.h"
#include "figures/drawing.h"
#include "formulas/trigonometry.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace numerilo::figure {

// One number of a run: the text as typed in its box, the double the page
// computed with, and the exact value of the text (none when it has none).
struct Number
{
    QString typed;
    double value;
    exact::Exact exact;
};

// A value that a run or a formula routine worked out (a hypotenuse, a root,
// a radius) and its text as the figure writes it. The figures compute no
// formula themselves: their callers take such values from the run's record,
// or from the formula routines where the run gave none.
struct Worked
{
    long double value;
    QString text; // empty where there is none to write
};
// The text: the decimal where it shows the exact value, else the exact form,
// else the decimal. A value that is not finite has only its exact form, if
// any.
Worked worked(long double value, const exact::Exact &exactValue, QChar separator);
// A value worked out only if and when the figure is drawn.
using Later = std::function<Worked()>;

// A figure as drawn, and what it shows, for a screen reader.
struct Picture
{
    std::optional<Drawing> drawing; // none when the numbers make no figure
    QString description; // empty without a figure
};

// What a run's numbers say at once, and their figure, drawn only when first
// asked for: every run needs the sentence, only a view of it the figure.
// Copies share the figure once drawn.
class Sketch
{
public:
    Sketch() = default;
    explicit Sketch(QString sentence, std::function<Picture()> draw = {});

    // Why there is no figure, or what contradicts what; empty when nothing to say.
    const QString &sentence() const { return m_sentence; }
    const std::optional<Drawing> &drawing() const { return picture().drawing; }
    const QString &description() const { return picture().description; }

private:
    struct Drawn
    {
        std::function<Picture()> draw;
        std::optional<Picture> picture;
    };
    const Picture &picture() const;

    QString m_sentence;
    std::shared_ptr<Drawn> m_drawn;
};

// Legs a and b at a right angle; the hypotenuse c with its value.
Sketch rightTriangle(const Number &a, const Number &b, Later hypotenuse);
// Side a, with its height H.
Sketch equilateralTriangle(const Number &a, Later height);
// The bases a and b upright (a on the left, b on the right), the height h
// lying at the bottom between them.
Sketch rightTrapezoid(const Number &a, const Number &b, const Number &h, QChar separator);
// Base a and height h, the apex above the middle of a; a note says that the
// numbers leave the apex free along a line.
Sketch triangleByHeight(const Number &a, const Number &h, QChar separator);
// Sides a (the base) and b with the angle C between them, in degrees.
Sketch triangleByAngle(const Number &a, const Number &b, const Number &degreesC, QChar separator);
// Sides a (the base), b (left) and c (right).
Sketch triangleBySides(const Number &a, const Number &b, const Number &c, QChar separator);
// The triangle with its circumscribed circle, of the radius the sides give;
// the typed radius labels it where the two agree.
Sketch triangleInCircle(const Number &a, const Number &b, const Number &c, const Number &R,
                        Later radiusOfSides);
// The triangle with its inscribed circle, of the radius the sides give.
Sketch triangleAroundCircle(const Number &a, const Number &b, const Number &c, const Number &r,
                            Later radiusOfSides);
Sketch circle(const Number &R, QChar separator);
// Concentric circles; an inner radius of 0 is a disc.
Sketch ring(const Number &R, const Number &r, QChar separator);
// The axial section of a cone of height h whose base is the circle of area S.
Sketch coneByBaseArea(const Number &S, const Number &h, QChar separator);
// The isosceles triangle of base 2r and height h, with its slant l.
Sketch rightCone(const Number &r, const Number &h, Later slant);
// The isosceles trapezoid of bases 2r (top) and 2R (bottom) and height h.
Sketch truncatedCone(const Number &r, const Number &R, const Number &h, QChar separator);
// The isosceles trapezoid of slant a between the radii r (top) and R.
Sketch truncatedConeBySlant(const Number &a, const Number &r, const Number &R, QChar separator);
// y = ax² + bx + c with its axes, over a stretch that shows the roots (none
// when D < 0) or the vertex: the discriminant D and the roots as the run gave
// them, D exactly where it has an exact value. Roots are labelled with their
// decimals.
Sketch parabola(const Number &a, const Number &b, const Number &c, const Number &discriminant,
                std::optional<Worked> x1, std::optional<Worked> x2, QChar separator);
// The angle on the unit circle with the point's projections, and for tg and
// ctg the line of tangents with the point the ray meets it at; the value as
// the run gave it, none at a pole.
Sketch unitCircle(TrigFunction function, std::int32_t degrees, std::optional<Worked> value);

} // namespace numerilo::figure
