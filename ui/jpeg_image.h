// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG held in memory with libjpeg.
//
// Returns a Format_RGB888 image, or a null image when the data is not a clean baseline
// (sequential) JPEG: empty, not a JPEG at all, damaged or cut short (libjpeg would only warn
// and pad the missing part with grey), progressive, larger than 4096 pixels on a side, or in a
// colour space libjpeg cannot turn into RGB. Never prints anything.
QImage DecodeJpeg(const QByteArray& data);
