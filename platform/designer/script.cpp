#include "designer/script.h"

#include <algorithm>
#include <utility>

namespace host {

namespace {

// The characters of a UTF-8 word, ASCII letters in lower case: a Chinese character is one.
std::vector<std::string> Characters(const std::string& word) {
  std::vector<std::string> characters;
  for (size_t i = 0; i < word.size();) {
    size_t next = i + 1;
    while (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80) ++next;
    std::string c = word.substr(i, next - i);
    if (c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z') c[0] = static_cast<char>(c[0] - 'A' + 'a');
    characters.push_back(std::move(c));
    i = next;
  }
  return characters;
}

// How many characters must be inserted, deleted, replaced or swapped with their neighbour
// to turn one word into the other.
size_t Distance(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::vector<std::string> NearestWords(const std::string& word, const std::vector<std::string>& known, size_t most) {
  // The search compares every pair of characters: a word longer than any name it could be
  // near (a whole pasted text) is near nothing, and costs nothing.
  if (word.size() > kMaxNearWordBytes) return {};
  const std::vector<std::string> typed = Characters(word);
  if (typed.empty()) return {};
  // A short word may be one letter off, a longer one a letter more for every three.
  const size_t allowed = std::max<size_t>(1, typed.size() / 3);
  std::vector<std::pair<size_t, std::string>> near;
  for (const std::string& candidate : known) {
    if (candidate == word || candidate.size() > kMaxNearWordBytes) continue;
    const std::vector<std::string> letters = Characters(candidate);
    size_t distance = Distance(typed, letters);
    // A word that begins with what was typed is as near as the first letter it adds.
    if (typed.size() >= 2 && letters.size() > typed.size() && std::equal(typed.begin(), typed.end(), letters.begin()))
      distance = std::min<size_t>(distance, 1);
    if (distance <= allowed) near.emplace_back(distance, candidate);
  }
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // A word that differs only in letter case is the one meant.
  if (!near.empty() && near.front().first == 0)
    near.erase(std::find_if(near.begin(), near.end(), [](const auto& entry) { return entry.first > 0; }), near.end());
  std::vector<std::string> nearest;
  for (const auto& entry : near) {
    if (nearest.size() == most) break;
    if (std::find(nearest.begin(), nearest.end(), entry.second) == nearest.end()) nearest.push_back(entry.second);
  }
  return nearest;
}

std::string QuotedChoices(const std::vector<std::string>& words, const char* last) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? " " + std::string(last) + " " : ", ";
    text += "\"" + words[i] + "\"";
  }
  return text;
}

void Script::Push(Step step) { steps_.push_back(std::move(step)); }

void Script::Push(StepKind kind, std::string verb, std::vector<std::string> args, int line) {
  Step step;
  step.kind = kind;
  step.verb = std::move(verb);
  step.args = std::move(args);
  step.line = line;
  Push(std::move(step));
}

void Script::Clear() { steps_.clear(); }

std::optional<Step> Script::TakeIf(StepKind kind) {
  if (!FrontIs(kind)) return std::nullopt;
  return Take();
}

std::optional<Step> Script::Take() {
  if (steps_.empty()) return std::nullopt;
  Step step = std::move(steps_.front());
  steps_.pop_front();
  return step;
}

void Script::Fail(const Step& step, const std::string& message) { Fail(step.line, message); }

void Script::Fail(int line, const std::string& message) {
  if (!failed_) {  // the first error is the one to report
    failed_ = true;
    error_line_ = line;
    error_ = message;
  }
  steps_.clear();
}

void Script::ClearError() {
  failed_ = false;
  error_line_ = 0;
  error_.clear();
}

}  // namespace host
