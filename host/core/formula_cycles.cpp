/*
 * Compiles the Block formulas of the layer stack into a graph, with formulas as nodes and their
 * reads as edges, and searches it for rings and for long chains. Nodes are indexes in stack order,
 * and they become names again only when a result is returned. Both public functions build the
 * graph anew, so a result describes the layers as they were at the call. The two searches walk
 * depth first with an explicit path and mark each formula as unseen, on the path or done, which
 * lets them end even where formulas form rings.
 */
#include "host/core/formula_cycles.h"

#include <algorithm>
#include <map>
#include <set>

#include "host/core/host_environment.h"
#include "host/core/host_state.h"
#include "host/expr/expression_compiler.h"

namespace qevhost {
namespace {

using Key = std::pair<int32_t, int32_t>;  // layer and parameter handles

struct Formula {
  std::string name;
  std::vector<std::size_t> reads;  // the Block formulas it names
};

// Every Block formula of the stack with the Block formulas it names.
std::vector<Formula> BlockFormulas(HostState& state) {
  HostEnvironment environment(state);
  const LayerModel& layers = state.layers();
  // Must be complete before any read is looked up, because a formula may name one further down the
  // stack.
  std::map<Key, std::size_t> index;
  std::vector<Formula> formulas;
  std::vector<std::vector<NameRef>> names;
  for (std::size_t i = 0; i < layers.LayerCount(); ++i) {
    const HostLayer& layer = layers.LayerAt(i);
    for (const int32_t handle : layer.parameterHandles()) {
      const Parameter* p = layer.ParameterOf(handle);
      if (p == nullptr || p->kind != ParameterKind::Block) continue;
      index[{layer.handle(), handle}] = formulas.size();
      formulas.push_back({layer.name() + "." + p->name, {}});
      CompileResult compiled = Compile(p->value, environment);
      // A formula that does not compile still gets an empty list, which keeps names[i] in step
      // with formulas[i]; other formulas can still read it.
      names.push_back(compiled.ok() ? compiled.expression->ValueNames() : std::vector<NameRef>{});
    }
  }
  // ParameterOf turns a layer named alone into the parameter it reads, so such a name makes an
  // edge too. Names of parameters that are not Block formulas are not in the index and drop out.
  for (std::size_t i = 0; i < formulas.size(); ++i)
    for (const NameRef& name : names[i])
      if (const auto read = index.find({name.layer, environment.ParameterOf(name)});
          read != index.end())
        formulas[i].reads.push_back(read->second);
  return formulas;
}

// Depth-first search without recursion (the stack could be deep); a read
// of a formula still on the path closes a cycle.
class CycleSearch {
 public:
  // Only a reference to the formulas is kept, so the vector must outlive the search.
  explicit CycleSearch(const std::vector<Formula>& formulas)
      : formulas_(formulas), state_(formulas.size(), kUnseen) {}

  std::vector<std::vector<std::size_t>> Run() {
    for (std::size_t start = 0; start < formulas_.size(); ++start)
      if (state_[start] == kUnseen) Visit(start);
    // The set orders cycles by their indexes, so those whose first formula is higher in the stack
    // come first.
    return std::vector<std::vector<std::size_t>>(found_.begin(), found_.end());
  }

 private:
  enum State { kUnseen, kOnPath, kDone };

  void Visit(std::size_t start) {
    std::vector<std::pair<std::size_t, std::size_t>> path{{start, 0}};  // formula, next read
    state_[start] = kOnPath;
    while (!path.empty()) {
      auto& [formula, next] = path.back();
      if (next == formulas_[formula].reads.size()) {
        state_[formula] = kDone;
        path.pop_back();
        continue;
      }
      // The position moves on before the push below, which may reallocate the path and leave
      // `formula` and `next` dangling. On return to this formula the walk goes on with its next
      // read.
      const std::size_t read = formulas_[formula].reads[next++];
      if (state_[read] == kOnPath) {
        Record(path, read);
      } else if (state_[read] == kUnseen) {
        state_[read] = kOnPath;
        path.push_back({read, 0});
      }
    }
  }

  // The cycle from `read` to the end of the path, turned to start at its
  // first formula so that the same cycle found twice is kept once.
  void Record(const std::vector<std::pair<std::size_t, std::size_t>>& path, std::size_t read) {
    // With 3, 5, 2, 4 on the path and a read of 5, the walk back collects 4, 2, 5; reversed that
    // is 5, 2, 4, and rotated to its smallest index 2, 4, 5. A formula that reads itself gives a
    // cycle of one.
    std::vector<std::size_t> cycle;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
      cycle.push_back(it->first);
      if (it->first == read) break;
    }
    std::reverse(cycle.begin(), cycle.end());
    // Rotating keeps the reading order, which sorting would lose; the set can then recognise the
    // same ring entered at another formula.
    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
    found_.insert(std::move(cycle));
  }

  const std::vector<Formula>& formulas_;
  std::vector<State> state_;
  std::set<std::vector<std::size_t>> found_;
};

// The longest read path from every formula, by a depth-first search like
// the one above; a read of a formula still on the path is left out.
std::vector<std::size_t> LongestChains(const std::vector<Formula>& formulas,
                                       std::vector<std::size_t>& next) {
  enum State { kUnseen, kOnPath, kDone };
  std::vector<State> state(formulas.size(), kUnseen);
  std::vector<std::size_t> longest(formulas.size(), 1);
  // A formula alone is a chain of 1. The value formulas.size() is no valid index and marks the end
  // of a chain.
  next.assign(formulas.size(), formulas.size());
  for (std::size_t start = 0; start < formulas.size(); ++start) {
    if (state[start] != kUnseen) continue;
    std::vector<std::pair<std::size_t, std::size_t>> path{{start, 0}};
    state[start] = kOnPath;
    // The read must be done, since only then is its length final. If A reads B, a chain of 1, and
    // then C, a chain of 2, A goes from 1 to 2 and then to 3 with C as its next. On a tie the
    // earlier read stays.
    auto extend = [&](std::size_t formula, std::size_t read) {
      if (longest[read] + 1 <= longest[formula]) return;
      longest[formula] = longest[read] + 1;
      next[formula] = read;
    };
    while (!path.empty()) {
      auto& [formula, at] = path.back();
      if (at == formulas[formula].reads.size()) {
        // Copied because `formula` refers into the path element that pop_back destroys.
        const std::size_t finished = formula;
        state[finished] = kDone;
        path.pop_back();
        // The reader can count this formula only now that its length is final; when the read was
        // first met it was still unseen.
        if (!path.empty()) extend(path.back().first, finished);
        continue;
      }
      const std::size_t read = formulas[formula].reads[at++];
      if (state[read] == kUnseen) {
        state[read] = kOnPath;
        path.push_back({read, 0});
      } else if (state[read] == kDone) {
        // Reads still on the path are passed over, so `next` leads only to formulas finished
        // earlier and can never form a loop.
        extend(formula, read);
      }
    }
  }
  return longest;
}

}  // namespace

std::vector<std::string> FindChainLongerThan(HostState& state, std::size_t limit) {
  const std::vector<Formula> formulas = BlockFormulas(state);
  std::vector<std::size_t> next;
  const std::vector<std::size_t> longest = LongestChains(formulas, next);
  const auto deepest = std::max_element(longest.begin(), longest.end());
  std::vector<std::string> chain;
  // With no Block formulas max_element returns the end, which must be tested before it is
  // dereferenced. For a limit of 32, a longest chain of 32 gives an empty result and one of 33 is
  // returned.
  if (deepest == longest.end() || *deepest <= limit) return chain;
  for (std::size_t f = static_cast<std::size_t>(deepest - longest.begin()); f < formulas.size();
       f = next[f])
    chain.push_back(formulas[f].name);
  return chain;
}

std::vector<std::vector<std::string>> FindFormulaCycles(HostState& state) {
  const std::vector<Formula> formulas = BlockFormulas(state);
  std::vector<std::vector<std::string>> cycles;
  // Run returns its cycles by value, so they do not depend on the temporary search object.
  for (const std::vector<std::size_t>& cycle : CycleSearch(formulas).Run()) {
    std::vector<std::string>& names = cycles.emplace_back();
    for (const std::size_t formula : cycle) names.push_back(formulas[formula].name);
  }
  return cycles;
}

}  // namespace qevhost
