#!/usr/bin/env python3
"""No C++ function of ours runs over 200 lines: a longer one is cut into named steps, each a
call that says what it does (as BuildMoldBase is). The check reads the sources with a small
scanner: comments, strings and preprocessor lines blanked, then the braces matched; a brace
after a parameter list (or a constructor's initialisers) opens a function, whose length runs
from the line its declaration starts on to its closing brace. A lambda counts with the function
that holds it.

Usage: function_lengths_test.py [--fixture] [FOLDER_OR_FILE ...]
  without paths: the project's addin/, moldcheck/, platform/, apps/, benchmarks/ and tests/;
  --fixture: the scanner's own cases (tests/source/function_lengths/), which must be found.
Exit status 0 when no function is over the limit; else each one with its file, line and length.
"""

import os
import re
import sys

LIMIT = 200
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FOLDERS = ["addin", "moldcheck", "platform", "apps", "benchmarks", "tests"]
FIXTURE = os.path.join(ROOT, "tests", "source", "function_lengths")
FIXTURE_LIMIT = 10  # the fixture's functions are short: it is read with a limit of its own
SUFFIXES = (".cpp", ".h", ".hpp", ".cc")

# What opens a block whose functions stand inside it, not a function: a namespace, a class, an
# extern "C" block (its string blanked).
CONTAINER = re.compile(r"^(?:\w+\s+)*(namespace|class|struct|union|enum)\b|^extern\s*$")
# The words between a parameter list and a body (a constructor's initialiser braces end in a name).
BODY_WORDS = {"const", "override", "final", "noexcept", "try", "mutable", "volatile"}
RAW_STRING = re.compile(r'(?:u8|u|U|L)?R"([^(\s]*)\(')
IDENTIFIER_CHAR = re.compile(r"\w")


def blank(text):
    """The text with comments, string and character literals and preprocessor lines turned into
    spaces, its newlines kept, so that every brace left is code and every offset keeps its line."""
    out = list(text)
    i, n = 0, len(text)
    line_start = True

    def wipe(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if line_start and c == "#":
            j = i
            while j < n and not (text[j] == "\n" and text[j - 1] != "\\"):
                j += 1
            wipe(i, j)
            i = j
            continue
        if c == "\n":
            line_start = True
            i += 1
            continue
        if not c.isspace():
            line_start = False
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            wipe(i, j)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            wipe(i, j)
            i = j
        elif c in "RuUL" and (i == 0 or not IDENTIFIER_CHAR.match(text[i - 1])) and RAW_STRING.match(text, i):
            delimiter = RAW_STRING.match(text, i).group(1)
            j = text.find(")" + delimiter + '"', i)
            j = n if j < 0 else j + len(delimiter) + 2
            wipe(i, j)
            i = j
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum() and text[i - 1] not in "uUL")):
            # A quote after a digit is a digit separator (1'000), not a character literal.
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            wipe(i, j + 1)
            i = j + 1
        else:
            i += 1
    return "".join(out)


def balanced(header):
    """Whether every parenthesis the header opened is closed: a brace inside a parameter list or
    an argument list (a default argument's {}, std::max({a, b})) belongs to it."""
    depth = 0
    for ch in header:
        depth += {"(": 1, ")": -1}.get(ch, 0)
    return depth == 0


def function_name(header):
    """The declared name: the (qualified) name before the first parenthesis; a test macro's
    arguments with it."""
    head = header[:header.index("(")]
    match = re.search(r"(operator\s*[^\s\w]+|~?[\w:]+(?:<[^()]*>)?)\s*$", head)
    name = match.group(1) if match else head.strip()
    if re.fullmatch(r"[A-Z_0-9]+", name):
        name += header[header.index("("):header.index(")") + 1]
    return re.sub(r"\s+", " ", name)


def parameters_end(header):
    """The offset just past the parameter list: the first parenthesis closed at depth 0."""
    depth = 0
    for k, ch in enumerate(header):
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
            if depth == 0:
                return k + 1
    return len(header)


def initialiser_brace(header):
    """Whether a brace after this header starts a member's initialiser in a constructor's list
    (Foo() : a_{1}, b_{2} {) rather than the body: a single colon after the parameter list, and
    a name, not a closing parenthesis or a qualifier, before the brace."""
    after = header[parameters_end(header):].replace("::", "  ")
    if ":" not in after:
        return False
    last = re.search(r"(\w+|[>\]])\s*$", header)
    return bool(last) and last.group(1) not in BODY_WORDS


def functions(text):
    """(name, first line, last line) of every function defined in the C++ text."""
    code = blank(text)
    line_of = []
    line = 1
    for ch in code:
        line_of.append(line)
        if ch == "\n":
            line += 1
    found = []
    n = len(code)

    def match_brace(k):
        depth = 0
        while k < n:
            if code[k] == "{":
                depth += 1
            elif code[k] == "}":
                depth -= 1
                if depth == 0:
                    return k
            k += 1
        return n - 1

    i = header_start = 0
    while i < n:
        c = code[i]
        if c in ";}":
            header_start = i + 1
        elif c == ":" and re.search(r"\b(public|private|protected)\s*$", code[header_start:i]):
            header_start = i + 1
        if c != "{":
            i += 1
            continue
        header = code[header_start:i]
        stripped = re.sub(r"\s+", " ", header).strip()
        if not balanced(stripped):
            i = match_brace(i) + 1
            continue
        untemplated = re.sub(r"^template\s*<.*?>\s*", "", stripped)
        if CONTAINER.match(untemplated) and "(" not in untemplated:
            # A namespace, class or extern block: its functions are found inside it.
            header_start = i = i + 1
            continue
        name_part = stripped.split("(")[0]
        if "(" in stripped and "=" not in re.sub(r"operator\s*\S+", "", name_part):
            if initialiser_brace(stripped):
                i = match_brace(i) + 1
                continue
            end = match_brace(i)
            first = header_start + (len(header) - len(header.lstrip()))
            found.append((function_name(stripped), line_of[first], line_of[end]))
            header_start = i = end + 1
            continue
        # Anything else (an initialiser, a namespace-scope lambda) is passed over whole.
        i = match_brace(i) + 1
    return found


def sources(paths, leave_out=()):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, dirs, files in os.walk(path):
            dirs[:] = sorted(d for d in dirs if not d.startswith(".") and os.path.join(folder, d) not in leave_out)
            for name in sorted(files):
                if name.endswith(SUFFIXES):
                    yield os.path.join(folder, name)


def long_functions(paths, limit, leave_out=()):
    """(file, name, first line, length) of every function over `limit` lines."""
    for path in sources(paths, leave_out):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for name, first, last in functions(text):
            if last - first + 1 > limit:
                yield os.path.relpath(path, ROOT), name, first, last - first + 1


def check(paths, limit=LIMIT, leave_out=()):
    """The lines that name each function over the limit."""
    return ["%s:%d: %s is %d lines long (the limit is %d): cut it into named steps" % (path, line, name, length, limit)
            for path, name, line, length in long_functions(paths, limit, leave_out)]


def fixture():
    """The check fails on the fixture, naming each function marked long there with its file and
    line, and none other."""
    expected = []
    for path in sources([FIXTURE]):
        for number, text in enumerate(open(path, encoding="utf-8"), 1):
            match = re.search(r"expect long: (.+?)\s*$", text)
            if match:
                expected.append((os.path.relpath(path, ROOT), number, match.group(1)))
    found = check([FIXTURE], FIXTURE_LIMIT)
    named = [re.match(r"(.+?):(\d+): (.+) is \d+ lines long", line) for line in found]
    got = [(m.group(1), int(m.group(2)), m.group(3)) if m else line for m, line in zip(named, found)]
    if not expected or got != expected:
        print("the fixture's long functions: expected %s, found %s" % (expected, found))
        return 1
    for line in found:
        print(line)
    print("the check fails on its fixture, as it should")
    return 0


def main(args):
    if args[:1] == ["--fixture"]:
        return fixture()
    if args:
        found = check(args)
    else:
        found = check([os.path.join(ROOT, folder) for folder in FOLDERS], leave_out=(FIXTURE,))
    for line in found:
        print(line)
    if not found:
        print("no function over %d lines in %s" % (LIMIT, ", ".join(args or FOLDERS)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
