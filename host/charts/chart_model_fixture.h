// A layer model as the post-processors leave it: a 6 x 5 node mesh on cell
// centres 100 apart with its triangles, value sets, and one chart of each kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/model/chart_texts_fixture.h"
#include "host/model/layer_model.h"
#include "host/model/layer_texts_fixture.h"

namespace qevhost::testing {

inline constexpr int kColumns = 6;
inline constexpr int kRows = 5;

// A plane, so that contours and samples have values to check against.
inline double PlaneHead(double x, double y) {
  return 10.0 + 0.01 * x + 0.02 * y;
}

struct GridMesh {
  std::vector<double> x, y;
  std::vector<int32_t> first, second, third;
};

// Nodes rows outer, columns inner; two triangles per square of nodes.
inline GridMesh MakeGridMesh(int columns, int rows, double spacing) {
  GridMesh mesh;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      const int n = j * columns + i;
      mesh.x.push_back(spacing / 2 + spacing * i);
      mesh.y.push_back(spacing / 2 + spacing * j);
      if (j < rows - 1 && i < columns - 1) {
        mesh.first.push_back(n), mesh.second.push_back(n + 1), mesh.third.push_back(n + columns);
      }
      if (j > 0 && i > 0) {
        mesh.first.push_back(n), mesh.second.push_back(n - 1), mesh.third.push_back(n - columns);
      }
    }
  }
  return mesh;
}

struct ChartModel {
  LayerModel model;
  int32_t data = 0;
  int32_t maps = 0;
  GridMesh mesh;
};

// The charts in template order: contours, colour map, 3D, cross section, arrows.
inline void MakeChartModel(ChartModel& out) {
  out.data = out.model.CreateLayers(kTraxoDataLayer, 0).handle;
  out.maps = out.model.CreateLayers(kTraxoChartsLayer, 0).handle;
  out.mesh = MakeGridMesh(kColumns, kRows, 100.0);
  const GridMesh& m = out.mesh;
  std::vector<double> head, vx, vy;
  for (std::size_t n = 0; n < m.x.size(); ++n) {
    head.push_back(PlaneHead(m.x[n], m.y[n]));
    vx.push_back(1.0 + 0.1 * static_cast<double>(n));  // never zero: every node has an arrow
    vy.push_back(0.5 - 0.02 * static_cast<double>(n));
  }
  const double* values[] = {head.data(), vx.data(), vy.data()};
  const char* names[] = {"Head", "Vx", "Vy"};
  out.model.SetMeshData(out.data, static_cast<int32_t>(m.x.size()), m.x.data(), m.y.data(),
                        static_cast<int32_t>(m.first.size()), m.first.data(), m.second.data(),
                        m.third.data(), 3, values, names);
  std::string text = "*";
  text += Fill(kContoursTemplate, 30.0, 20.0, 540.0, 450.0, "Head", "Head", 1L);
  text += Fill(kColorMapTemplate, 30.0, 20.0, 540.0, 450.0, "Head", "Head", 1L);
  text += Fill(kSurfaceTemplate, 30.0, 20.0, 540.0, 450.0, "Head", "Head", "Head");
  text += Fill(kCrossSectionHeader, 30.0, 20.0, 540.0, 450.0, 30.0, 245.0, 570.0, 245.0);
  text += Fill(kCrossSectionParameter, "Head");
  text += Fill(kCrossSectionParameter, "Vx");
  text += kCrossSectionClose;
  text += Fill(kArrowsTemplate, 30.0, 20.0, 540.0, 450.0, "Vx", "Vy", "Velocity", 1L);
  out.model.AddCharts(out.maps, text);
}

}  // namespace qevhost::testing
