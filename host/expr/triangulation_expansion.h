// Exact arithmetic on doubles: a value is an expansion, a sum of doubles of
// increasing magnitude whose bits do not overlap, so its sign is the sign of
// its largest part. Sums and products are error-free while nothing overflows
// or underflows, under round-to-nearest with no wider intermediate registers
// and no fused multiply-add (the file using these is built that way).
#pragma once

#include <cstddef>

namespace qevhost::expansion {

constexpr double kEpsilon = 0x1p-53;  // half a unit in the last place of 1
constexpr double kSplitter = 0x1p27 + 1.0;

// a + b = sum + tail exactly.
inline void TwoSum(double a, double b, double& sum, double& tail) {
  sum = a + b;
  const double bPart = sum - a;
  const double aPart = sum - bPart;
  tail = (a - aPart) + (b - bPart);
}

inline void TwoDiff(double a, double b, double& difference, double& tail) {
  difference = a - b;
  const double bPart = a - difference;
  const double aPart = difference + bPart;
  tail = (a - aPart) + (bPart - b);
}

// a = high + low, each of at most 26 significant bits.
inline void Split(double a, double& high, double& low) {
  const double c = kSplitter * a;
  const double big = c - a;
  high = c - big;
  low = a - high;
}

// a * b = product + tail exactly.
inline void TwoProduct(double a, double b, double& product, double& tail) {
  product = a * b;
  double aHigh, aLow, bHigh, bLow;
  Split(a, aHigh, aLow);
  Split(b, bHigh, bLow);
  const double err1 = product - aHigh * bHigh;
  const double err2 = err1 - aLow * bHigh;
  const double err3 = err2 - aHigh * bLow;
  tail = aLow * bLow - err3;
}

// An expansion of at most N parts, zeros left out.
template <std::size_t N>
struct Expansion {
  double part[N];
  std::size_t size = 0;

  void Push(double v) {
    if (v != 0.0 && size < N) part[size++] = v;
  }
  int Sign() const { return size == 0 ? 0 : part[size - 1] > 0 ? 1 : -1; }
  double Estimate() const {
    double sum = 0.0;
    for (std::size_t i = 0; i < size; ++i) sum += part[i];
    return sum;
  }
};

// e + f: the two merged by magnitude, then summed from the smallest up. N
// must hold the parts of both (a sum never has more).
template <std::size_t N, std::size_t A, std::size_t B>
Expansion<N> Sum(const Expansion<A>& e, const Expansion<B>& f) {
  Expansion<N> h;
  std::size_t i = 0, j = 0;
  auto next = [&]() {
    if (j >= f.size || (i < e.size && (e.part[i] < 0 ? -e.part[i] : e.part[i]) <
                                          (f.part[j] < 0 ? -f.part[j] : f.part[j])))
      return e.part[i++];
    return f.part[j++];
  };
  if (e.size + f.size == 0) return h;
  double q = next();
  while (i + j < e.size + f.size) {
    double sum, tail;
    TwoSum(q, next(), sum, tail);
    h.Push(tail);
    q = sum;
  }
  h.Push(q);
  return h;
}

// e * b.
template <std::size_t N, std::size_t A>
Expansion<N> Scale(const Expansion<A>& e, double b) {
  static_assert(N >= 2 * A);
  Expansion<N> h;
  if (e.size == 0 || b == 0.0) return h;
  double q, tail;
  TwoProduct(e.part[0], b, q, tail);
  h.Push(tail);
  for (std::size_t i = 1; i < e.size; ++i) {
    double product, productTail, sum;
    TwoProduct(e.part[i], b, product, productTail);
    TwoSum(q, productTail, sum, tail);
    h.Push(tail);
    TwoSum(product, sum, q, tail);
    h.Push(tail);
  }
  h.Push(q);
  return h;
}

template <std::size_t N = 2>
Expansion<N> Of(double high, double low) {
  Expansion<N> e;
  e.Push(low);
  e.Push(high);
  return e;
}

template <std::size_t N, std::size_t A>
Expansion<N> Negated(const Expansion<A>& e) {
  Expansion<N> h;
  for (std::size_t i = 0; i < e.size; ++i) h.part[i] = -e.part[i];
  h.size = e.size;
  return h;
}

// e * f, one scaled copy of e per part of f.
template <std::size_t N, std::size_t A, std::size_t B>
Expansion<N> Product(const Expansion<A>& e, const Expansion<B>& f) {
  static_assert(N >= 2 * A * B);
  Expansion<N> h;
  for (std::size_t j = 0; j < f.size; ++j) h = Sum<N>(h, Scale<2 * A>(e, f.part[j]));
  return h;
}

}  // namespace qevhost::expansion
