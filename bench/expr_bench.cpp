// Grid-parameter formulas over a 1000 x 1000 grid, compiled once and
// evaluated a row at a time (as Grid: and block formulas are) and block by
// block; compared with hand-written loops computing the same values through
// the environment, and with plain loops over the same values laid out in
// arrays (the machine's own speed for the arithmetic).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/expr/expression_compiler.h"

namespace {

using qevhost::Block;
using qevhost::Value;

constexpr int32_t kRows = 1000;
constexpr int32_t kColumns = 1000;
constexpr int kRepeats = 3;

constexpr char kIbound[] =
    "If((CountObjectsInBlock(Prescribed Head Unit1,0,1,2,3)>0),-1, 1)*BlockIsActive()*Added "
    "Inactive Area Unit1";
constexpr char kInterpolate[] = "Interpolate(Initial Head Unit1) - 2 * Elevation Bottom Unit1";
constexpr char kSubgridBoundary[] =
    "(Row() >= TRX_ISROW1()) & (Row() <= (If(TRX_ISROW2()<=-1,NumRows(),TRX_ISROW2()))) & "
    "(Column() >= TRX_ISCOL1()) & ((Column() <= (If(TRX_ISCOL2()<=-1,NumColumns(),TRX_ISCOL2()))))";

int32_t subgrid[4] = {2, -1, 5, 900};  // ISROW1, ISROW2, ISCOL1, ISCOL2

template <int Index>
void SubgridValue(int32_t, int32_t, int32_t, void**, int32_t, void* result) {
  std::memcpy(result, &subgrid[Index], sizeof(int32_t));
}
constexpr int32_t kNoTypes[] = {0};
constexpr FunctionDescriptor Function(const char* name, FunctionCallback callback) {
  return {2, 9, name, callback, IntegerValue, 0, 0, nullptr, kNoTypes, 0, nullptr, "AQUINOX"};
}
const FunctionDescriptor kFunctions[] = {
    Function("TRX_ISROW1", SubgridValue<0>), Function("TRX_ISROW2", SubgridValue<1>),
    Function("TRX_ISCOL1", SubgridValue<2>), Function("TRX_ISCOL2", SubgridValue<3>)};

// Layers by handle, as a host model keeps them; a layer's value is its default.
class BenchEnvironment : public qevhost::ExpressionEnvironment {
 public:
  BenchEnvironment() {
    grid_.SetUniform(kRows, kColumns, 10.0, 10.0, std::nullopt);
    AddLayer("Prescribed Head Unit1", Value::NA());
    AddLayer("Added Inactive Area Unit1", Value::Integer(1));
    AddLayer("Initial Head Unit1", Value::NA());
    AddLayer("Elevation Bottom Unit1", Value::Integer(3));
    head_.resize(static_cast<std::size_t>(kRows) * kColumns);
    for (std::size_t b = 0; b < head_.size(); ++b)
      head_[b] = 100.0 + 0.25 * static_cast<double>(b % 977);
  }
  // An interpolated field that varies from block to block.
  Value InterpolatedValueOf(qevhost::NameRef, const Block& block) override {
    return Value::Real(head(block));
  }
  double head(const Block& block) const {
    return head_[static_cast<std::size_t>(block.row - 1) * kColumns +
                 static_cast<std::size_t>(block.column - 1)];
  }
  int32_t FindLayer(std::string_view name) const override {
    const auto found = handles_.find(std::string(name));
    return found == handles_.end() ? 0 : found->second;
  }
  int32_t FindParameter(int32_t, std::string_view) const override { return 0; }
  std::optional<qevhost::FunctionTarget> FindFunction(std::string_view name) const override {
    for (const FunctionDescriptor& f : kFunctions)
      if (name == f.name) return qevhost::FunctionTarget{&f, 1};
    return std::nullopt;
  }
  Value ValueOf(qevhost::NameRef name, const Block*) override {
    return defaults_[static_cast<std::size_t>(name.layer - 1)];
  }
  const qevhost::Grid& grid() const override { return grid_; }
  void FreeHostText(char* text) override { std::free(text); }

  const std::vector<Value>& defaults() const { return defaults_; }

 private:
  void AddLayer(const std::string& name, Value value) {
    handles_[name] = static_cast<int32_t>(defaults_.size()) + 1;  // 0 is no layer
    defaults_.push_back(std::move(value));
  }
  std::unordered_map<std::string, int32_t> handles_;
  std::vector<Value> defaults_;
  std::vector<double> head_;
  qevhost::Grid grid_;
};

// What a value adds to a checksum: integers as they are, reals in
// thousandths, anything else -1000.
long long Checked(const Value& v) {
  if (v.kind() == Value::Kind::Integer) return v.integer();
  if (v.kind() == Value::Kind::Real) return static_cast<long long>(v.real() * 1000.0);
  return -1000;
}

template <typename PerRow>
double BestRowSeconds(PerRow&& perRow, long long* checksum) {
  double best = 1e300;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    long long sum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int32_t row = 1; row <= kRows; ++row) sum += perRow(row);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    best = std::min(best, elapsed.count());
    *checksum = sum;
  }
  return best;
}

// Block by block, within the same timing as the rows.
template <typename PerBlock>
double BestSeconds(PerBlock&& perBlock, long long* checksum) {
  return BestRowSeconds(
      [&](int32_t row) {
        long long sum = 0;
        for (int32_t column = 1; column <= kColumns; ++column) sum += perBlock(Block{row, column});
        return sum;
      },
      checksum);
}

// The values a formula's parts give at every block, laid out in arrays,
// and a plain loop over them that computes the formula's value.
struct PlainArrays {
  std::vector<int32_t> a, b, c, d;
  std::vector<double> x;
};
using PlainRow = long long (*)(const PlainArrays&, int32_t row);

int Report(const char* label, const char* formula, BenchEnvironment& environment,
           long long (*handWritten)(BenchEnvironment&, Block), const PlainArrays& arrays,
           PlainRow plainRow) {
  const auto compileStart = std::chrono::steady_clock::now();
  const qevhost::CompileResult compiled = qevhost::Compile(formula, environment);
  const std::chrono::duration<double, std::micro> compileTime =
      std::chrono::steady_clock::now() - compileStart;
  if (!compiled.ok()) {
    std::printf("%s: %s\n", label, compiled.error.Describe().c_str());
    return 1;
  }
  long long rowSum = 0, engineSum = 0, handSum = 0;
  qevhost::RowValues values;
  const double rows = BestRowSeconds(
      [&](int32_t row) {
        compiled.expression->EvaluateRow(environment, row, 1, kColumns, values);
        long long sum = 0;
        for (std::size_t k = 0; k < values.size(); ++k) {
          sum += Checked(values.ValueAt(k));
        }
        return sum;
      },
      &rowSum);
  const double engine = BestSeconds(
      [&](Block block) { return Checked(compiled.expression->Evaluate(environment, &block)); },
      &engineSum);
  const double hand =
      BestSeconds([&](Block block) { return handWritten(environment, block); }, &handSum);
  long long plainSum = 0;
  const double plain =
      BestRowSeconds([&](int32_t row) { return plainRow(arrays, row); }, &plainSum);
  const double blocks = double{kRows} * kColumns;
  const bool same = rowSum == handSum && engineSum == handSum && plainSum == handSum;
  std::printf(
      "%s: compiled once in %.1f us; plain loop over arrays %.3g blocks/s; hand-written through"
      " the environment %.3g/s; by rows %.3g/s, %.1fx the plain loop's time (goal 4x), %.1fx the"
      " hand loop's; block by block %.3g/s, %.1fx the plain loop's; checksums %s\n",
      label, compileTime.count(), blocks / plain, blocks / hand, blocks / rows, rows / plain,
      rows / hand, blocks / engine, engine / plain, same ? "equal" : "DIFFER");
  return same ? 0 : 1;
}

// The same value as the IBOUND formula: no prescribed-head objects, every
// block active, the inactive-area layer at its default.
long long HandIbound(BenchEnvironment& environment, Block block) {
  const int32_t count = environment.CountObjectsInBlock({0, 0}, 0b1111, block);
  const int32_t active = environment.BlockIsActive(block) ? 1 : 0;
  const Value& area = environment.defaults()[1];  // "Added Inactive Area Unit1"
  return (count > 0 ? -1 : 1) * active * area.integer();
}

// The same value as the subgrid formula, calling the same four functions.
long long HandSubgrid(BenchEnvironment& environment, Block block) {
  int32_t limits[4];
  for (int i = 0; i < 4; ++i) {
    std::memset(&limits[i], 0, sizeof limits[i]);
    kFunctions[i].callback(0, 0, 0, nullptr, 1, &limits[i]);
  }
  const int32_t lastRow = limits[1] <= -1 ? environment.grid().NumRows() : limits[1];
  const int32_t lastColumn = limits[3] <= -1 ? environment.grid().NumColumns() : limits[3];
  return block.row >= limits[0] && block.row <= lastRow && block.column >= limits[2] &&
         block.column <= lastColumn;
}

// Interpolate(Initial Head Unit1) - 2 * Elevation Bottom Unit1.
long long HandInterpolate(BenchEnvironment& environment, Block block) {
  const double head = environment.InterpolatedValueOf({3, 0}, block).real();
  return Checked(Value::Real(head - 2 * environment.defaults()[3].integer()));
}

std::size_t At(int32_t row, int32_t column) {
  return static_cast<std::size_t>(row - 1) * kColumns + static_cast<std::size_t>(column - 1);
}

// The arrays: the counts, the activity and the inactive-area values for
// IBOUND; the four limits at each block for the subgrid; the interpolated
// heads and the bottoms for Interpolate.
PlainArrays Arrays(BenchEnvironment& environment) {
  PlainArrays arrays;
  const std::size_t blocks = static_cast<std::size_t>(kRows) * kColumns;
  arrays.a.resize(blocks);
  arrays.b.resize(blocks);
  arrays.c.resize(blocks);
  arrays.d.resize(blocks);
  arrays.x.resize(blocks);
  for (int32_t row = 1; row <= kRows; ++row)
    for (int32_t column = 1; column <= kColumns; ++column) {
      const Block block{row, column};
      arrays.x[At(row, column)] = environment.head(block);
    }
  return arrays;
}

long long PlainIbound(const PlainArrays& arrays, int32_t row) {
  const int32_t* count = arrays.a.data() + At(row, 1);
  const int32_t* active = arrays.b.data() + At(row, 1);
  const int32_t* area = arrays.c.data() + At(row, 1);
  long long sum = 0;
  for (int32_t k = 0; k < kColumns; ++k) sum += (count[k] > 0 ? -1 : 1) * active[k] * area[k];
  return sum;
}

long long PlainSubgrid(const PlainArrays& arrays, int32_t row) {
  const std::size_t first = At(row, 1);
  long long sum = 0;
  for (int32_t k = 0; k < kColumns; ++k) {
    const std::size_t b = first + static_cast<std::size_t>(k);
    const int32_t lastRow = arrays.b[b] <= -1 ? kRows : arrays.b[b];
    const int32_t lastColumn = arrays.d[b] <= -1 ? kColumns : arrays.d[b];
    sum += row >= arrays.a[b] && row <= lastRow && k + 1 >= arrays.c[b] && k + 1 <= lastColumn;
  }
  return sum;
}

long long PlainInterpolate(const PlainArrays& arrays, int32_t row) {
  const double* head = arrays.x.data() + At(row, 1);
  const int32_t* bottom = arrays.a.data() + At(row, 1);
  long long sum = 0;
  for (int32_t k = 0; k < kColumns; ++k)
    sum += static_cast<long long>((head[k] - 2 * bottom[k]) * 1000.0);
  return sum;
}

}  // namespace

int main() {
  BenchEnvironment environment;
  std::printf("expr_bench: %d x %d grid, best of %d passes\n", kRows, kColumns, kRepeats);
  PlainArrays arrays = Arrays(environment);
  // IBOUND: no prescribed-head objects, every block active, the inactive
  // area at its default.
  std::fill(arrays.a.begin(), arrays.a.end(), 0);
  std::fill(arrays.b.begin(), arrays.b.end(), 1);
  std::fill(arrays.c.begin(), arrays.c.end(), 1);
  int failures = Report("IBOUND Unit1", kIbound, environment, HandIbound, arrays, PlainIbound);
  std::fill(arrays.a.begin(), arrays.a.end(), subgrid[0]);
  std::fill(arrays.b.begin(), arrays.b.end(), subgrid[1]);
  std::fill(arrays.c.begin(), arrays.c.end(), subgrid[2]);
  std::fill(arrays.d.begin(), arrays.d.end(), subgrid[3]);
  failures +=
      Report("Subgrid Boundary1", kSubgridBoundary, environment, HandSubgrid, arrays, PlainSubgrid);
  std::fill(arrays.a.begin(), arrays.a.end(), 3);
  failures +=
      Report("Interpolate", kInterpolate, environment, HandInterpolate, arrays, PlainInterpolate);
  return failures;
}
