"""The start-up benchmarks' summary (scripts/bench-startup.sh, scripts/bench-startup-wine.sh):
a figure of the program and of the bare window in each pair, as the median of the per-pair
ratios program / bare window and their interquartile range. The first pair warms the caches and
is left out."""
import json
import statistics


def quartiles(values):
    q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return median, q3 - q1


def wall_times_ms(hyperfine_json):
    """The process wall times of hyperfine's runs of `-P pair`, the bare window's command given
    first: (bare, program), pair by pair."""
    with open(hyperfine_json) as results:
        runs = json.load(results)["results"]
    bare, program = runs[0::2], runs[1::2]
    # hyperfine runs both commands of a pair before the next pair.
    assert [run["parameters"] for run in bare] == [run["parameters"] for run in program]
    return ([run["times"][0] * 1e3 for run in bare], [run["times"][0] * 1e3 for run in program])


def print_header():
    print(f"{'start':24} {'figure':22} {'bare':>9} {'program':>9} {'ratio':>7} {'IQR':>6}")


def print_row(start, figure, bare_values, program_values):
    bare_values, program_values = bare_values[1:], program_values[1:]
    ratio, spread = quartiles([p / b for b, p in zip(bare_values, program_values)])
    print(f"{start:24} {figure:22} {statistics.median(bare_values):9.1f} "
          f"{statistics.median(program_values):9.1f} {ratio:6.2f}x {spread:6.2f}")


def print_footer(pairs):
    print(f"(medians of {pairs - 1} pairs; ratio: the median of the per-pair ratios "
          "program / bare window; IQR: their interquartile range)")
