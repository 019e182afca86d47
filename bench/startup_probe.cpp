// SPDX-License-Identifier: GPL-3.0-or-later
// Times how long a program takes from start until its window is shown and painted, and how much
// memory it peaks at, against a second program, alternating the two.
// Usage: startup_probe RUNS PROGRAM CAPTION BASELINE BASELINE_CAPTION   (with DISPLAY set)
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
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

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM CAPTION BASELINE BASELINE_CAPTION\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::stoi(argv[1]));
    TSubject subjects[2];
    subjects[0].program = argv[2];
    subjects[0].caption = argv[3];
    subjects[1].program = argv[4];
    subjects[1].caption = argv[5];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("cannot open the X display\n", stderr);
        return 1;
    }
    MeasureOnce(display, subjects[0]);  // warm the file cache; not counted
    MeasureOnce(display, subjects[1]);
    for (TSubject& subject : subjects) {
        subject.milliseconds.clear();
        subject.peakMiB.clear();
        subject.cpuMilliseconds.clear();
        subject.pageFaults.clear();
        subject.mappedMilliseconds.clear();
    }
    for (int run = 0; run < runs; ++run) {
        // Alternate which goes first, so neither always follows the other.
        for (int i = 0; i < 2; ++i) {
            if (!MeasureOnce(display, subjects[(run + i) % 2])) {
                std::fprintf(stderr, "a run of %s failed\n",
                             subjects[(run + i) % 2].program.c_str());
                return 1;
            }
        }
    }
    XCloseDisplay(display);
    const double time = Median(subjects[0].milliseconds),
                 baseTime = Median(subjects[1].milliseconds);
    const double memory = Median(subjects[0].peakMiB), baseMemory = Median(subjects[1].peakMiB);
    std::printf("%d runs each, medians\n", runs);
    for (const TSubject& s : subjects) {
        std::printf(
            "%s\n  mapped %6.1f ms, shown and painted %6.1f ms, peak memory %6.2f MiB, "
            "cpu %6.1f ms, page faults %5.0f\n",
            s.program.c_str(), Median(s.mappedMilliseconds), Median(s.milliseconds),
            Median(s.peakMiB), Median(s.cpuMilliseconds), Median(s.pageFaults));
    }
    // Each run and the baseline run next to it shared the machine's state; their ratios show
    // the spread that one pair of medians hides.
    std::vector<double> pairRatios;
    for (std::size_t i = 0; i < subjects[0].milliseconds.size(); ++i) {
        pairRatios.push_back(subjects[0].milliseconds[i] / subjects[1].milliseconds[i]);
    }
    std::sort(pairRatios.begin(), pairRatios.end());
    const std::size_t quarter = pairRatios.size() / 4;
    std::printf("time ratio %.3f   memory difference %+.2f MiB\n", time / baseTime,
                memory - baseMemory);
    std::printf("run-by-run time ratio: median %.3f, middle half %.3f to %.3f\n",
                Median(pairRatios), pairRatios[quarter],
                pairRatios[pairRatios.size() - 1 - quarter]);
    return 0;
}
