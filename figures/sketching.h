#pragma once

// What the figures share: the checks behind the sentences, the texts of
// numbers, lengths made proportions, and marks.

#include "figures/figures.h"

#include <initializer_list>

namespace numerilo::figure {

// A number of a run with the letter of its box; a length that may be 0 (an
// inner radius) says so.
struct Named
{
    const char *letter;
    const Number &number;
    bool mayBeZero = false;
};

// The number as typed, without surrounding spaces.
QString typed(const Number &number);
// "a = 3".
QString labelled(const Named &named);

bool allFinite(std::initializer_list<const Number *> numbers);

// The sentence for the first length that is not positive, empty when there
// is none.
QString notPositive(std::initializer_list<Named> lengths);

// Comparisons exactly right: on the exact values when every number taking
// part has one, else on the doubles, whose sums binary128 rounds to odd so
// that a sum is never taken for equal to a double it is not.
class Comparison
{
public:
    explicit Comparison(std::initializer_list<const Number *> numbers);
    // The sign of x - y.
    int compare(const Number &x, const Number &y) const;
    // The sign of x + y - z.
    int compareSum(const Number &x, const Number &y, const Number &z) const;

private:
    bool m_exact;
};

// The sign of x - n, exactly.
int compareWith(const Number &x, int n);

// "c = 5", or the letter alone without a text for the value.
QString labelledValue(const char *letter, const Worked &value);

// Lengths as drawn: divided by the largest, so that the scale of the doubles
// never matters; a length below 1/1000 of the largest is drawn at a visible
// minimum, and the figure is then not to scale.
class Proportions
{
public:
    explicit Proportions(std::initializer_list<double> lengths);
    // A length of the run as drawn; 0 stays 0.
    double of(double length);
    // A proportion worked out from others (a height), raised to the minimum
    // when below it, 0 too.
    double atLeastVisible(double proportion);
    bool toScale() const { return m_toScale; }

private:
    double m_largest;
    bool m_toScale = true;
};

// The sketch of a figure that is drawn, marked when it is not to scale.
Picture drawn(Drawing drawing, QString description, bool toScale = true);
Sketch refused(QString sentence);

// The unit normal of the line through p and q on the side away from `inside`.
QPointF outward(QPointF p, QPointF q, QPointF inside);
// A label at the middle of the side pq, outside the figure.
Drawing::Label sideLabel(const QString &text, QPointF p, QPointF q, QPointF inside,
                         Pen pen = Pen::Ink);
// A radius from `centre` in the unit `direction`, labelled beside its middle,
// above it where it slants.
void addRadius(Drawing &drawing, QPointF centre, double radius, QPointF direction,
               const QString &text, Pen pen);
// The two strokes of a right-angle mark at `vertex` between the directions
// towards `one` and `other`, of the given size.
Drawing::Polyline rightAngleMark(QPointF vertex, QPointF one, QPointF other, double size);
// The size of a mark between two sides: small beside the figure, and
// smaller than the shorter side.
double markSize(double shorterSide);

} // namespace numerilo::figure
