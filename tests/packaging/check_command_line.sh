#!/usr/bin/env bash
# Checks what the built program answers on its command line, as a terminal sees it: --version,
# --help, an unknown option and --language, each from an empty working directory with no display
# at all and Qt pointed at X11, so that a program that reached for the display before answering
# would fail.
# A program of another system is started through the runner named by BRALLOWICK_RUNNER (Wine
# for the Windows console twin, brallowick-totk.com), whose lines end in CR LF.
#
# Given the demo save maker, it also tops up a demo slot: shown, written, and refused; and, on
# this system, with --window and a display that does not answer.
#
#     check_command_line.sh <program> <version> [make_demo_saves]
set -euo pipefail
program=("$1")
if [ -n "${BRALLOWICK_RUNNER:-}" ]; then
    program=("$BRALLOWICK_RUNNER" "$1")
fi
version="$2"
demo_maker="${3:-}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"
# The user's settings stay out of reach: a scratch folder stands for them (APPDATA in the form a
# Windows program run by Wine reads, Z: being the root).
export XDG_CONFIG_HOME="$work/settings" APPDATA="Z:${work//\//\\}\\settings"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the program with the arguments given; sets status, and out and err (CR removed). The
# variables of the array environment, when set, are given to it as well (DISPLAY among them
# names a display).
environment=()
run() {
    status=0
    (cd "$work/run" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
        env "${environment[@]}" timeout 60 "${program[@]}" "$@") >"$work/out" 2>"$work/err" ||
        status=$?
    out="$(tr -d '\r' <"$work/out")"
    err="$(tr -d '\r' <"$work/err")"
}

run --version
[ "$status" -eq 0 ] || fail "--version ended with status $status: $err"
[ "$out" = "brallowick-totk $version" ] || fail "--version printed [$out], not [brallowick-totk $version]"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "--version printed more or less than one line"
[ -z "$err" ] || fail "--version wrote to the error stream: $err"
echo "--version: $out"

run --help
[ "$status" -eq 0 ] || fail "--help ended with status $status: $err"
[ "$(head -n 1 <<<"$out")" = "brallowick-totk $version" ] || fail "--help does not begin with the version: $out"
grep -q -- '--version' <<<"$out" || fail "--help does not list --version: $out"
[ -z "$err" ] || fail "--help wrote to the error stream: $err"
if [ -z "${BRALLOWICK_RUNNER:-}" ]; then
    grep -qF "the program uses $work/settings/brallowick-totk/brallowicktotk.path." <<<"$out" ||
        fail "--help does not name the remembered folder's file in the settings: $out"
fi
echo "--help: $(wc -l <<<"$out") lines"

run --no-such-option
[ "$status" -eq 2 ] || fail "an unknown option ended with status $status, not 2"
[ -z "$out" ] || fail "an unknown option printed to the standard output: $out"
grep -q -- '"--no-such-option"' <<<"$err" || fail "the refusal does not name the option: $err"
echo "an unknown option: status 2, $err"

# Of several --language options the last counts, whether an earlier one can be followed or not.
run --language en --help
english_help="$out"
run --language de --help
german_help="$out"
[ "$german_help" != "$english_help" ] || fail "--language de answered in English"
run --language xx --language de --help
[ "$status" -eq 0 ] || fail "--language xx --language de ended with status $status: $err"
[ "$out" = "$german_help" ] || fail "--language xx --language de did not answer as --language de: $out"
run --language de --language xx --help
[ "$status" -eq 2 ] || fail "--language de --language xx ended with status $status, not 2"
echo "--language twice: the last one counts"

# A language the program does not speak is refused in the system's language. (Wine takes the
# system's language from locales that this system need not have.)
if [ -z "${BRALLOWICK_RUNNER:-}" ]; then
    environment=(-u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8)
    run --language xx
    english_refusal="$err"
    environment=(-u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8)
    run --language xx
    environment=()
    [ "$status" -eq 2 ] || fail "--language xx ended with status $status, not 2"
    grep -qF '"xx"' <<<"$english_refusal" || fail "the refusal does not name the language: $english_refusal"
    grep -qF 'xx' <<<"$err" || fail "the German refusal does not name the language: $err"
    [ "$err" != "$english_refusal" ] || fail "--language xx was refused in English under LANG=de_DE.UTF-8: $err"
    echo "--language xx under LANG=de_DE.UTF-8: $err"
fi

[ -z "$(ls -A "$work/run")" ] || fail "answering left files in the working directory: $(ls -A "$work/run")"

if [ -n "$demo_maker" ]; then
    # A path as the program sees it: under Wine the drive Z: is the root.
    native() {
        if [ -n "${BRALLOWICK_RUNNER:-}" ]; then
            printf 'Z:%s' "${1//\//\\}"
        else
            printf '%s' "$1"
        fi
    }
    maker=("$demo_maker")
    [ -z "${BRALLOWICK_RUNNER:-}" ] || maker=("$BRALLOWICK_RUNNER" "$demo_maker")
    slots="$work/slots"
    mkdir -p "$slots"
    "${maker[@]}" "$(native "$slots")" >/dev/null
    listing() { (cd "$slots" && find . | sort); }
    before="$(listing)"
    run restore --folder "$(native "$slots")" --slot slot_03 swords hearts arrows=200
    [ "$status" -eq 0 ] || fail "a top-up without --write ended with status $status: $err"
    grep -qx 'These values will change in slot_03:' <<<"$out" || fail "no changes shown: $out"
    grep -qx '  arrows 112 → 200' <<<"$out" || fail "the arrows' change is not shown: $out"
    [ "$(listing)" = "$before" ] || fail "a top-up without --write changed the slots"
    echo "restore without --write: $(wc -l <<<"$out") lines, nothing written"

    run restore --folder "$(native "$slots")" --slot slot_03 --write swords hearts arrows=200
    [ "$status" -eq 0 ] || fail "a top-up with --write ended with status $status: $err"
    grep -q '^modified save data written as:' <<<"$out" || fail "no write reported: $out"
    ls "$slots"/slot_03/progress.*.orig >/dev/null 2>&1 || fail "no .orig backup was kept"
    run restore --folder "$(native "$slots")" --slot slot_03 --write swords hearts arrows=200
    [ "$status" -eq 0 ] || fail "a second top-up ended with status $status: $err"
    [ "$out" = "Nothing to change in slot_03: it holds these values already." ] ||
        fail "a second top-up changed something: $out"
    echo "restore --write: written, then nothing left to change"

    run restore --folder "$(native "$work/nowhere")" swords
    [ "$status" -eq 1 ] || fail "a folder without slots ended with status $status, not 1"
    grep -q 'holds no save-slot folders' <<<"$err" || fail "the folder is not refused: $err"
    run restore --folder "$(native "$slots")" arrows=1000
    [ "$status" -eq 2 ] || fail "an amount out of range ended with status $status, not 2"
    echo "restore refused: status 1 for a folder without slots, 2 for an amount out of range"

    # With --window and a display that is named but does not answer (as over ssh), the outcome
    # is printed, one line says the window was left out, and the status is the top-up's.
    if [ -z "${BRALLOWICK_RUNNER:-}" ]; then
        number=97
        while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
            number=$((number + 1))
        done
        environment=(DISPLAY=":$number")
        printed_only="No display found for --window: the outcome was printed only."
        run restore --folder "$slots" --slot slot_03 --write --window swords hearts arrows=200
        [ "$status" -eq 0 ] || fail "nothing to change, with --window, ended with status $status: $err"
        [ "$out" = "Nothing to change in slot_03: it holds these values already." ] ||
            fail "nothing to change, with --window, printed: $out"
        grep -qxF "$printed_only" <<<"$err" || fail "nothing to change: no line on the window: $err"
        run restore --folder "$slots" --slot slot_03 --write --window bows
        [ "$status" -eq 0 ] || fail "a write with --window ended with status $status: $err"
        grep -q '^modified save data written as:' <<<"$out" || fail "no write reported: $out"
        grep -qxF "$printed_only" <<<"$err" || fail "a write: no line on the window: $err"
        run restore --folder "$slots" --slot slot_03 --window bows
        [ "$out" = "Nothing to change in slot_03: it holds these values already." ] ||
            fail "the write with --window did not stick: $out"
        run restore --folder "$work/nowhere" --window swords
        [ "$status" -eq 1 ] || fail "a failed top-up with --window ended with status $status, not 1"
        grep -q 'holds no save-slot folders' <<<"$err" || fail "the failure is not told: $err"
        grep -qxF "$printed_only" <<<"$err" || fail "a failure: no line on the window: $err"
        environment=()
        echo "restore --window, display :$number silent: status 0 unchanged, 0 written, 1 failed"
    fi
fi
