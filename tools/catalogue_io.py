"""How the generators of tools/ write the installation folder: text files in UTF-8 with CR LF
line ends, numbers as the catalogues write them, and the folders written anew (a generator
removes the files of its folders that its run did not write)."""

import os


def num(v):
    """A number as the catalogue writes it: no decimals when it is whole."""
    if isinstance(v, float) and v.is_integer():
        v = int(v)
    return str(v)


written = set()


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    written.add(os.path.normpath(path))


def write_lines(path, lines):
    write_bytes(path, "".join(line + "\r\n" for line in lines).encode("utf-8"))


def write_series(path, values):
    write_lines(path, ["# " + num(v) for v in values])


def write_values(path, rows):
    """A catalogue file of one value per line, each followed by two blanks and its meaning."""
    write_lines(path, ["%s  %s" % (num(v), text) for v, text in rows])


def clean(folder):
    """Removes the files of a generated folder that this run did not write."""
    for base, dirs, files in os.walk(folder, topdown=False):
        for name in files:
            path = os.path.normpath(os.path.join(base, name))
            if path not in written:
                os.remove(path)
        if not os.listdir(base):
            os.rmdir(base)
