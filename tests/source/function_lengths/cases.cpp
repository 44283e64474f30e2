// Cases of the function-length check (function_lengths_test.py --fixture), read with a limit of
// 10 lines: each function marked as long is over it, and no other one is. Never compiled.
#include <algorithm>
#include <string>

#define TEST(suite, name) void suite##_##name()

namespace fixture {

// Ten lines: at the limit, not over it.
int AtTheLimit(int a) {
  int b = a;
  b += 1;
  b += 2;
  b += 3;
  b += 4;
  b += 5;
  b += 6;
  return b;
}

// Eleven lines, whatever braces its strings, comments and lambda hold.
int OverTheLimit(int a) {  // expect long: OverTheLimit
  const std::string text = "}}}";  // no brace of a string closes the body
  /* } */
  auto add = [](int x) {
    return x + 1;
  };
  a = add(a) * 3;
  const char c = '}';
  a -= c;
  return a / 2;
}

// A raw string's braces and a default argument's {} belong to no body of their own.
std::string Raw(const std::string& tail = {}) {
  return R"x({"a": {"b": }})x" + tail;
}

class Holder {
 public:
  // The braces of its initialisers are not its body: eleven lines from its name.
  explicit Holder(int a)  // expect long: Holder
      : a_{a},
        b_(std::max({a, 1})) {
    a_ *= 2;
    b_ -= 1;
    a_ += b_;
    b_ = a_ % 7;
    a_ = std::min(a_, b_);
    b_ <<= 1;
    a_ ^= b_;
  }

 private:
  int a_;
  int b_;
};

TEST(Fixture, ALongCase) {  // expect long: TEST(Fixture, ALongCase)
  std::string words;
  for (const char* word : {"one", "two", "three"}) {
    if (!words.empty()) words += ", ";
    words += word;
  }
  if (words.size() > 10) {
    words.clear();
  }
  (void)words;
}

}  // namespace fixture
