/*
 * Sums thickness times k over the layers a well screen crosses; the arguments are the well's top
 * and bottom, then top, bottom and k per layer.
 */
#include "project/functions/effective_k.h"

namespace qev {

double ScreenedLayerK(double wellTop, double wellBot, double top, double bot, double k) {
  const double upper = wellTop <= top ? wellTop : top;
  const double lower = wellBot < bot ? bot : wellBot;
  // Well 10 to 4 in layer 8 to 0 with k 2 gives (8 - 4) * 2 = 8.
  return upper > lower ? (upper - lower) * k : 0.0;
}

double EffectiveK(const FunctionArguments& arguments) {
  if (!arguments.Has(2)) return 0.0;
  const int32_t triples = (arguments.given() - 2) / 3;
  if (!arguments.Has(2 + 3 * triples)) return 0.0;
  const double wellTop = arguments.Real(0);
  const double wellBot = arguments.Real(1);
  double sum = 0.0;
  for (int32_t t = 0; t < triples; ++t) {
    const int32_t first = 2 + 3 * t;
    sum += ScreenedLayerK(wellTop, wellBot, arguments.Real(first), arguments.Real(first + 1),
                          arguments.Real(first + 2));
  }
  return sum;
}

}  // namespace qev
