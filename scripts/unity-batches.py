#!/usr/bin/env python3
"""Packs a target's sources into unity batches whose sources cannot meet, and checks batches.

The sources of a unity batch are compiled as one translation unit: they share their anonymous
namespaces, their static names and the macros they define. Two sources meet when
  - both keep a name to themselves (anonymous namespace, static, a macro): the compiler refuses a
    second definition of the same signature, but two functions of different parameters silently
    become one overload set, where a call of one source may find the other's;
  - one keeps a name the other uses: the other's calls may now find its function, its lookup of
    a name of an outer namespace its constant, its text its macro;
  - one opens a namespace for the rest of the file (using namespace) that the other does not;
  - one includes a header of the tree that the other does not, and the header declares a
    function, variable, enumerator or macro of a name the other uses: the other's lookup would
    find the header's declaration too.
Sources that meet never share a batch.

A group may ask for its sources to be wrapped (a test program's): each source of a batch is then
included inside a namespace of its own (vexa_unity_<path>), after every header the batch's sources
open with has been included outside it. The names a source keeps, the namespaces it opens with
using-directives and its overloads stay in its namespace, so that two wrapped sources meet only
through their macros and through the headers one of them includes. A source whose code cannot
move into a namespace (it reopens a namespace a header declares, declares an extern name, defines
main, specialises a template, includes a header after its code, or defines a function that would
hide an overload of the same name its headers declare) is batched unwrapped.

  unity-batches.py pack REQUEST OUT    REQUEST: one line per group of sources that may share
                                       batches: its name, a tab, the batch size, a tab, its sources
                                       (','), and optionally a tab and "wrap"; OUT: one line per
                                       batch, the group's name, a tab, the sources (','), in the
                                       group's order; for a wrapped batch also a tab, the headers to
                                       include first as written ('|'), a tab and per source 1
                                       (wrapped) or 0 (',')
  unity-batches.py check BATCHES       BATCHES: the batch list CMake wrote (the batch file, a
                                       tab, its sources (','), and for a wrapped batch a tab and
                                       the wrap flags (',')); names every pair of a batch with a
                                       source changed since the list was written that meets, and
                                       every wrapped source that can no longer be wrapped, and
                                       exits 1

Needs Universal Ctags (ctags-universal or ctags; VEXA_CTAGS names another).
"""
import collections
import functools
import json
import os
import re
import shutil
import subprocess
import sys

# Universal Ctags: Debian names its program ctags-universal (and ctags, as an alternative).
CTAGS = os.environ.get("VEXA_CTAGS") or shutil.which("ctags-universal") or shutil.which("ctags") or "ctags"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'(?m)^\s*#\s*include\s*"([^"]+)"')

LOCAL_KINDS = {"function", "variable", "class", "struct", "union", "enum", "enumerator", "typedef", "alias",
               "macro", "prototype"}


def local_names(files):
    """({file: {name: kind}} of the names each file keeps to itself, {file: the names of the
    functions it defines at namespace scope}, {file: the names it defines in the global namespace
    for every file})."""
    out = collections.defaultdict(dict)
    functions = collections.defaultdict(set)
    shared = collections.defaultdict(set)
    if not files:
        return out, functions, shared
    proc = subprocess.run([CTAGS, "--output-format=json", "--fields=+sKZ", "--c++-kinds=+p", "--extras=-q",
                           "--language-force=C++", "-o", "-"] + files,
                          check=True, capture_output=True, text=True)
    tags = [t for t in map(json.loads, proc.stdout.splitlines()) if t.get("_type") == "tag"]
    # The scoped enumerations ("enum class"): their enumerators are reached through them.
    scoped = {(t["path"], (t["scope"] + "::" if t.get("scope") else "") + t["name"])
              for t in tags if t.get("kind") == "enum" and re.search(r"\benum\s+(class|struct)\b", t.get("pattern", ""))}
    anon = re.compile(r"(^|::)__anon[0-9a-f]+$")
    for tag in tags:
        if tag.get("kind") not in LOCAL_KINDS:
            continue
        name, kind, scope = tag["name"], tag["kind"], tag.get("scope", "")
        if name.startswith("__anon"):
            continue
        # A macro's use at file scope (TEST_F(Suite, Name) {) reads as a function without a type.
        if kind in ("function", "prototype") and re.match(r"/\^\s*" + re.escape(name) + r"\s*\(", tag.get("pattern", "")):
            continue
        if kind == "function" and tag.get("scopeKind") in (None, "namespace"):
            functions[tag["path"]].add(name)
        if not scope and kind in ("function", "variable", "class", "struct", "union", "enum"):
            shared[tag["path"]].add(name)
        if kind == "macro":
            # A macro lives on into the sources after its own.
            out[tag["path"]][name] = kind
            continue
        if kind == "enumerator":
            # An enumerator of an unscoped enumeration lives where the enumeration does.
            if (tag["path"], scope) in scoped:
                continue
            scope = scope.rpartition("::")[0]
        elif tag.get("scopeKind") in ("class", "struct", "union", "enum", "function"):
            # Members of a class are reached through the class; a function's own names stay in it.
            continue
        in_anon = anon.search(scope) is not None
        # A static member defined out of its class is no file-local name.
        static = bool(tag.get("file")) and tag.get("scopeKind") in (None, "namespace")
        if in_anon or static:
            out[tag["path"]][name] = kind
    for path in files:
        for name, kind in declared_names(path).items():
            # The same using-declaration or alias in two sources declares the same thing twice,
            # which C++ allows.
            if kind.startswith("alias: "):
                out[path][name] = kind
            else:
                out[path].setdefault(name, kind)
    return out, functions, shared


DECLARED = re.compile(r"^(?:using\s+(\w+)\s*=|(?:typedef\b.*?|(?:struct|class|union|enum(?:\s+class)?)\s+)(\w+)\b|"
                      r"[^=(\[{;]*?\b(\w+)\s*(?:\[[^\]]*\]\s*)*[=({;\[])")
SKIPPED = re.compile(r"^(?:#|//|/\*|\}|\{|template\b|using\s+namespace\b|namespace\b|extern\b|\w+:|TEST|INSTANTIATE|"
                     r"static_assert\b|[A-Z_0-9]+\()")


KEYWORDS = {"operator", "const", "constexpr", "inline", "static", "unsigned", "signed", "int", "long", "short", "char",
            "double", "float", "bool", "void", "auto", "return", "if", "for", "while", "switch", "sizeof", "new",
            "delete", "volatile", "thread_local", "noexcept", "override", "final", "decltype"}


def declared_names(path):
    """The names a file declares at the top level of its anonymous namespaces, or static, by the
    text of its lines (what ctags misreads, e.g. "::testing::Environment* const kName = ..."):
    {name: "declaration", or "alias: LINE" for a using-declaration or alias (two sources may
    repeat the same one)}."""
    names = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    anon = 0
    for line in lines:
        if re.match(r"^namespace\s*\{", line):
            anon += 1
            continue
        if anon and re.match(r"^\}\s*//\s*namespace\s*$", line):
            anon -= 1
            continue
        # A using-declaration at file scope brings its name into every source after it.
        m = re.match(r"^using\s+(?!namespace\b)[\w:]*::(\w+)\s*;", line) or \
            (re.match(r"^using\s+(\w+)\s*=", line) if anon else None)
        if m:
            names[m.group(1)] = "alias: " + " ".join(line.split())
            continue
        static = line.startswith("static ")
        if not (anon or static) or not line or line[0].isspace() or SKIPPED.match(line):
            continue
        m = DECLARED.match(line[len("static "):] if static else line)
        if m:
            name = next(g for g in m.groups() if g)
            if name not in KEYWORDS:
                names.setdefault(name, "declaration")
    return names


WORD = re.compile(r"(?<![\w.>:])([A-Za-z_]\w*)\b")
NOISE = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"", re.S)


@functools.lru_cache(maxsize=None)
def used_words(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return set(WORD.findall(NOISE.sub(" ", f.read())))


def using_directives(path):
    """The namespaces a file's using-directives at file scope open: they stay open for every
    source after it in a batch."""
    with open(path, encoding="utf-8", errors="replace") as f:
        return set(re.findall(r"(?m)^using\s+namespace\s+([\w:]+)\s*;", f.read()))


def leading_includes(path):
    """The includes of the block a source opens with (its comments, blank lines and includes
    before its first line of code), as written: <name> or "name"."""
    out = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            text = line.strip()
            if not text or text.startswith("//"):
                continue
            m = re.match(r'#\s*include\s*([<"][^>"]+[>"])', text)
            if not m:
                break
            out.append(m.group(1))
    return out


def code_after_includes(path):
    """The lines of a source after the block it opens with."""
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    for i, line in enumerate(lines):
        text = line.strip()
        if text and not text.startswith("//") and not re.match(r"#\s*include\b", text):
            return lines[i:]
    return []


@functools.lru_cache(maxsize=None)
def includes(path):
    """The tree's headers `path` includes, directly or through others."""
    with open(path, encoding="utf-8", errors="replace") as f:
        direct = [os.path.join(ROOT, h) for h in INCLUDE.findall(f.read())]
    out = set()
    for h in direct:
        if os.path.isfile(h) and h not in out:
            out.add(h)
            out |= includes(h)
    return frozenset(out)


# What a lookup of a name can find in a header besides what the source itself sees: a function
# (a better overload), a variable or an enumerator (a nearer scope's), a macro. A type the header
# defines completes, at most, a type the source has declared without defining it.
FOUND_IN_HEADERS = {"function", "prototype", "variable", "enumerator", "macro"}


def header_names(headers):
    """({header: {name: the namespaces it declares the name in ("" for the global one)}}, for the
    names of FOUND_IN_HEADERS kinds it declares at namespace scope; {header: every namespace it
    declares something in})."""
    out = collections.defaultdict(lambda: collections.defaultdict(set))
    spaces = collections.defaultdict(set)
    if not headers:
        return out, spaces
    proc = subprocess.run([CTAGS, "--output-format=json", "--fields=+sKZ", "--c++-kinds=+p", "--extras=-q",
                           "--language-force=C++", "-o", "-"] + sorted(headers),
                          check=True, capture_output=True, text=True)
    def plain(scope):
        return "::".join(c for c in scope.split("::") if c and not c.startswith("__anon"))

    for tag in map(json.loads, proc.stdout.splitlines()):
        if tag.get("_type") != "tag":
            continue
        if tag.get("scopeKind") == "namespace":
            spaces[tag["path"]].add(plain(tag.get("scope", "")))
        if tag.get("kind") not in FOUND_IN_HEADERS or tag.get("scopeKind") not in (None, "namespace", "enum"):
            continue
        scope = tag.get("scope", "")
        if tag.get("scopeKind") == "enum":
            scope = scope.rpartition("::")[0]
        out[tag["path"]][tag["name"]].add(plain(scope))
    return out, spaces


def reachable(namespace, words, directives, seen):
    """Whether a source of these words, using-directives and headers' namespaces (`seen`) can find
    a name of `namespace` by its unqualified name: the global namespace; one it opens; one it names
    (its code may be inside it); one its headers declare things in (it may hold a value of a type
    of it without naming it, and a call's argument-dependent lookup searches the type's namespace)."""
    if not namespace or namespace in seen:
        return True
    return namespace.rpartition("::")[2] in words or any(namespace == d or namespace.startswith(d + "::") for d in directives)


class Sources:
    def __init__(self, files):
        files = sorted(set(os.path.abspath(f) for f in files))
        self.local, self.functions, self.shared = local_names(files)
        self.words = {f: used_words(f) for f in files}
        self.directives = {f: using_directives(f) for f in files}
        self.includes = {f: includes(f) for f in files}
        self.declared, spaces = header_names(set().union(*self.includes.values()) if files else set())
        self.seen = {f: set().union(*(spaces.get(h, set()) for h in self.includes[f])) for f in files}

    def order(self, batch):
        """The batch's sources in the order that keeps each one's lookups as they are alone: those
        that open fewer namespaces first."""
        return sorted(batch, key=lambda m: len(self.directives[m]))

    def wrap_refusal(self, f):
        """Why source f cannot be wrapped in a namespace of its own (empty when it can)."""
        outer = {"std", "testing"} | {ns.split("::")[0] for ns in self.seen[f] if ns}
        for line in code_after_includes(f):
            m = re.match(r'\s*#\s*include\s*[<"]([^>"]+)[>"]', line)
            if m and not m.group(1).endswith(".inc"):
                return f"it includes {m.group(1)} after its code"
            m = re.match(r"namespace\s+(\w+)", line)
            if m and m.group(1) in outer and not re.match(r"namespace\s+\w+\s*=", line):
                return f"it reopens namespace {m.group(1)}"
            if re.match(r"extern\b", line):
                return "it declares an extern name"
            if re.match(r"(int|auto)\s+main\s*\(", line):
                return "it defines main"
            if re.match(r"template\s*<\s*>", line):
                return "it specialises a template"
        # What it defines for every file may be what a header declares (a class the library's
        # class befriends, a function it declares): in a namespace it would be another.
        for n in sorted(self.shared.get(f, set())):
            for h in sorted(self.includes[f]):
                if n in used_words(h):
                    return f"it defines {n}, which {os.path.relpath(h, ROOT)} names"
        # In its own namespace a function of the source hides every function of the same name
        # its headers declare outside it, where alone they would all be candidates of one call.
        for n in sorted(self.functions.get(f, set())):
            for h in sorted(self.includes[f]):
                spaces = self.declared.get(h, {}).get(n)
                if spaces and any(reachable(ns, self.words[f], self.directives[f], self.seen[f]) for ns in spaces):
                    return f"its function {n} would hide the {n} of {os.path.relpath(h, ROOT)}"
        return ""

    def meet_wrapped(self, a, b):
        """The names by which two wrapped sources a and b meet: their macros, and the headers
        only one of them includes (which the batch includes before both)."""
        why = []
        for x, y in ((a, b), (b, a)):
            for n, kind in sorted(self.local.get(x, {}).items()):
                if kind == "macro" and (n in self.words[y] or n in self.local.get(y, {})):
                    why.append(f"{n} (macro of {x}) is named by {y}")
        return why + self.header_meets(a, b, wrapped=True)

    def header_meets(self, a, b, wrapped=False):
        why = []
        for x, y in ((a, b), (b, a)):
            # A wrapped source's lookup of a name it keeps ends in its own namespace; only a call
            # of a function can still find a header's function of the name (through its arguments).
            own = {n for n, kind in self.local.get(x, {}).items() if kind not in ("function", "prototype")} \
                if wrapped else set()
            # A header the other includes and this one does not declares a name this one uses or
            # keeps: its lookup of the name would find the header's declaration too.
            for h in sorted(self.includes[y] - self.includes[x]):
                declared = self.declared.get(h, {})
                for n in sorted(set(declared) & self.words[x] - own):
                    if any(reachable(ns, self.words[x], self.directives[x], self.seen[x]) for ns in declared[n]):
                        why.append(f"{n}, which {x} uses, is declared by {os.path.relpath(h, ROOT)}, which {y} includes")
        return why

    def meet(self, a, b):
        """The names by which sources a and b meet (empty when they may share a batch)."""
        la, lb = self.local.get(a, {}), self.local.get(b, {})
        why = [f"{n} is kept by both" for n in sorted(set(la) & set(lb))
               if not (la[n] == lb[n] and la[n].startswith("alias: "))]
        # A namespace a source opens for the rest of the batch (using namespace): a source after it
        # that does not open it would find its names. Sources whose sets of such namespaces nest
        # share a batch, the smaller set first (order()); others do not.
        da, db = self.directives[a], self.directives[b]
        if not (da <= db or db <= da):
            why += [f"only one opens namespace {n}" for n in sorted(da ^ db)]
        for x, y, lx in ((a, b, la), (b, a, lb)):
            for n, kind in sorted(lx.items()):
                if n not in self.local.get(y, {}) and n in self.words[y]:
                    why.append(f"{n} ({kind} of {x}) is used by {y}")
        return why + self.header_meets(a, b)


def pack(request, out):
    groups = []
    with open(request) as f:
        for line in f:
            line = line.rstrip("\n")
            if line:
                name, size, members, *mode = line.split("\t")
                groups.append((name, int(size), members.split(","), mode == ["wrap"]))
    sources = Sources([m for _, _, ms, _ in groups for m in ms])

    def first_fit(members, size, meet):
        # First fit in the group's order: the same sources give the same batches.
        batches = []
        for m in members:
            for b in batches:
                if len(b) < size and not any(meet(m, o) for o in b):
                    b.append(m)
                    break
            else:
                batches.append([m])
        return batches

    with open(out, "w") as f:
        for name, size, members, wrap in groups:
            wrapped = [m for m in members if wrap and not sources.wrap_refusal(m)]
            plain = [m for m in members if m not in wrapped]
            for b in first_fit(plain, size, sources.meet):
                f.write(f"{name}\t{','.join(sources.order(b))}\n")
            for b in first_fit(wrapped, size, sources.meet_wrapped):
                first = list(dict.fromkeys(h for m in b for h in leading_includes(m)))
                f.write(f"{name}\t{','.join(b)}\t{'|'.join(first)}\t{','.join('1' for _ in b)}\n")
    return 0


def check(batch_list):
    batches = []
    with open(batch_list) as f:
        for line in f:
            line = line.rstrip("\n")
            if line:
                name, members, *flags = line.split("\t")
                members = members.split(",")
                wrapped = flags[0].split(",") == ["1"] * len(members) if flags else False
                batches.append((name, members, wrapped))
    # The batches were packed from the sources as they were when the list was written: only a
    # batch of a source changed since, or of a header it includes, can meet now.
    packed = os.path.getmtime(batch_list)
    changed = [(name, members, wrapped) for name, members, wrapped in batches
               if any(os.path.getmtime(f) > packed for m in members for f in (m, *includes(m)))]
    sources = Sources([m for _, ms, _ in changed for m in ms])
    found = 0
    for name, members, wrapped in changed:
        for i, a in enumerate(members):
            refusal = sources.wrap_refusal(a) if wrapped else ""
            if refusal:
                found += 1
                print(f"{name}: {a} can no longer be wrapped: {refusal}")
            for b in members[i + 1:]:
                if wrapped:
                    why = sources.meet_wrapped(a, b)
                else:
                    why = sources.meet(a, b)
                    if not why and not sources.directives[a] <= sources.directives[b]:
                        why = [f"it opens namespace(s) {', '.join(sorted(sources.directives[a] - sources.directives[b]))} before"]
                for w in why:
                    found += 1
                    print(f"{name}: {a} and {b} meet: {w}")
    if found:
        print(f"{found} name(s) meet in a unity batch, or source(s) can no longer be wrapped: configure the build "
              "again (cmake), which packs the batches anew")
        return 1
    print(f"{len(batches)} unity batches ({len(changed)} with sources changed since they were packed): "
          "no two sources of one batch meet")
    return 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "pack":
        return pack(sys.argv[2], sys.argv[3])
    if len(sys.argv) == 3 and sys.argv[1] == "check":
        return check(sys.argv[2])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
