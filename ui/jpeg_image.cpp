// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/jpeg_image.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <limits>

#include <jpeglib.h>

namespace {

// The pictures this decodes are tiny; anything larger is damaged or hostile, and rejecting
// it early keeps libjpeg from allocating buffers for it.
constexpr JDIMENSION kMaxSide = 4096;

// libjpeg reports fatal errors by calling error_exit, which must not return. We leave with
// longjmp, so every function that calls setjmp below holds only plain C data (the caller's
// session and raw pointers): the jump never skips a C++ destructor.
struct ErrorManager {
    jpeg_error_mgr pub;  // first member: libjpeg only knows a pointer to this part
    std::jmp_buf jump;
};

struct Session {
    jpeg_decompress_struct info;
    ErrorManager error;
};

[[noreturn]] void ExitOnError(j_common_ptr info) {
    auto* error = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(error->jump, 1);
}

// Warnings are still counted in num_warnings; only their printing is suppressed.
void DiscardMessage(j_common_ptr) {}

// Reads the header and starts decompression. On success the output size is known and
// output_scanline is 0.
bool StartDecoding(Session* session, const unsigned char* bytes, unsigned long size) {
    if (setjmp(session->error.jump) != 0) {
        return false;
    }
    jpeg_create_decompress(&session->info);
    jpeg_mem_src(&session->info, bytes, size);
    if (jpeg_read_header(&session->info, TRUE) != JPEG_HEADER_OK) {
        return false;
    }
    if (session->error.pub.num_warnings > 0 || session->info.progressive_mode ||
        session->info.image_width > kMaxSide || session->info.image_height > kMaxSide) {
        return false;
    }
    session->info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&session->info);
    return session->error.pub.num_warnings == 0 && session->info.output_components == 3;
}

// Decodes every row into pixels (stride bytes apart) and reads up to the end marker.
bool ReadRows(Session* session, unsigned char* pixels, std::size_t stride) {
    if (setjmp(session->error.jump) != 0) {
        return false;
    }
    jpeg_decompress_struct* info = &session->info;
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = pixels + info->output_scanline * stride;
        if (jpeg_read_scanlines(info, &row, 1) != 1) {
            return false;
        }
    }
    jpeg_finish_decompress(info);
    return session->error.pub.num_warnings == 0;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& data) {
    if (data.isEmpty() ||
        static_cast<unsigned long long>(data.size()) > std::numeric_limits<unsigned long>::max()) {
        return {};
    }

    // Zeroed so that destroying it is safe however early creation fails.
    Session session{};
    session.info.err = jpeg_std_error(&session.error.pub);
    session.error.pub.error_exit = ExitOnError;
    session.error.pub.output_message = DiscardMessage;

    QImage image;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    if (StartDecoding(&session, bytes, static_cast<unsigned long>(data.size()))) {
        // Allocated out here: a QImage must never sit in a frame that a longjmp crosses.
        image = QImage(static_cast<int>(session.info.output_width),
                       static_cast<int>(session.info.output_height), QImage::Format_RGB888);
        if (image.isNull() ||
            !ReadRows(&session, image.bits(), static_cast<std::size_t>(image.bytesPerLine()))) {
            image = QImage();
        }
    }
    jpeg_destroy_decompress(&session.info);
    return image;
}
