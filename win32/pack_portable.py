#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs the portable zip, the same bytes from every build of one commit: the files in the
order given, each dated the release's day, with no owner, mode or other time of the build.

Usage: pack_portable.py OUT.zip YYYY-MM-DD NAME=FILE...
"""
import sys
import zipfile


def main():
    out, date = sys.argv[1], sys.argv[2]
    year, month, day = (int(part) for part in date.split("-"))
    with zipfile.ZipFile(out, "w") as archive:
        for pair in sys.argv[3:]:
            name, path = pair.split("=", 1)
            entry = zipfile.ZipInfo(name, date_time=(year, month, day, 0, 0, 0))
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 0  # as Windows' own zip folders write it
            with open(path, "rb") as file:
                archive.writestr(entry, file.read(), compresslevel=9)


if __name__ == "__main__":
    main()
