/*
 * Splits the text before the cursor into finished words and the one being typed, then chooses
 * candidates by how many words are finished and what they are. CompleteLine runs the splitter,
 * settles first whether file names are wanted, and otherwise filters a single list by prefix. No
 * state is kept between calls, and the context is only read.
 */
#include "host/ui/completion.h"

#include <cctype>

namespace qevhost {
namespace {

struct Words {
  std::vector<std::string> done;  // the words before the one being typed
  std::string last;               // the one being typed
  bool quoted = false;
};

// Blanks part words; a double quote holds blanks, and \" inside it is a quote.
Words SplitBefore(std::string_view line) {
  Words out;
  bool inWord = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (out.quoted) {
      // Inside quotes a backslash takes whatever character follows; at the very end of the text it
      // has none to take and stays a backslash.
      if (c == '\\' && i + 1 < line.size()) {
        out.last += line[++i];
      } else if (c == '"') {
        out.quoted = false;
      } else {
        out.last += c;
      }
    } else if (c == ' ' || c == '\t') {
      if (inWord) out.done.push_back(std::move(out.last));
      out.last.clear();
      inWord = false;
    } else if (c == '"') {
      // Marking the word here lets an empty pair of quotes count as a finished word at the next
      // blank.
      out.quoted = inWord = true;
    } else {
      out.last += c;
      inWord = true;
    }
  }
  return out;
}

bool StartsWithLoose(const std::string& word, const std::string& prefix) {
  if (word.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(word[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

}  // namespace

std::vector<std::string> Completions(const std::vector<std::string>& words,
                                     const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& w : words)
    if (StartsWithLoose(w, prefix)) found.push_back(w);
  return found;
}

CompletionAt CompleteLine(const CompletionContext& context, std::string_view before) {
  const Words split = SplitBefore(before);
  CompletionAt at;
  at.prefix = split.last;
  at.quoted = split.quoted;
  const std::size_t index = split.done.size();
  const std::string first = index > 0 ? split.done[0] : std::string();
  // Looked up only while the second word is typed. With two words finished it is end(), so a file
  // command's third word falls through to file names.
  const auto second = index == 1 ? context.second.find(first) : context.second.end();
  const bool answersFile = first == "answer" && index == 2 && split.done[1] == "file";
  const bool fileArgument =
      index > 0 && context.fileCommands.count(first) > 0 && second == context.second.end();
  if (context.filesOnly || fileArgument || answersFile) {
    at.files = true;
    return at;
  }
  const std::vector<std::string>* from = nullptr;
  if (index == 0) {
    from = &context.first;
  } else if (second != context.second.end()) {
    from = &second->second;
  } else if (index == 2 && first == "choose") {
    if (const auto it = context.choices.find(split.done[1]); it != context.choices.end())
      from = &it->second;
  }
  if (from != nullptr) at.words = Completions(*from, at.prefix);
  return at;
}

}  // namespace qevhost
