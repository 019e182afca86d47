// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes a baseline JPEG with libjpeg and writes it as a 32-bit top-down bitmap file, the form
// the Windows program paints straight from its resources.
// Usage: jpeg_to_bitmap PICTURE.jpg BITMAP.bmp
// A picture libjpeg only warns about (damaged, cut short), a progressive one, one larger than
// 4096 pixels on a side or one that is not colour or grey stops with a message and no output,
// so a damaged picture stops the build instead of leaving an empty box in the window.
#include <csetjmp>
#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr JDIMENSION MaxSide = 4096;

// libjpeg leaves a fatal error by error_exit, which must not return: longjmp back, from
// functions that hold only plain C data, so no destructor is skipped.
struct TErrorManager {
    jpeg_error_mgr pub;  // first: libjpeg knows only a pointer to this part
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

struct TSession {
    jpeg_decompress_struct info;
    TErrorManager error;
};

[[noreturn]] void ExitOnError(j_common_ptr info) {
    auto* error = reinterpret_cast<TErrorManager*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// A warning means the data is damaged: keep its text, and stop after this step.
void KeepWarning(j_common_ptr info, int level) {
    auto* error = reinterpret_cast<TErrorManager*>(info->err);
    if (level < 0) {
        ++info->err->num_warnings;
        (*info->err->format_message)(info, error->message);
    }
}

bool Decode(TSession* session, const std::vector<unsigned char>* jpeg,
            std::vector<unsigned char>* rgb) {
    if (setjmp(session->error.jump) != 0) {
        return false;
    }
    jpeg_decompress_struct* info = &session->info;
    jpeg_mem_src(info, jpeg->data(), static_cast<unsigned long>(jpeg->size()));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK || info->err->num_warnings > 0) {
        return false;
    }
    if (info->progressive_mode || info->image_width > MaxSide || info->image_height > MaxSide) {
        std::snprintf(session->error.message, JMSG_LENGTH_MAX,
                      "progressive or larger than %u pixels on a side", MaxSide);
        return false;
    }
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    const std::size_t stride = std::size_t{info->output_width} * 3;
    rgb->resize(stride * info->output_height);
    while (info->output_scanline < info->output_height && info->err->num_warnings == 0) {
        JSAMPROW row = rgb->data() + info->output_scanline * stride;
        jpeg_read_scanlines(info, &row, 1);
    }
    if (info->err->num_warnings == 0) {
        jpeg_finish_decompress(info);
    }
    return info->err->num_warnings == 0;
}

void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// BITMAPFILEHEADER, BITMAPINFOHEADER (negative height: rows from the top), BGRX pixels.
std::string Bitmap(const std::vector<unsigned char>& rgb, std::uint32_t width,
                   std::uint32_t height) {
    const std::uint32_t headers = 14 + 40;
    const std::uint32_t pixels = width * height * 4;
    std::string out;
    out += "BM";
    Put(out, headers + pixels, 4);
    Put(out, 0, 4);
    Put(out, headers, 4);
    Put(out, 40, 4);
    Put(out, width, 4);
    Put(out, static_cast<std::uint32_t>(-static_cast<std::int32_t>(height)), 4);
    Put(out, 1, 2);       // planes
    Put(out, 32, 2);      // bits per pixel
    Put(out, 0, 4);       // BI_RGB
    Put(out, pixels, 4);  // image size
    Put(out, 3780, 4);    // 96 dots per inch, in dots per metre
    Put(out, 3780, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        out.push_back(static_cast<char>(rgb[i + 2]));
        out.push_back(static_cast<char>(rgb[i + 1]));
        out.push_back(static_cast<char>(rgb[i]));
        out.push_back('\0');
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE.jpg BITMAP.bmp\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> jpeg{std::istreambuf_iterator<char>(in), {}};
    TSession session{};
    session.info.err = jpeg_std_error(&session.error.pub);
    session.error.pub.error_exit = ExitOnError;
    session.error.pub.emit_message = KeepWarning;
    std::snprintf(session.error.message, JMSG_LENGTH_MAX, "%s", "cannot be read");
    jpeg_create_decompress(&session.info);
    std::vector<unsigned char> rgb;
    const bool decoded = !jpeg.empty() && Decode(&session, &jpeg, &rgb);
    const std::uint32_t width = session.info.output_width;
    const std::uint32_t height = session.info.output_height;
    jpeg_destroy_decompress(&session.info);
    if (!decoded) {
        std::fprintf(stderr, "%s: the picture is damaged or not a baseline JPEG (%s)\n", argv[1],
                     session.error.message);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << Bitmap(rgb, width, height);
    if (!out.flush()) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
