// AQUINOX_EffectiveK: conductivity times screened thickness, summed over the
// layers a well screen crosses (not divided by the screen length).
#pragma once

#include "framework/function_arguments.h"

namespace qev {

// K times the thickness of the layer between Top and Bot that lies between
// WellBot and WellTop; 0.0 for a layer wholly above or below the screen.
double ScreenedLayerK(double wellTop, double wellBot, double top, double bot, double k);

// Arguments WellTop, WellBot, then (Top, Bot, K) per layer; a trailing
// incomplete triple is ignored, and a call without WellTop and WellBot is 0.0.
double EffectiveK(const FunctionArguments& arguments);

}  // namespace qev
