// The edges of a planar subdivision in two directed halves, e and its twin
// e ^ 1, each kept in the ring of edges around its origin (counter-clockwise
// by `Onext`, clockwise by `Oprev`). The primitives are those of the
// quad-edge structure without the dual; deleted edges are reused.
#pragma once

#include <cstdint>
#include <vector>

namespace qevhost {

class EdgeRings {
 public:
  explicit EdgeRings(std::size_t expectedEdges) { halves_.reserve(2 * expectedEdges); }

  static int32_t Sym(int32_t e) { return e ^ 1; }
  int32_t Org(int32_t e) const { return H(e).org; }
  int32_t Dest(int32_t e) const { return H(Sym(e)).org; }
  int32_t Onext(int32_t e) const { return H(e).onext; }
  int32_t Oprev(int32_t e) const { return H(e).oprev; }
  // The next edge counter-clockwise around the left face.
  int32_t Lnext(int32_t e) const { return Oprev(Sym(e)); }
  // The previous edge around the right face.
  int32_t Rprev(int32_t e) const { return Onext(Sym(e)); }
  bool Alive(int32_t e) const { return Org(e) >= 0; }
  int32_t HalfCount() const { return static_cast<int32_t>(halves_.size()); }

  // An edge on its own from `from` to `to`.
  int32_t Make(int32_t from, int32_t to) {
    int32_t e;
    if (free_.empty()) {
      e = HalfCount();
      halves_.push_back({e, e, from});
      halves_.push_back({e + 1, e + 1, to});
    } else {
      e = free_.back();
      free_.pop_back();
      H(e) = {e, e, from};
      H(Sym(e)) = {Sym(e), Sym(e), to};
    }
    return e;
  }

  // Joins the rings of a and b when they are apart, parts them when joined.
  void Splice(int32_t a, int32_t b) {
    const int32_t alpha = Onext(a), beta = Onext(b);
    H(a).onext = beta;
    H(b).onext = alpha;
    H(beta).oprev = a;
    H(alpha).oprev = b;
  }

  // A new edge from Dest(a) to Org(b), with a, it and b around one left face.
  int32_t Connect(int32_t a, int32_t b) {
    const int32_t e = Make(Dest(a), Org(b));
    Splice(e, Lnext(a));
    Splice(Sym(e), b);
    return e;
  }

  void Delete(int32_t e) {
    Splice(e, Oprev(e));
    Splice(Sym(e), Oprev(Sym(e)));
    H(e).org = H(Sym(e)).org = -1;
    free_.push_back(e & ~1);
  }

 private:
  struct Half {
    int32_t onext, oprev, org;
  };
  Half& H(int32_t e) { return halves_[static_cast<std::size_t>(e)]; }
  const Half& H(int32_t e) const { return halves_[static_cast<std::size_t>(e)]; }

  std::vector<Half> halves_;
  std::vector<int32_t> free_;
};

}  // namespace qevhost
