#!/usr/bin/env python3
"""The generators of tools/ import one another one way only: a module that imports another,
directly or through others, is never imported back by it. A generator that needs a constant of
another's reaches it through the module both import (catalogue_io for the writing of the
installation folder, springs for the springs the catalogue and the templates share), so that
running any generator alone, or importing it from another, runs each module once and in the
same order.

Usage: tools_imports_test.py  (exit status 0 when there is no loop; else each loop it found)
"""

import ast
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOLS = os.path.join(ROOT, "tools")


def imports(path, modules):
    """The modules of tools/ a file imports, wherever in the file (a function's own import too)."""
    found = set()
    for node in ast.walk(ast.parse(open(path, encoding="utf-8").read(), path)):
        if isinstance(node, ast.Import):
            found.update(alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom) and node.module and node.level == 0:
            found.add(node.module)
    return sorted(found & modules)


def loops(graph):
    """Every cycle of the import graph, each once, from its least module."""
    found = set()

    def walk(start, module, path):
        for other in graph[module]:
            if other == start:
                found.add(tuple(path))
            elif other not in path and other > start:
                walk(start, other, path + [other])

    for module in sorted(graph):
        walk(module, module, [module])
    return sorted(found)


def main():
    files = {name[:-3]: os.path.join(TOOLS, name) for name in os.listdir(TOOLS) if name.endswith(".py")}
    graph = {module: imports(path, set(files)) for module, path in files.items()}
    found = loops(graph)
    for cycle in found:
        print("import loop: " + " -> ".join(cycle + (cycle[0],)))
    if not found:
        print("tools/ imports one way: %d modules, %d imports" % (len(graph), sum(map(len, graph.values()))))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
