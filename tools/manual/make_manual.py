#!/usr/bin/env python3
"""Writes the game's manual page, quellmark.6, from what `quellmark --help` and `--version`
print: the usage line becomes the synopsis, each option line (and the lines continuing it)
an entry of OPTIONS, and the paragraphs after the options the NOTES. A help text this script
cannot read is an error, never a page with options missing."""
import argparse
import re
import subprocess
import sys
from collections import Counter
from pathlib import Path

DESCRIPTION = (
    "Quellmark is a single-player real-time siege game. Up to four survivors are shut inside a "
    "house while the undead break at its doors and windows. The player sends the survivors "
    "through the rooms with the mouse, has them barricade the exits with whatever they can "
    "carry, keeps them from panicking, and looks for a way out before the house falls."
)


class HelpError(Exception):
    pass


def roff_text(text):
    """Text of a line: backslashes kept, options' dashes as minus signs, no line taken for a request."""
    text = text.replace("\\", "\\e")
    text = re.sub(r"(?<![\w-])--?\w[\w-]*", lambda m: m.group(0).replace("-", "\\-"), text)
    if text.startswith((".", "'")):
        text = "\\&" + text
    return text


def parse(help_text):
    """(usage, [(option, argument, description)], notes) from the help text."""
    lines = help_text.rstrip("\n").split("\n")
    if not lines or not lines[0].startswith("Usage: "):
        raise HelpError("the help does not begin with 'Usage: '")
    usage = lines[0][len("Usage: "):].strip()
    body = lines[1:]
    option_lines = [i for i, line in enumerate(body) if re.match(r"^\s+-", line)]
    if not option_lines:
        raise HelpError("the help lists no options")
    columns = Counter()
    for i in option_lines:
        match = re.match(r"^(\s+-\S*(?: \S+)?)(\s{2,})\S", body[i])
        if match:
            columns[len(match.group(1)) + len(match.group(2))] += 1
    if not columns:
        raise HelpError("no option line has its description apart from it")
    column = columns.most_common(1)[0][0]

    options = []
    end = option_lines[0]
    for i in range(option_lines[0], len(body)):
        line = body[i]
        if not line.strip():
            break
        if re.match(r"^\s+-", line):
            if len(line) <= column or line[column - 1] != " " or line[column] == " ":
                raise HelpError(f"the option line '{line.strip()}' does not start its description "
                                f"at column {column + 1}")
            words = line[:column].split()
            options.append([words[0], " ".join(words[1:]), line[column:].strip()])
        elif line.startswith(" " * column) and options:
            options[-1][2] += " " + line.strip()
        else:
            raise HelpError(f"the line '{line.strip()}' is neither an option nor part of one")
        end = i + 1
    notes = [paragraph.strip() for paragraph in "\n".join(body[end:]).split("\n\n") if paragraph.strip()]
    return usage, options, [" ".join(paragraph.split()) for paragraph in notes]


def manual(help_text, version_text):
    usage, options, notes = parse(help_text)
    program = usage.split()[0]
    out = [f'.TH {program.upper()} 6 "" "{version_text.strip()}" "Games"',
           ".SH NAME", f"{program} \\- a real-time siege game",
           ".SH SYNOPSIS", f".B {program}", roff_text(" ".join(usage.split()[1:])),
           ".SH DESCRIPTION", roff_text(DESCRIPTION),
           ".SH OPTIONS"]
    for option, argument, description in options:
        out.append(".TP")
        if argument:
            out.append(f'.BI "{roff_text(option)} " "{roff_text(argument)}"')
        else:
            out.append(f".B {roff_text(option)}")
        out.append(roff_text(description))
    if notes:
        out.append(".SH NOTES")
        for k, paragraph in enumerate(notes):
            if k:
                out.append(".PP")
            out.append(roff_text(paragraph))
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True, help="the game executable, run with --help and --version")
    parser.add_argument("--out", type=Path, required=True)
    args = parser.parse_args()
    help_text = subprocess.run([args.game, "--help"], check=True, capture_output=True, text=True).stdout
    version_text = subprocess.run([args.game, "--version"], check=True, capture_output=True, text=True).stdout
    try:
        page = manual(help_text, version_text)
    except HelpError as error:
        sys.exit(f"make_manual.py: {args.game} --help: {error}")
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_text(page)


if __name__ == "__main__":
    main()
