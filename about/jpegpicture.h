#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace numerilo {

// Decodes a JPEG with libjpeg. A corrupt or truncated picture, or one that
// cannot be read, gives a null image: the caller goes on without it.
QImage decodeJpeg(const QByteArray &bytes);
QImage decodeJpegFile(const QString &path);

} // namespace numerilo
