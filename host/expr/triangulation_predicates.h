// The two tests a Delaunay triangulation rests on, with exact signs: a fast
// floating-point answer where its error bound allows, exact arithmetic on
// expansions where it does not (the adaptive method of the published robust
// predicates, stages of our own). Exact for coordinates within ±1e15 that are
// equal or differ by more than about 1e-70.
#pragma once

#include "host/model/plane_geometry.h"

namespace qevhost {

// +1 when c lies left of a -> b, -1 right of it, 0 on the line.
int OrientationSign(Vertex a, Vertex b, Vertex c);
// For a, b, c counter-clockwise: +1 when d lies inside their circle, -1
// outside, 0 on it (the signs swap for a, b, c clockwise).
int InCircleSign(Vertex a, Vertex b, Vertex c, Vertex d);
// The same by exact arithmetic alone, for tests of the faster stages.
int InCircleSignExactly(Vertex a, Vertex b, Vertex c, Vertex d);

}  // namespace qevhost
