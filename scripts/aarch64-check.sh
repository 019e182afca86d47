#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the model, its tests and the army digest for 64-bit Arm Linux, runs them under
# user-mode QEMU and checks that the digest is the one the x86-64 build prints. There long double
# is the 128-bit format, so only the software arithmetic can give the same figures.
# Run as root on Debian 12; installs what is missing. Prints one line when all is well.
set -euo pipefail
cd "$(dirname "$0")/.."

# Runs a command silently; if it fails, shows what it printed and stops.
quietly() {
  local output
  if ! output=$("$@" 2>&1); then
    printf '%s\n' "$output" >&2
    echo "aarch64 check: failed: $*" >&2
    exit 1
  fi
}

fail() {
  echo "aarch64 check: $*" >&2
  exit 1
}

# The machine a program is built for, as its ELF header says.
machine_of() {
  LC_ALL=C readelf -h "$1" | sed -n 's/^ *Machine: *//p'
}

# The arm64 libraries come from Debian's multiarch packages.
quietly bash scripts/deps.sh build model-tests aarch64

toolchain=$PWD/cmake/aarch64-linux-gnu.cmake
sysroot=/usr/aarch64-linux-gnu

# GoogleTest for the target, from the sources Debian ships, installed where only this build
# looks for it.
gtest_build=build/aarch64-googletest
gtest_stage=$PWD/$gtest_build/stage
quietly cmake -S /usr/src/googletest -B "$gtest_build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$gtest_stage"
quietly cmake --build "$gtest_build" --target install

quietly cmake -S . -B build/aarch64 -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DBRIVOLT_BUILD_UI=OFF -DBRIVOLT_WARNINGS_AS_ERRORS=ON \
  -DGTest_DIR="$gtest_stage/lib/cmake/GTest"
quietly cmake --build build/aarch64
for program in build/aarch64/model/tests/model_tests build/aarch64/tools/army_digest; do
  [[ $(machine_of "$program") == AArch64 ]] || fail "$program is not an AArch64 program"
done

# Test discovery and ctest run the programs through the emulator the toolchain file names.
if ! results=$(ctest --test-dir build/aarch64 -j2 --output-on-failure 2>&1); then
  printf '%s\n' "$results" >&2
  fail "tests failed under qemu-aarch64"
fi
passed=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed' <<<"$results" || true)
skipped_names=$(sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .*Skipped.*/\1/p' <<<"$results")
skipped=$(grep -c . <<<"$skipped_names" || true)

# Only the comparisons with hardware long double may be skipped, and only for that reason; the
# comparison with MPFR must have run and passed.
while read -r name; do
  [[ -z $name || $name == ExtendedAgainstHardware.* ]] || fail "$name was skipped"
done <<<"$skipped_names"
hardware_total=$(grep -cE 'Test +#[0-9]+: ExtendedAgainstHardware\.' <<<"$results" || true)
((hardware_total > 0 && skipped == hardware_total)) ||
  fail "expected every hardware comparison to be skipped ($skipped of $hardware_total)"
reasons=$(grep -c 'no hardware comparison: long double is not the 80-bit x87 format' \
  build/aarch64/Testing/Temporary/LastTest.log || true)
((reasons == skipped)) || fail "the hardware comparisons were skipped for another reason"
grep -qE 'Test +#[0-9]+: ExtendedAgainstMpfr\..* Passed' <<<"$results" ||
  fail "the comparison with MPFR did not run"
grep -qE 'Test +#[0-9]+: army_digest .* Passed' <<<"$results" ||
  fail "the digest test did not run"

# The same digest from an x86-64 build: the test build's if there is one, brought up to date.
if [[ -f build/test/build.ninja ]]; then
  quietly cmake --build build/test --target army_digest
  native=build/test/tools/army_digest
else
  quietly cmake -S . -B build/digest-native -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBRIVOLT_BUILD_UI=OFF -DBRIVOLT_BUILD_TESTS=OFF -DBRIVOLT_BUILD_TOOLS=ON
  quietly cmake --build build/digest-native --target army_digest
  native=build/digest-native/tools/army_digest
fi
[[ $(machine_of "$native") == "Advanced Micro Devices X86-64" ]] ||
  fail "$native is not an x86-64 program"

native_line=$("$native")
arm_line=$(QEMU_LD_PREFIX=$sysroot qemu-aarch64 build/aarch64/tools/army_digest)
digest=$(sed -nE 's/^[0-9]+ armies, digest ([0-9a-f]{16})$/\1/p' <<<"$native_line")
[[ -n $digest ]] || fail "unexpected output from $native: $native_line"
[[ $arm_line == "$native_line" ]] ||
  fail "digests differ: x86-64 \"$native_line\", aarch64 \"$arm_line\""

echo "aarch64: $passed tests passed, $skipped skipped (hardware long double is not the 80-bit" \
  "format), digest $digest matches x86-64"
