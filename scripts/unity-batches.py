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

  unity-batches.py pack REQUEST OUT    REQUEST: one line per group of sources that may share
                                       batches: its name, a tab, the batch size, a tab, its sources
                                       (','); OUT: one line per batch, the group's name, a tab,
                                       the sources (','), in the group's order
  unity-batches.py check BATCHES       BATCHES: the batch list CMake wrote (the batch file, a
                                       tab, its sources (',')); names every pair of a batch with
                                       a source changed since the list was written that meets,
                                       and exits 1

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
    """{file: {name: kind}} of the names each file keeps to itself."""
    out = collections.defaultdict(dict)
    if not files:
        return out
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
    return out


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


def used_words(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return set(WORD.findall(NOISE.sub(" ", f.read())))


def using_directives(path):
    """The namespaces a file's using-directives at file scope open: they stay open for every
    source after it in a batch."""
    with open(path, encoding="utf-8", errors="replace") as f:
        return set(re.findall(r"(?m)^using\s+namespace\s+([\w:]+)\s*;", f.read()))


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
        self.local = local_names(files)
        self.words = {f: used_words(f) for f in files}
        self.directives = {f: using_directives(f) for f in files}
        self.includes = {f: includes(f) for f in files}
        self.declared, spaces = header_names(set().union(*self.includes.values()) if files else set())
        self.seen = {f: set().union(*(spaces.get(h, set()) for h in self.includes[f])) for f in files}

    def order(self, batch):
        """The batch's sources in the order that keeps each one's lookups as they are alone: those
        that open fewer namespaces first."""
        return sorted(batch, key=lambda m: len(self.directives[m]))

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
            # A header the other includes and this one does not declares a name this one uses or
            # keeps: its lookup of the name would find the header's declaration too.
            for h in sorted(self.includes[y] - self.includes[x]):
                declared = self.declared.get(h, {})
                for n in sorted(set(declared) & self.words[x]):
                    if any(reachable(ns, self.words[x], self.directives[x], self.seen[x]) for ns in declared[n]):
                        why.append(f"{n}, which {x} uses, is declared by {os.path.relpath(h, ROOT)}, which {y} includes")
        return why


def pack(request, out):
    groups = []
    with open(request) as f:
        for line in f:
            line = line.rstrip("\n")
            if line:
                name, size, members = line.split("\t")
                groups.append((name, int(size), members.split(",")))
    sources = Sources([m for _, _, ms in groups for m in ms])
    with open(out, "w") as f:
        for name, size, members in groups:
            # First fit in the group's order: the same sources give the same batches.
            batches = []
            for m in members:
                for b in batches:
                    if len(b) < size and not any(sources.meet(m, o) for o in b):
                        b.append(m)
                        break
                else:
                    batches.append([m])
            for b in batches:
                f.write(f"{name}\t{','.join(sources.order(b))}\n")
    return 0


def check(batch_list):
    batches = []
    with open(batch_list) as f:
        for line in f:
            line = line.rstrip("\n")
            if line:
                name, members = line.split("\t")
                batches.append((name, members.split(",")))
    # The batches were packed from the sources as they were when the list was written: only a
    # batch of a source changed since, or of a header it includes, can meet now.
    packed = os.path.getmtime(batch_list)
    changed = [(name, members) for name, members in batches
               if any(os.path.getmtime(f) > packed for m in members for f in (m, *includes(m)))]
    sources = Sources([m for _, ms in changed for m in ms])
    found = 0
    for name, members in changed:
        for i, a in enumerate(members):
            for b in members[i + 1:]:
                why = sources.meet(a, b)
                if not why and not sources.directives[a] <= sources.directives[b]:
                    why = [f"it opens namespace(s) {', '.join(sorted(sources.directives[a] - sources.directives[b]))} before"]
                for w in why:
                    found += 1
                    print(f"{name}: {a} and {b} meet: {w}")
    if found:
        print(f"{found} name(s) meet in a unity batch: configure the build again (cmake), which packs "
              "the batches anew")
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
