// SPDX-License-Identifier: GPL-3.0-or-later
// Times how long a program takes from start until its window is shown and painted, and how much
// memory it peaks at, against one or more yardsticks, taking turns.
// Usage: startup_probe RUNS PROGRAM CAPTION BASELINE BASELINE_CAPTION [BASELINE CAPTION]...
//        (with DISPLAY set)
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tools/x11_probe.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct TSubject {
    std::string program, caption;
    std::vector<double> milliseconds;
    std::vector<double> peakMiB;
    std::vector<double> cpuMilliseconds;
    std::vector<double> pageFaults;
    std::vector<double> mappedMilliseconds;
};

bool MeasureOnce(Display* display, TSubject& subject) {
    const Clock::time_point start = Clock::now();
    const auto child = x11probe::Spawn(subject.program);
    if (!child) {
        return false;
    }
    auto window = x11probe::WaitForMappedWindow(display, subject.caption, 20s);
    const Clock::time_point mapped = Clock::now();
    while (window && !x11probe::LooksPainted(display, *window, 20) && Clock::now() - start < 20s) {
        std::this_thread::sleep_for(2ms);
    }
    const Clock::time_point painted = Clock::now();
    if (window) {
        x11probe::SendDeleteWindow(display, *window);
    }
    const auto exit = x11probe::WaitForExit(*child, 20s);
    if (!window || !exit || exit->code != 0) {
        kill(*child, SIGKILL);
        return false;
    }
    subject.milliseconds.push_back(
        std::chrono::duration<double, std::milli>(painted - start).count());
    subject.peakMiB.push_back(static_cast<double>(exit->maxRssKiB) / 1024.0);
    subject.cpuMilliseconds.push_back(exit->cpuMilliseconds);
    subject.pageFaults.push_back(static_cast<double>(exit->pageFaults));
    subject.mappedMilliseconds.push_back(
        std::chrono::duration<double, std::milli>(mapped - start).count());
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

// A window can go away between listing the windows and reading one of them (wine makes and
// drops hidden ones at any time): such a window is skipped, not the run ended.
int IgnoreVanishedWindows(Display*, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable ||
        error->error_code == BadMatch) {
        return 0;
    }
    std::fprintf(stderr, "X error %d\n", error->error_code);
    std::exit(1);
}

// Each run of the program against the yardstick's run next to it, which shared the machine's
// state: their ratios show the spread that one pair of medians hides.
void PrintRatios(const TSubject& program, const TSubject& yardstick) {
    const double time = Median(program.milliseconds), baseTime = Median(yardstick.milliseconds);
    const double memory = Median(program.peakMiB), baseMemory = Median(yardstick.peakMiB);
    std::vector<double> pairRatios;
    for (std::size_t i = 0; i < program.milliseconds.size(); ++i) {
        pairRatios.push_back(program.milliseconds[i] / yardstick.milliseconds[i]);
    }
    std::sort(pairRatios.begin(), pairRatios.end());
    const std::size_t quarter = pairRatios.size() / 4;
    std::printf("against %s:\n  time ratio %.3f   memory difference %+.2f MiB\n",
                yardstick.program.c_str(), time / baseTime, memory - baseMemory);
    std::printf("  run-by-run time ratio: median %.3f, middle half %.3f to %.3f\n",
                Median(pairRatios), pairRatios[quarter],
                pairRatios[pairRatios.size() - 1 - quarter]);
}

// Every subject once to warm the file cache, not counted; then `runs` rounds.
bool MeasureAll(Display* display, std::vector<TSubject>& subjects, int runs) {
    for (TSubject& subject : subjects) {
        MeasureOnce(display, subject);  // warm the file cache; not counted
        subject = TSubject{subject.program, subject.caption, {}, {}, {}, {}, {}};
    }
    const std::size_t count = subjects.size();
    for (int run = 0; run < runs; ++run) {
        // Take turns in a rotating order, so that none always follows another.
        for (std::size_t i = 0; i < count; ++i) {
            TSubject& subject = subjects[(static_cast<std::size_t>(run) + i) % count];
            if (!MeasureOnce(display, subject)) {
                std::fprintf(stderr, "a run of %s failed\n", subject.program.c_str());
                return false;
            }
        }
    }
    return true;
}

int main(int argc, char* argv[]) {
    if (argc < 6 || argc % 2 != 0) {
        std::fprintf(stderr,
                     "usage: %s RUNS PROGRAM CAPTION BASELINE BASELINE_CAPTION "
                     "[BASELINE CAPTION]...\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::stoi(argv[1]));
    std::vector<TSubject> subjects(static_cast<std::size_t>(argc - 2) / 2);
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        subjects[i].program = argv[2 + 2 * i];
        subjects[i].caption = argv[3 + 2 * i];
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("cannot open the X display\n", stderr);
        return 1;
    }
    XSetErrorHandler(IgnoreVanishedWindows);
    if (!MeasureAll(display, subjects, runs)) {
        return 1;
    }
    XCloseDisplay(display);
    std::printf("%d runs each, medians\n", runs);
    for (const TSubject& s : subjects) {
        std::printf(
            "%s\n  mapped %6.1f ms, shown and painted %6.1f ms, peak memory %6.2f MiB, "
            "cpu %6.1f ms, page faults %5.0f\n",
            s.program.c_str(), Median(s.mappedMilliseconds), Median(s.milliseconds),
            Median(s.peakMiB), Median(s.cpuMilliseconds), Median(s.pageFaults));
    }
    for (std::size_t i = 1; i < subjects.size(); ++i) {
        PrintRatios(subjects[0], subjects[i]);
    }
    return 0;
}
