/*
 * Writes JSON by hand. jsonString quotes and escapes one string, while JsonObject and JsonArray
 * join values that are already JSON text with commas. Nested structures are therefore built from
 * the inside out, with each inner text() passed on as a value.
 */
#include "cli/json.h"

namespace numerilo::cli {

QByteArray jsonString(const QString &text)
{
    // A text read from bytes holds no lone surrogate (bad bytes became
    // U+FFFD), so its UTF-8 is valid; control characters are escaped.
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out += '"';
    // Works on UTF-8 bytes: every byte at or above 0x80 belongs to a multi-byte character and is
    // copied as it is, so only ASCII needs escaping.
    for (const char byte : utf8) {
        const auto c = static_cast<unsigned char>(byte);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                static const char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xf];
            } else {
                out += byte;
            }
        }
    }
    out += '"';
    return out;
}

QByteArray jsonStringOrNull(const std::optional<QString> &text)
{
    return text ? jsonString(*text) : QByteArray("null");
}

QByteArray jsonStrings(const QStringList &texts)
{
    JsonArray array;
    for (const QString &text : texts)
        array.add(jsonString(text));
    return array.text();
}

// The key is written without escaping and the value as given, so the value must already be JSON
// text; each member after the first is preceded by a comma.
JsonObject &JsonObject::add(const char *key, const QByteArray &value)
{
    if (!m_members.isEmpty())
        m_members += ',';
    m_members += '"';
    m_members += key;
    m_members += "\":";
    m_members += value;
    return *this;
}

JsonArray &JsonArray::add(const QByteArray &value)
{
    if (!m_items.isEmpty())
        m_items += ',';
    m_items += value;
    return *this;
}

} // namespace numerilo::cli
