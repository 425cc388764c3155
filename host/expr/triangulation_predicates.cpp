// Each test first takes the floating-point determinant when it is far enough
// from zero for its rounding error; then, when the coordinate differences
// were exact, the exact determinant of them; then a double-double evaluation
// with its own error bound; and last the exact determinant of the exact
// differences. Only near-degenerate point sets reach the later stages.
#include "host/expr/triangulation_predicates.h"

#include <cmath>

#include "host/expr/triangulation_expansion.h"

namespace qevhost {
namespace {

using namespace expansion;

constexpr double kE = kEpsilon;
// The floating-point error bounds of the published method.
constexpr double kOrientationBoundA = (3.0 + 16.0 * kE) * kE;
constexpr double kOrientationBoundB = (2.0 + 12.0 * kE) * kE;
constexpr double kOrientationBoundC = (9.0 + 64.0 * kE) * kE * kE;
constexpr double kResultBound = (3.0 + 8.0 * kE) * kE;
constexpr double kInCircleBoundA = (10.0 + 96.0 * kE) * kE;
// The double-double evaluation below errs by at most 40 e^2 times the
// permanent (each product 8 e^2, each sum 4 e^2 of its operands' permanents).
constexpr double kInCircleBoundDoubleDouble = 64.0 * kE * kE;

int Sign(double v) {
  return (v > 0) - (v < 0);
}

// A value as an unevaluated sum, the low part within half an ulp of the high.
struct DoubleDouble {
  double high, low;
};

DoubleDouble Difference(double a, double b) {
  DoubleDouble d;
  TwoDiff(a, b, d.high, d.low);
  return d;
}

DoubleDouble operator*(DoubleDouble x, DoubleDouble y) {
  double product, tail;
  TwoProduct(x.high, y.high, product, tail);
  const double cross = x.high * y.low + x.low * y.high;
  DoubleDouble r;
  TwoSum(product, tail + cross, r.high, r.low);
  return r;
}

DoubleDouble operator+(DoubleDouble x, DoubleDouble y) {
  double sum, tail;
  TwoSum(x.high, y.high, sum, tail);
  DoubleDouble r;
  TwoSum(sum, tail + (x.low + y.low), r.high, r.low);
  return r;
}

DoubleDouble operator-(DoubleDouble x, DoubleDouble y) {
  return x + DoubleDouble{-y.high, -y.low};
}

Expansion<2> Exact(DoubleDouble d) {
  return Of(d.high, d.low);
}

// x * y - z * w of exact parts.
template <std::size_t A>
Expansion<4 * A * A> Minor(const Expansion<A>& x, const Expansion<A>& y, const Expansion<A>& z,
                           const Expansion<A>& w) {
  return Sum<4 * A * A>(Product<2 * A * A>(x, y), Negated<2 * A * A>(Product<2 * A * A>(z, w)));
}

int OrientationExact(DoubleDouble acx, DoubleDouble bcx, DoubleDouble acy, DoubleDouble bcy) {
  return Minor(Exact(acx), Exact(bcy), Exact(acy), Exact(bcx)).Sign();
}

int InCircleExact(const DoubleDouble (&dx)[3], const DoubleDouble (&dy)[3]) {
  Expansion<1536> det;
  for (int k = 0; k < 3; ++k) {
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    const Expansion<2> x = Exact(dx[k]), y = Exact(dy[k]);
    const auto lift = Sum<16>(Product<8>(x, x), Product<8>(y, y));
    const auto minor = Minor(Exact(dx[i]), Exact(dy[j]), Exact(dx[j]), Exact(dy[i]));
    det = Sum<1536>(det, Product<512>(lift, minor));
  }
  return det.Sign();
}

// x * y - z * w exactly, of doubles.
Expansion<4> MinorOfDoubles(double x, double y, double z, double w) {
  Expansion<2> p, q;
  TwoProduct(x, y, p.part[1], p.part[0]);
  TwoProduct(z, w, q.part[1], q.part[0]);
  p.size = q.size = 2;
  // Parts may be zero here; Sum leaves zeros out of its result.
  return Sum<4>(p, Negated<2>(q));
}

// The exact determinant when every difference is a double.
int InCircleOfExactDifferences(const double (&dx)[3], const double (&dy)[3]) {
  Expansion<96> det;
  for (int k = 0; k < 3; ++k) {
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    const auto minor = MinorOfDoubles(dx[i], dy[j], dx[j], dy[i]);
    const auto term =
        Sum<32>(Scale<16>(Scale<8>(minor, dx[k]), dx[k]), Scale<16>(Scale<8>(minor, dy[k]), dy[k]));
    det = Sum<96>(det, term);
  }
  return det.Sign();
}

}  // namespace

int OrientationSign(Vertex a, Vertex b, Vertex c) {
  const double left = (a.x - c.x) * (b.y - c.y);
  const double right = (a.y - c.y) * (b.x - c.x);
  double det = left - right;
  double sum;
  if (left > 0) {
    if (right <= 0) return Sign(det);
    sum = left + right;
  } else if (left < 0) {
    if (right >= 0) return Sign(det);
    sum = -left - right;
  } else {
    return Sign(det);
  }
  if (std::fabs(det) >= kOrientationBoundA * sum) return Sign(det);

  const DoubleDouble acx = Difference(a.x, c.x), bcx = Difference(b.x, c.x);
  const DoubleDouble acy = Difference(a.y, c.y), bcy = Difference(b.y, c.y);
  const auto rounded = MinorOfDoubles(acx.high, bcy.high, acy.high, bcx.high);
  det = rounded.Estimate();
  if (std::fabs(det) >= kOrientationBoundB * sum) return Sign(det);
  if (acx.low == 0 && bcx.low == 0 && acy.low == 0 && bcy.low == 0) return rounded.Sign();
  const double bound = kOrientationBoundC * sum + kResultBound * std::fabs(det);
  det += (acx.high * bcy.low + bcy.high * acx.low) - (acy.high * bcx.low + bcx.high * acy.low);
  if (std::fabs(det) >= bound) return Sign(det);
  return OrientationExact(acx, bcx, acy, bcy);
}

int InCircleSign(Vertex a, Vertex b, Vertex c, Vertex d) {
  const double adx = a.x - d.x, bdx = b.x - d.x, cdx = c.x - d.x;
  const double ady = a.y - d.y, bdy = b.y - d.y, cdy = c.y - d.y;
  const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy;
  const double cdxady = cdx * ady, adxcdy = adx * cdy;
  const double adxbdy = adx * bdy, bdxady = bdx * ady;
  const double alift = adx * adx + ady * ady;
  const double blift = bdx * bdx + bdy * bdy;
  const double clift = cdx * cdx + cdy * cdy;
  const double det =
      alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);
  const double permanent = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * alift +
                           (std::fabs(cdxady) + std::fabs(adxcdy)) * blift +
                           (std::fabs(adxbdy) + std::fabs(bdxady)) * clift;
  if (std::fabs(det) > kInCircleBoundA * permanent) return Sign(det);

  const DoubleDouble dx[3] = {Difference(a.x, d.x), Difference(b.x, d.x), Difference(c.x, d.x)};
  const DoubleDouble dy[3] = {Difference(a.y, d.y), Difference(b.y, d.y), Difference(c.y, d.y)};
  bool exactDifferences = true;
  for (int k = 0; k < 3; ++k)
    exactDifferences = exactDifferences && dx[k].low == 0 && dy[k].low == 0;
  if (exactDifferences) return InCircleOfExactDifferences({adx, bdx, cdx}, {ady, bdy, cdy});

  DoubleDouble sum{0, 0};
  for (int k = 0; k < 3; ++k) {
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    const DoubleDouble lift = dx[k] * dx[k] + dy[k] * dy[k];
    sum = sum + lift * (dx[i] * dy[j] - dx[j] * dy[i]);
  }
  if (std::fabs(sum.high) > kInCircleBoundDoubleDouble * permanent) return Sign(sum.high);
  return InCircleExact(dx, dy);
}

int InCircleSignExactly(Vertex a, Vertex b, Vertex c, Vertex d) {
  const DoubleDouble dx[3] = {Difference(a.x, d.x), Difference(b.x, d.x), Difference(c.x, d.x)};
  const DoubleDouble dy[3] = {Difference(a.y, d.y), Difference(b.y, d.y), Difference(c.y, d.y)};
  return InCircleExact(dx, dy);
}

}  // namespace qevhost
