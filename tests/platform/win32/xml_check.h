// A small, strict XML reader for tests of the SVG pictures: it parses a document back into
// elements and refuses anything that is not well-formed (unbalanced or crossed tags,
// unquoted or repeated attributes, a bare '&' or '<', unknown entities, bytes that are not
// UTF-8, text outside the root element).
#pragma once

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xml_check {

struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::vector<std::unique_ptr<Element>> children;
  std::string text;  // the character data directly inside, entities resolved

  std::string Attr(const std::string& key) const {
    auto it = attributes.find(key);
    return it == attributes.end() ? std::string() : it->second;
  }
  // Every element of that name in the subtree, document order.
  void FindAll(const std::string& wanted, std::vector<const Element*>* out) const {
    if (name == wanted) out->push_back(this);
    for (const auto& child : children) child->FindAll(wanted, out);
  }
  std::vector<const Element*> All(const std::string& wanted) const {
    std::vector<const Element*> out;
    FindAll(wanted, &out);
    return out;
  }
};

class Parser {
 public:
  explicit Parser(const std::string& text) : s_(text) {}

  // The root element, or null with the reason in error().
  std::unique_ptr<Element> Parse() {
    if (!ValidUtf8()) return Fail("not UTF-8");
    if (s_.compare(0, 5, "<?xml") == 0) {
      const size_t end = s_.find("?>");
      if (end == std::string::npos) return Fail("unclosed declaration");
      i_ = end + 2;
    }
    SkipBlanks();
    if (i_ >= s_.size() || s_[i_] != '<') return Fail("no root element");
    auto root = ParseElement();
    if (!root) return nullptr;
    SkipBlanks();
    if (i_ != s_.size()) return Fail("content after the root element");
    return root;
  }
  const std::string& error() const { return error_; }

 private:
  const std::string s_;  // a copy: the text may be a temporary
  size_t i_ = 0;
  std::string error_;

  std::unique_ptr<Element> Fail(const std::string& why) {
    if (error_.empty()) error_ = why + " at byte " + std::to_string(i_);
    return nullptr;
  }

  bool ValidUtf8() const {
    for (size_t k = 0; k < s_.size();) {
      const unsigned char c = static_cast<unsigned char>(s_[k]);
      const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
      if (n == 0 || k + n > s_.size()) return false;
      for (size_t j = 1; j < n; ++j)
        if ((static_cast<unsigned char>(s_[k + j]) & 0xC0) != 0x80) return false;
      k += n;
    }
    return true;
  }

  void SkipBlanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
  }

  static bool NameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '-' || c == '.';
  }

  std::string Name() {
    const size_t start = i_;
    while (i_ < s_.size() && NameChar(s_[i_])) ++i_;
    return s_.substr(start, i_ - start);
  }

  // Character data up to the next '<' or the closing quote; false for a bad '&' or '<'.
  bool Characters(char stop, std::string* out) {
    while (i_ < s_.size() && s_[i_] != stop && !(stop == '<' && s_[i_] == '<')) {
      if (stop != '<' && s_[i_] == '<') return false;
      if (s_[i_] == '&') {
        const size_t end = s_.find(';', i_);
        if (end == std::string::npos) return false;
        const std::string entity = s_.substr(i_ + 1, end - i_ - 1);
        static const std::map<std::string, std::string> known = {
            {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
        if (auto it = known.find(entity); it != known.end()) {
          *out += it->second;
        } else if (entity.size() > 1 && entity[0] == '#') {
          *out += "?";  // a character reference: well-formed, its value does not matter here
        } else {
          return false;
        }
        i_ = end + 1;
      } else {
        *out += s_[i_++];
      }
    }
    return true;
  }

  std::unique_ptr<Element> ParseElement() {
    ++i_;  // '<'
    auto element = std::make_unique<Element>();
    element->name = Name();
    if (element->name.empty()) return Fail("an element without a name");
    while (true) {
      SkipBlanks();
      if (i_ >= s_.size()) return Fail("unclosed start tag");
      if (s_.compare(i_, 2, "/>") == 0) {
        i_ += 2;
        return element;
      }
      if (s_[i_] == '>') {
        ++i_;
        break;
      }
      const std::string key = Name();
      if (key.empty()) return Fail("a bad attribute");
      SkipBlanks();
      if (i_ >= s_.size() || s_[i_] != '=') return Fail("an attribute without a value");
      ++i_;
      SkipBlanks();
      if (i_ >= s_.size() || (s_[i_] != '"' && s_[i_] != '\'')) return Fail("an unquoted attribute");
      const char quote = s_[i_++];
      std::string value;
      if (!Characters(quote, &value) || i_ >= s_.size()) return Fail("a bad attribute value");
      ++i_;
      if (!element->attributes.emplace(key, value).second) return Fail("a repeated attribute " + key);
    }
    while (true) {
      if (!Characters('<', &element->text)) return Fail("a bad character in text");
      if (i_ >= s_.size()) return Fail("unclosed element " + element->name);
      if (s_.compare(i_, 2, "</") == 0) {
        i_ += 2;
        if (Name() != element->name) return Fail("crossed tags in " + element->name);
        SkipBlanks();
        if (i_ >= s_.size() || s_[i_] != '>') return Fail("a bad end tag");
        ++i_;
        return element;
      }
      auto child = ParseElement();
      if (!child) return nullptr;
      element->children.push_back(std::move(child));
    }
  }
};

}  // namespace xml_check
