#!/usr/bin/env python3
"""Checks that the catalogues in translations/ are complete and in step with the sources.

    check_catalogues.py LUPDATE PROJECT_ROOT LANGUAGE... -- LUPDATE_OPTION...

lupdate runs on a scratch copy of each catalogue (it rewrites what it updates), so the tree's
files stay as they are. A catalogue fails when lupdate finds a text in the sources that it does
not hold, or holds a text the sources no longer ask for; when an entry is unfinished or empty;
or when a translation does not carry the same places (%1 to %9, %n) as its source. The English
catalogue holds only the plural forms, and its singular form may leave the number out.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACES = re.compile(r"%(?:[1-9]|L?n)")


def entries(path):
    """(context, source, disambiguation) -> the translation element, for every message."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def places(text):
    return sorted(set(PLACES.findall(text or "")))


def problems_of(path, updated, language):
    problems = []
    kept, current = entries(path), entries(updated)
    for key in sorted(current.keys() - kept.keys()):
        problems.append(f"new text, not in the catalogue: {key[0]}: {key[1]!r}")
    for key in sorted(kept.keys() - current.keys()):
        problems.append(f"text no longer in the sources: {key[0]}: {key[1]!r}")
    for key, message in sorted(kept.items()):
        if key not in current:
            continue
        translation = message.find("translation")
        where = f"{key[0]}: {key[1]!r}"
        if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                              "obsolete"):
            problems.append(f"unfinished: {where}")
            continue
        forms = ([form.text for form in translation.iter("numerusform")]
                 if message.get("numerus") == "yes" else [translation.text])
        wanted = places(key[1])
        for index, form in enumerate(forms):
            if not form:
                problems.append(f"empty translation: {where}")
                continue
            got = places(form)
            if language == "en" and index == 0 and "%n" in wanted:
                got = sorted(set(got) | {"%n"})
            if "%Ln" in got:  # the number in the language's own digits counts as %n
                got = sorted((set(got) - {"%Ln"}) | {"%n"})
            if got != wanted:
                problems.append(f"places {got} instead of {wanted}: {where}: {form!r}")
    return problems


def main():
    separator = sys.argv.index("--")
    lupdate, root, *languages = sys.argv[1:separator]
    options = sys.argv[separator + 1:]
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        for language in languages:
            path = os.path.join(root, "translations", f"brallowick_{language}.ts")
            updated = os.path.join(scratch, os.path.basename(path))
            shutil.copyfile(path, updated)
            extra = ["-pluralonly"] if language == "en" else []
            subprocess.run([lupdate, *options, *extra, os.path.join(root, "src"),
                            "-target-language", language, "-ts", updated],
                           check=True, capture_output=True)
            problems = problems_of(path, updated, language)
            for problem in problems:
                print(f"{language}: {problem}")
            failures += len(problems)
    if failures:
        print(f"{failures} problem(s); after changing texts in the sources, run "
              "'cmake --build build --target update_translations' and translate what is "
              "unfinished")
        return 1
    print(f"the catalogues of {', '.join(languages)} are complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
