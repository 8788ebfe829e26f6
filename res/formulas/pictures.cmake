# The formula pictures the calculations declare, as artwork/generate.sh
# writes them: NAME.png and NAME@2x.png each.
set(numerilo_formula_pictures
  quadratic-equation
  quadratic-discriminant
  quadratic-root1
  quadratic-root2
  triangle-right-area
  triangle-right-hypotenuse
  triangle-equilateral-area
  triangle-equilateral-height
  trapezoid-area
  triangle-area-height
  triangle-area-angle
  triangle-area-heron
  triangle-half-perimeter
  triangle-area-circumcircle
  triangle-area-incircle
  circle-area
  circle-length
  circle-ring-area
  cone-volume
  cone-right-volume
  cone-right-lateral-area
  cone-truncated-volume
  cone-truncated-lateral-area
)
