// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include <QFile>
#include <QString>

#include "ui/jpeg_image.h"

// The assets live in a static library, so their registration must be called for explicitly.
void RegisterAssets() {
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(pictures);
}

TPictures DecodePictures() {
    RegisterAssets();
    TPictures pictures;
#define BRIVOLT_PICTURE_FILE(name, number) ":/pictures/" #name ".jpg",
    static constexpr const char* files[PictureCount] = {
        BRIVOLT_FORM_PICTURES(BRIVOLT_PICTURE_FILE)};
#undef BRIVOLT_PICTURE_FILE
    for (int i = 0; i < PictureCount; ++i) {
        QFile file(QString::fromLatin1(files[i]));
        if (file.open(QIODevice::ReadOnly)) {
            pictures[i] = DecodeJpeg(file.readAll());
        }
    }
    return pictures;
}
