#!/usr/bin/env python3
"""Checks a program's manual page against the program itself.

    scripts/check-manual-page.py PROGRAM PAGE

- PROGRAM --help and PROGRAM --version answer on a machine without a display: they run with no display
  in the environment (and Qt told to use X), exit 0 and print to the standard output;
- the page's OPTIONS section lists exactly the options that --help lists (an option of --help is a word
  beginning with two dashes in the option column of a line, before the two spaces that start its
  description; an option of the page is one in a tag line of a .TP paragraph of OPTIONS);
- the page's .TH line carries the version that --version prints ("NAME VERSION");
- where man is installed, the page renders without a warning, read as lintian reads it.
Exits 1 with every difference named.
"""
import os
import re
import shutil
import subprocess
import sys

OPTION = re.compile(r"--[a-z0-9][a-z0-9-]*")


def run_without_display(program, option):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["QT_QPA_PLATFORM"] = "xcb"  # a program that reached the window system now would abort
    result = subprocess.run([program, option], env=env, capture_output=True, text=True, timeout=30)
    if result.returncode != 0 or not result.stdout.strip():
        sys.exit(f"{program} {option} exited {result.returncode} without a display; it printed:\n"
                 f"{result.stdout}{result.stderr}")
    return result.stdout


def help_options(help_text):
    options = set()
    for line in help_text.splitlines():
        if re.match(r"\s+--", line):
            column = re.split(r"(?<=\S)\s{2,}", line.strip(), maxsplit=1)[0]
            options.update(OPTION.findall(column))
    return options


def page_options(page_text):
    options = set()
    lines = page_text.splitlines()
    in_options = False
    for i, line in enumerate(lines):
        if line.startswith(".SH"):
            in_options = line.split(None, 1)[1:] == ["OPTIONS"]
        elif in_options and line.startswith(".TP") and i + 1 < len(lines):
            options.update(OPTION.findall(lines[i + 1].replace("\\-", "-")))
    return options


def page_version(page_text):
    for line in page_text.splitlines():
        if line.startswith(".TH"):
            fields = re.findall(r'"([^"]*)"|(\S+)', line[3:])
            words = [quoted or bare for quoted, bare in fields]
            return words[3] if len(words) > 3 else ""
    return ""


def render_warnings(page):
    if not shutil.which("man"):
        return ""
    # The command lintian checks a page with.
    env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
    result = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page], env=env,
                            capture_output=True, text=True, timeout=30)
    return result.stderr.strip() if result.returncode == 0 else result.stderr.strip() or "man failed"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, page = sys.argv[1], sys.argv[2]
    with open(page, encoding="utf-8") as f:
        page_text = f.read()
    problems = []

    listed, documented = help_options(run_without_display(program, "--help")), page_options(page_text)
    if not listed:
        problems.append("--help lists no options")
    for option in sorted(listed - documented):
        problems.append(f"{option} is in --help but not in the page's OPTIONS")
    for option in sorted(documented - listed):
        problems.append(f"{option} is in the page's OPTIONS but not in --help")

    version_line = run_without_display(program, "--version").strip()
    if page_version(page_text) != version_line:
        problems.append(f"the page's .TH names \"{page_version(page_text)}\", --version prints \"{version_line}\"")

    warnings = render_warnings(page)
    if warnings:
        problems.append("man warns:\n" + warnings)

    for problem in problems:
        print(f"{page}: {problem}", file=sys.stderr)
    if problems:
        sys.exit(1)
    print(f"{os.path.basename(page)}: {len(listed)} options, as --help lists them; version {version_line}")


if __name__ == "__main__":
    main()
