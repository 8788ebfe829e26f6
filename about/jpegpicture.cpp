#include "about/jpegpicture.h"

#include <QFile>

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE declared first

#include <jpeglib.h>

namespace numerilo {

namespace {

// What an About picture may ask for. Far above what it needs, far below what
// would cost a second or a quarter gigabyte: the largest picture within these
// bounds decodes in a fraction of a second.
constexpr JDIMENSION kLargestSide = 4096;
constexpr int kMostComponents = 3; // RGB; four would be CMYK
constexpr long kMostLibjpegMemory = 64L << 20; // a progressive picture's coefficients
constexpr int kMostScans = 32; // a usual progressive picture has ten or so
constexpr qint64 kMostBytes = 8LL << 20; // decoding time follows the coded data

// libjpeg's own error handler ends the program; this one jumps back to
// decodeInto(), which gives up on the picture instead.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf recovery;
};

[[noreturn]] void jumpToRecovery(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->recovery, 1);
}

void keepQuiet(j_common_ptr) { }

// Each scan of a progressive picture is a pass over all of it, and a file can
// repeat scans without end; past kMostScans the picture is given up.
void limitScans(j_common_ptr info)
{
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostScans)
        std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->recovery, 1);
}

// Nothing in this frame has a destructor, so a jump back into it from inside
// libjpeg skips no clean-up.
bool decodeInto(const QByteArray &bytes, QImage &image)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpToRecovery;
    errors.base.output_message = keepQuiet;
    if (setjmp(errors.recovery)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMostLibjpegMemory;
    jpeg_progress_mgr progress {};
    progress.progress_monitor = limitScans;
    info.progress = &progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Refused from the header alone, before anything of its size is allocated.
    if (info.image_width > kLargestSide || info.image_height > kLargestSide
        || info.num_components > kMostComponents) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    if (image.isNull()) { // too large to hold
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    // libjpeg only warns about data that ends early or is damaged, and fills
    // in grey: such a picture is not shown either.
    const bool intact = errors.base.num_warnings == 0;
    jpeg_destroy_decompress(&info);
    return intact;
}

} // namespace

QImage decodeJpeg(const QByteArray &bytes)
{
    if (bytes.size() > kMostBytes)
        return {};
    QImage image;
    if (!decodeInto(bytes, image))
        return {};
    return image;
}

QImage decodeJpegFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostBytes)
        return {};
    return decodeJpeg(file.readAll());
}

} // namespace numerilo
