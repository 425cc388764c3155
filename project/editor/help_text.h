// The Help buttons of the transport pages: an explanatory text shown through
// the host, with the sheet's host handle.
#pragma once

namespace qevtk {
class PropertyPage;
}

namespace qev {

inline constexpr char kHelpCaption[] = "Help";

inline constexpr char kIncrchHelp[] =
    "If the 'Reuse' option is selected, values for source concentrations in recharge fluid will "
    "be read for the first stress period, and those values will be used for all subsequent "
    "stress periods.";
inline constexpr char kCeldisHelp[] =
    "Value of CELDIS should be less than or equal to 1.0.  CELDIS is analogous to the Courant "
    "Number.  Reducing the value of CELDIS can reduce the size of the time increments used to "
    "solve the transport equation, hence can increase the computational time for a given "
    "simulation period.";
inline constexpr char kFzeroHelp[] =
    "If the number of active cells that are void of particles exceeds this fraction (FZERO) at "
    "the end of the advection calculations, then the numerical solution is temporarily halted "
    "and particle positions are reset to their initial distributions.  After setting particle "
    "concentrations to the nodal values at the end of the previous time increment and adjusting "
    "the particle concentrations within a cell to preserve approximately the previous "
    "cell-to-cell concentration gradients, the time increment is restarted and the normal "
    "sequence of calculations is resumed.";
inline constexpr char kNptpndHelp[] =
    "The number of particles per node must be consistent with the dimensions of the grid.  For "
    "one-dimensional problems, NPTPND can equal 1, 2, 3, or 4.  For two-dimensional problems, "
    "NPTPND can equal 1, 4, 9, or 16.  For three-dimensional problems, NPTPND can equal 1, 8, or "
    "27.  If the custom particle placement option is enabled, then NPTPND can be any value.  See "
    "the TRAXO model documentation for more information.";

// Shows `text` through the host of the sheet that holds `page`.
void ShowHelp(const qevtk::PropertyPage& page, const char* text);

}  // namespace qev
