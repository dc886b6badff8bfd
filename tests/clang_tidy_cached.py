#!/usr/bin/env python3
"""Runs clang-tidy over the translation units of a compilation database, as
run-clang-tidy does, but skips a unit that passed clean before with the same
clang-tidy, configuration, compile command and preprocessed source.

A unit's key hashes all of these; the preprocessed source holds every header
the unit includes, so a change to any of them checks the unit again. Keys of
units that passed clean are kept as files in a cache folder (by default
${XDG_CACHE_HOME:-~/.cache}/curvista/clang-tidy, or $CURVISTA_CACHE/clang-tidy;
-cache-dir or $CURVISTA_CLANG_TIDY_CACHE choose another). Entries not used
for 30 days are removed, and the oldest beyond a cap.

The source and build folders are replaced by placeholders before hashing, so
that a fresh clone elsewhere finds what an earlier clone checked.

Usage: clang_tidy_cached.py [-clang-tidy-binary PATH] -p BUILD [-quiet]
                            [-j N] [-cache-dir DIR] [FILE_REGEX...]
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import threading
import time

# Raised when what goes into a key changes meaning, to leave old entries.
KEY_VERSION = b'curvista clang-tidy cache 1\n'
MAX_AGE_SECONDS = 30 * 24 * 3600
MAX_ENTRIES = 20000
# What a crashed run may leave behind.
TEMP_PREFIX = '.tmp-'
TEMP_MAX_AGE_SECONDS = 24 * 3600

# gcc and clang line markers: # 12 "/path/to/file.h" 1
LINE_MARKER = re.compile(rb'^# \d+ "([^"]*)"', re.MULTILINE)
HEADER_FILTER = re.compile(r'^HeaderFilterRegex:\s*(.*?)\s*$', re.MULTILINE)


def default_cache_dir():
    explicit = os.environ.get('CURVISTA_CLANG_TIDY_CACHE')
    if explicit:
        return explicit
    base = os.environ.get('CURVISTA_CACHE')
    if not base:
        xdg = os.environ.get('XDG_CACHE_HOME') or os.path.expanduser(
            '~/.cache')
        base = os.path.join(xdg, 'curvista')
    return os.path.join(base, 'clang-tidy')


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('-clang-tidy-binary', default='clang-tidy',
                        metavar='PATH')
    parser.add_argument('-p', dest='build_path', required=True,
                        help='the folder of compile_commands.json')
    parser.add_argument('-quiet', action='store_true',
                        help='run clang-tidy in quiet mode')
    parser.add_argument('-j', type=int, default=0,
                        help='units at a time (default: one per core)')
    parser.add_argument('-cache-dir', default=None, metavar='DIR')
    parser.add_argument('files', nargs='*', default=['.*'],
                        help='regular expressions on the units\' paths')
    return parser.parse_args()


def cores():
    try:
        return len(os.sched_getaffinity(0))
    except AttributeError:
        return os.cpu_count() or 1


class Normaliser:
    """Replaces the build and source folders by placeholders; the longer
    first, as the build folder is usually inside the source folder."""

    def __init__(self, build_dir, root):
        pairs = [(build_dir, '<build>')]
        if root:
            pairs.append((root, '<root>'))
        pairs.sort(key=lambda pair: len(pair[0]), reverse=True)
        self.pairs = pairs
        self.byte_pairs = [(p.encode(), n.encode()) for p, n in pairs]

    def text(self, value):
        for path, name in self.pairs:
            value = value.replace(path, name)
        return value

    def data(self, value):
        for path, name in self.byte_pairs:
            value = value.replace(path, name)
        return value


def project_root(build_dir):
    """The nearest folder above the build folder with a .clang-tidy."""
    folder = build_dir
    while True:
        if os.path.isfile(os.path.join(folder, '.clang-tidy')):
            return folder
        parent = os.path.dirname(folder)
        if parent == folder:
            return None
        folder = parent


def config_files(source):
    """Every .clang-tidy clang-tidy may read for the source, nearest first
    (a nearer one may inherit from those above it)."""
    found = []
    folder = os.path.dirname(source)
    while True:
        path = os.path.join(folder, '.clang-tidy')
        if os.path.isfile(path):
            with open(path, 'rb') as config:
                found.append((path, config.read()))
        parent = os.path.dirname(folder)
        if parent == folder:
            return found
        folder = parent


def header_filter(configs):
    for _, data in configs:
        match = HEADER_FILTER.search(data.decode('utf-8', 'replace'))
        if match:
            value = match.group(1)
            if len(value) >= 2 and value[0] == value[-1] and value[0] in '\'"':
                value = value[1:-1]
            try:
                return re.compile(value)
            except re.error:
                return None
    return None


def arguments(entry):
    if 'arguments' in entry:
        return list(entry['arguments'])
    return shlex.split(entry['command'])


def without_output(args):
    """The compile command without the files it writes."""
    kept = []
    skip = False
    for arg in args:
        if skip:
            skip = False
        elif arg in ('-o', '-MF', '-MT', '-MQ'):
            skip = True
        elif arg.startswith('-o') or arg in ('-MD', '-MMD'):
            continue
        else:
            kept.append(arg)
    return kept


def preprocess(entry):
    """The unit's preprocessed source, or None when it does not preprocess
    (clang-tidy then says why)."""
    args = [a for a in without_output(arguments(entry))
            if a not in ('-c', '-S')]
    try:
        result = subprocess.run(args + ['-E'], cwd=entry['directory'],
                                stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, check=False)
    except OSError:
        return None
    return result.stdout if result.returncode == 0 else None


def unit_key(source, entries, common, normalise):
    """The unit's key, or None when it cannot be made."""
    digest = hashlib.sha256(common)
    configs = config_files(source)
    selects = header_filter(configs)
    for path, data in configs:
        digest.update(b'config %s\n%d\n' % (normalise.text(path).encode(),
                                             len(data)))
        digest.update(data)
    for entry in entries:
        command = without_output(arguments(entry))
        digest.update(b'command\n')
        digest.update(normalise.text(json.dumps(
            [entry['directory'], entry['file'], command])).encode())
        preprocessed = preprocess(entry)
        if preprocessed is None:
            return None
        # Which headers report their findings depends on their full paths,
        # which the placeholders hide.
        if selects:
            headers = {m.decode('utf-8', 'replace')
                       for m in LINE_MARKER.findall(preprocessed)}
            chosen = sorted(normalise.text(h) for h in headers
                            if selects.search(h))
            digest.update(('headers\n' + '\n'.join(chosen)).encode())
        preprocessed = normalise.data(preprocessed)
        digest.update(b'preprocessed %d\n' % len(preprocessed))
        digest.update(preprocessed)
    return digest.hexdigest()


class Cache:
    def __init__(self, folder):
        self.folder = folder

    def entry(self, key):
        return os.path.join(self.folder, key[:2], key)

    def hit(self, key):
        try:
            # The time of last use, for pruning.
            os.utime(self.entry(key))
            return True
        except OSError:
            return False

    def store(self, key, name):
        path = self.entry(key)
        try:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            # Renamed into place whole, so that runs side by side never see
            # half an entry.
            handle, temp = tempfile.mkstemp(prefix=TEMP_PREFIX,
                                            dir=os.path.dirname(path))
            with os.fdopen(handle, 'w') as out:
                out.write(name + '\n')
            os.replace(temp, path)
        except OSError as error:
            print('clang-tidy cache: cannot store %s: %s' % (name, error),
                  file=sys.stderr)

    def prune(self):
        now = time.time()
        kept = []
        try:
            shards = os.listdir(self.folder)
        except OSError:
            return
        for shard in shards:
            shard_path = os.path.join(self.folder, shard)
            if not os.path.isdir(shard_path):
                continue
            for name in os.listdir(shard_path):
                path = os.path.join(shard_path, name)
                try:
                    used = os.stat(path).st_mtime
                    temp = name.startswith(TEMP_PREFIX)
                    if now - used > (TEMP_MAX_AGE_SECONDS if temp
                                     else MAX_AGE_SECONDS):
                        os.remove(path)
                    elif not temp:
                        kept.append((used, path))
                except OSError:
                    pass  # Pruned by a run beside this one.
        kept.sort()
        for _, path in kept[:max(0, len(kept) - MAX_ENTRIES)]:
            try:
                os.remove(path)
            except OSError:
                pass


def main():
    args = parse_args()
    build_dir = os.path.abspath(args.build_path)
    cache = Cache(os.path.abspath(args.cache_dir or default_cache_dir()))
    normalise = Normaliser(build_dir, project_root(build_dir))

    try:
        version = subprocess.run([args.clang_tidy_binary, '--version'],
                                 stdout=subprocess.PIPE, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        print('Unable to run clang-tidy.', file=sys.stderr)
        return 1
    tidy_options = ['-quiet'] if args.quiet else []
    common = KEY_VERSION + version + json.dumps(tidy_options).encode()

    with open(os.path.join(build_dir, 'compile_commands.json')) as db:
        database = json.load(db)
    units = {}
    for entry in database:
        source = os.path.normpath(os.path.join(entry['directory'],
                                               entry['file']))
        units.setdefault(source, []).append(entry)
    wanted = re.compile('|'.join(args.files))
    sources = sorted(s for s in units if wanted.search(s))
    if not sources:
        # A pattern that matches nothing would otherwise pass for ever.
        print('No translation unit matches %s' % ' '.join(args.files),
              file=sys.stderr)
        return 1

    lock = threading.Lock()
    failed = []
    checked = []

    def check(source):
        key = unit_key(source, units[source], common, normalise)
        if key and cache.hit(key):
            return
        invocation = ([args.clang_tidy_binary, '-p=' + build_dir]
                      + tidy_options + [source])
        result = subprocess.run(invocation, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, check=False)
        output = result.stdout.decode('utf-8', 'replace')
        err = result.stderr.decode('utf-8', 'replace')
        if result.returncode < 0:
            err += '%s: terminated by signal %d\n' % (source,
                                                      -result.returncode)
        with lock:
            checked.append(source)
            if result.returncode != 0:
                failed.append(source)
            sys.stdout.write(' '.join(invocation) + '\n' + output)
            sys.stdout.flush()
            if err:
                sys.stderr.write(err)
                sys.stderr.flush()
        # Clean: passed and said nothing, not even a warning that is not
        # an error.
        if key and result.returncode == 0 and not output.strip():
            cache.store(key, normalise.text(source))

    jobs = args.j if args.j > 0 else cores()
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for future in [pool.submit(check, s) for s in sources]:
            future.result()
    cache.prune()

    print('clang-tidy: %d of %d units checked, %d unchanged since they '
          'passed (%s)' % (len(checked), len(sources),
                           len(sources) - len(checked), cache.folder))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
