// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include <QFile>
#include <QString>

#include "ui/jpeg_image.h"

// The assets live in a static library, so their registration must be called for explicitly.
void RegisterAssets() { Q_INIT_RESOURCE(assets); }

TPictures DecodePictures() {
    RegisterAssets();
    TPictures pictures;
    for (int i = 0; i < PictureCount; ++i) {
        QFile file(QStringLiteral(":/pictures/Image%1.jpg").arg(i + 1));
        if (file.open(QIODevice::ReadOnly)) {
            pictures[i] = DecodeJpeg(file.readAll());
        }
    }
    return pictures;
}
