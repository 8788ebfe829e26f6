#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace numerilo {

// Decodes a JPEG with libjpeg. A corrupt or truncated picture, one that
// cannot be read, and one that asks for more than an About picture may (over
// 4096 pixels a side, over three components, over 32 scans, over 64 MiB of
// libjpeg's memory, over 8 MiB of file) give a null image: the caller goes
// on without it.
QImage decodeJpeg(const QByteArray &bytes);
QImage decodeJpegFile(const QString &path);

} // namespace numerilo
