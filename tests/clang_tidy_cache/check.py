#!/usr/bin/env python3
"""Runs the cached clang-tidy on a copy of this folder, a unit and its header,
through a sequence of edits: a finding fails the run every time, and a unit
is checked again exactly when what it is made of has changed.

Usage: check.py CLANG_TIDY_CACHED_PY CLANG_TIDY CXX
"""

import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def read(name):
    with open(os.path.join(HERE, name)) as text:
        return text.read()


CLEAN_HEADER = read('unit.h')
FINDING_HEADER = CLEAN_HEADER + '\ninline int *nothing() { return 0; }\n'
FINDING = r'unit\.h:\d+:\d+: error: use nullptr \[modernize-use-nullptr'
CONFIG = read('.clang-tidy')


def checked(count):
    return r'clang-tidy: %d of 1 units checked' % count


# (what happens, file and its new text or None, exit code, output expected)
STEPS = [
    ('a clean unit is checked', None, 0, checked(1)),
    ('unchanged, it is not checked again', None, 0, checked(0)),
    ('a finding in its header fails it', ('unit.h', FINDING_HEADER), 1,
     FINDING),
    ('a unit that failed is checked again', None, 1, FINDING),
    ('the clean header back, it passed before', ('unit.h', CLEAN_HEADER), 0,
     checked(0)),
    ('another configuration checks it again',
     ('.clang-tidy', CONFIG + '# changed\n'), 0, checked(1)),
]


def main():
    script, clang_tidy, cxx = sys.argv[1:4]
    faults = 0
    with tempfile.TemporaryDirectory() as temp:
        work = os.path.join(temp, 'unit')
        shutil.copytree(HERE, work, ignore=shutil.ignore_patterns('*.py'))
        command = [cxx, '-std=c++20', '-o', 'unit.o', '-c',
                   os.path.join(work, 'unit.cpp')]
        with open(os.path.join(work, 'compile_commands.json'), 'w') as db:
            json.dump([{'directory': work, 'file': command[-1],
                        'command': shlex.join(command)}], db)
        for what, edit, code, expected in STEPS:
            if edit:
                with open(os.path.join(work, edit[0]), 'w') as out:
                    out.write(edit[1])
            result = subprocess.run(
                [sys.executable, script, '-clang-tidy-binary', clang_tidy,
                 '-p', work, '-quiet', '-cache-dir',
                 os.path.join(temp, 'cache')],
                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                check=False)
            passed = (result.returncode == code
                      and re.search(expected, result.stdout))
            print('%s: %s' % ('ok' if passed else 'FAILED', what))
            if not passed:
                faults += 1
                print('  expected exit %d and /%s/, got exit %d:\n%s'
                      % (code, expected, result.returncode, result.stdout))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
