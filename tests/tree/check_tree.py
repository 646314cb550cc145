#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

"""The source tree is the architecture: checks the project's own targets.

Reads the targets as the build describes them (targets.txt: each target's
folder, its public and shared headers and the targets it links) and every
source under those folders, and reports
  - a Qt header included outside qt/ and apps/;
  - a header of another target included that the target neither publishes
    nor shares, or that belongs to a target it does not depend on.
Tests, benchmarks, fuzzers and examples may look inside and are not read.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
QT_HEADER = re.compile(r'^Q[A-Za-z0-9]*(/|$)|^qt[a-z]*/|^Qt[A-Z]')


def read_targets(path):
    targets = {}
    current = None
    for line in open(path, encoding='utf-8'):
        key, _, value = line.rstrip('\n').partition(' ')
        items = [v for v in value.split('|') if v]
        if key == 'target':
            current = {'name': items[0], 'folder': os.path.realpath(items[1]), 'public': set(), 'shared': set(),
                       'links': set()}
            targets[items[0]] = current
        elif key in ('public', 'shared'):
            current[key].update(os.path.realpath(v) for v in items)
        elif key == 'links':
            current['links'].update(items)
    return targets


def main():
    targets_file, root = sys.argv[1], os.path.realpath(sys.argv[2])
    targets = read_targets(targets_file)

    def owners(path):
        # The targets whose folder holds the file most closely.
        best = max((len(t['folder']) for t in targets.values()
                    if path.startswith(t['folder'] + os.sep)), default=0)
        return [t for t in targets.values() if len(t['folder']) == best and path.startswith(t['folder'] + os.sep)]

    def depends(name, seen=None):
        seen = set() if seen is None else seen
        for link in targets[name]['links']:
            if link in targets and link not in seen:
                seen.add(link)
                depends(link, seen)
        return seen

    include_roots = [root] + sorted({os.path.dirname(os.path.dirname(h)) for t in targets.values()
                                     for h in t['public']})
    problems = []
    files = set()
    for t in targets.values():
        for folder, _, names in os.walk(t['folder']):
            files.update(os.path.join(folder, n) for n in names if n.endswith(('.h', '.cpp')))
    for path in sorted(files):
        relative = os.path.relpath(path, root)
        mine = owners(path)
        allowed = set()
        for t in mine:
            allowed |= depends(t['name'])
        may_use_qt = relative.startswith(('qt' + os.sep, 'apps' + os.sep))
        for kind, name in INCLUDE.findall(open(path, encoding='utf-8').read()):
            if kind == '<':
                if QT_HEADER.match(name) and not may_use_qt:
                    problems.append(f'{relative}: includes the Qt header <{name}> outside qt/ and apps/')
                continue
            candidates = [os.path.join(os.path.dirname(path), name)] + [os.path.join(r, name) for r in include_roots]
            found = next((os.path.realpath(c) for c in candidates if os.path.isfile(c)), None)
            if found is None:
                continue  # generated, or another system's
            theirs = owners(found)
            if not theirs or any(t in mine for t in theirs):
                continue
            for t in theirs:
                if found not in t['public'] and found not in t['shared']:
                    problems.append(f'{relative}: includes "{name}", which {t["name"]} keeps to itself')
                elif t['name'] not in allowed:
                    problems.append(f'{relative}: includes "{name}" of {t["name"]}, '
                                    f'which {", ".join(m["name"] for m in mine)} does not depend on')
    for problem in problems:
        print(problem)
    print(f'{len(files)} files of {len(targets)} targets read, {len(problems)} problems')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
