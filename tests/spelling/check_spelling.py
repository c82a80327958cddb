#!/usr/bin/env python3
"""Spell-checks the Polish texts a user reads: the string literals of the program's sources,
the manual, the browser edition's page. Every word Polish hunspell does not know and
allowed-words.txt does not list is printed with where it stands, and the check fails.

    check_spelling.py [REPOSITORY]

A word that is right (a term of the trade, a symbol, a name, an identifier written inside a
text) goes into allowed-words.txt; a misspelling is corrected where it stands. Exit code 77
(a skipped test) when hunspell or its Polish dictionary is not installed.
"""
import pathlib
import re
import shutil
import subprocess
import sys

# What a user reads. Literals that hold neither a blank nor a Polish letter are names of
# objects, keys and formats, not texts, and are passed over.
SOURCE_FILES = [
    "app/*.cpp", "engine/*.cpp", "engine/*.h", "files/*.cpp", "files/*.h",
    "graphics/*.cpp", "graphics/*.h", "reports/**/*.cpp", "reports/**/*.h",
    "ui/**/*.cpp", "ui/**/*.h", "cli/*.cpp", "cli/*.h", "tools/desktop_files.cpp",
    "web/module/*.cpp", "web/module/*.h", "web/src/*.ts",
]
# The font metrics' sample letters, the SVG markup (pictures and printed pages) and the
# assembly are no text; the messages of calc's option checks quote option names and values
# (English-like identifiers) in their prose, which a dictionary cannot judge.
SKIPPED_FILES = {
    "graphics/label_placement.cpp", "graphics/picture_svg.cpp", "reports/pages/page_svg.cpp",
    "engine/decimal_detail.h",
    "cli/calc_arguments.cpp",
}
DOCUMENT_FILES = ["docs/manual/**/*.md", "packaging/examples-README", "web/page/index.html"]

WORD = re.compile(r"[^\W\d_]{2,}")
POLISH = re.compile(r"[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]")


def cpp_literals(text, typescript):
    """Yields (line, text) for each run of adjacent string literals, comments left out."""
    i, n, line = 0, len(text), 1
    run, run_line, gap_only = [], 0, True
    quotes = "\"'`" if typescript else '"'
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
            continue
        raw = None if typescript else re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', text[i:i + 20])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = text.find(")" + raw.group(1) + '"', i + raw.end())
            end = n if end < 0 else end
            body = text[i + raw.end():end]
            if not run:
                run_line = line
            run.append(body)
            line += body.count("\n")
            i = end + len(raw.group(1)) + 2
            continue
        if c in quotes or (c == "'" and not typescript):
            j = i + 1
            while j < n and text[j] != c and (c == "`" or text[j] != "\n"):
                j += 2 if text[j] == "\\" else 1
            body = text[i + 1:j]
            if c != "'" or typescript:
                if not run:
                    run_line = line
                run.append(body)
            line += body.count("\n")
            i = j + 1
            continue
        if c == "\n":
            line += 1
        if not c.isspace() and run:
            yield run_line, "".join(run)
            run = []
        i += 1
    if run:
        yield run_line, "".join(run)


def source_texts(path):
    typescript = path.suffix == ".ts"
    for line, literal in cpp_literals(path.read_text(encoding="utf-8"), typescript):
        literal = re.sub(r"\\[nrt]", " ", literal)
        if not (re.search(r"\s", literal.strip()) or POLISH.search(literal)):
            continue
        literal = re.sub(r"\\[ux][0-9A-Fa-f]+|\\.", " ", literal)
        yield line, literal


def document_texts(path):
    fence = False
    inside_tag = False
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.lstrip().startswith("```"):
            fence = not fence
            continue
        if fence:
            continue
        line = re.sub(r"`[^`]*`", " ", line)
        line = re.sub(r"\]\([^)]*\)|\{#[^}]*\}", " ", line)
        if inside_tag:
            end = line.find(">")
            if end < 0:
                continue
            line, inside_tag = line[end + 1:], False
        line = re.sub(r"<[^>]*>", " ", line)
        if "<" in line:
            line, inside_tag = line[:line.index("<")], True
        yield number, line


def cleaned(text):
    text = re.sub(r"https?://\S+|[\w.-]+@[\w.-]+|&\w+;", " ", text)
    # A menu's shortcut letter: "Pale p&refabrykowane" is the word "prefabrykowane".
    text = re.sub(r"(?<=\w)&(?=\w)", "", text)
    text = re.sub(r"<[^>]*>", " ", text)
    return text


def allowed_words(path):
    words = set()
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            words.add(line)
    return words


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
    if shutil.which("hunspell") is None:
        print("hunspell is not installed", file=sys.stderr)
        return 77
    probe = subprocess.run(["hunspell", "-d", "pl_PL", "-l"], input="nośność\n",
                           capture_output=True, text=True)
    if probe.returncode != 0 or probe.stdout.strip():
        print("the Polish dictionary of hunspell (hunspell-pl) is not installed", file=sys.stderr)
        return 77

    places = {}
    def take(path, texts):
        for number, text in texts:
            for word in WORD.findall(cleaned(text)):
                places.setdefault(word, []).append(f"{path.relative_to(root)}:{number}")

    seen = set()
    for pattern in SOURCE_FILES:
        for path in sorted(root.glob(pattern)):
            relative = path.relative_to(root).as_posix()
            if path in seen or relative in SKIPPED_FILES:
                continue
            seen.add(path)
            take(path, source_texts(path))
    for pattern in DOCUMENT_FILES:
        for path in sorted(root.glob(pattern)):
            take(path, document_texts(path))

    allowed = allowed_words(pathlib.Path(__file__).with_name("allowed-words.txt"))
    candidates = [w for w in places if w not in allowed and w.lower() not in allowed]
    result = subprocess.run(["hunspell", "-d", "pl_PL", "-l"], input="\n".join(candidates),
                            capture_output=True, text=True, check=True)
    unknown = sorted(set(result.stdout.split()), key=str.lower)
    for word in unknown:
        print(f"{word}: {' '.join(places[word])}")
    if unknown:
        print(f"\n{len(unknown)} words unknown to the Polish dictionary: correct a misspelling, "
              "or add a right word to tests/spelling/allowed-words.txt.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
