#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace numerilo::cli {

// JSON written by hand, so that keys keep the order a reader expects: an
// object or array built member by member, compact, in UTF-8.
QByteArray jsonString(const QString &text);
// A string, or null where there is none.
QByteArray jsonStringOrNull(const std::optional<QString> &text);
QByteArray jsonStrings(const QStringList &texts);

class JsonObject
{
public:
    JsonObject &add(const char *key, const QByteArray &value);
    JsonObject &add(const char *key, const QString &text) { return add(key, jsonString(text)); }
    QByteArray text() const { return '{' + m_members + '}'; }

private:
    QByteArray m_members;
};

class JsonArray
{
public:
    JsonArray &add(const QByteArray &value);
    QByteArray text() const { return '[' + m_items + ']'; }

private:
    QByteArray m_items;
};

} // namespace numerilo::cli
