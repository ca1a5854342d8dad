// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/BootstrapServices.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A reader of plain JSON that gives up (ok false) on anything else: numbers,
// literals, escapes, control and non-ASCII bytes, deep nesting, or a second
// "services" member.
class PlainReader
{
public:
    // Keeps pointers into data without copying, so the bytes must outlive the reader.
    explicit PlainReader(QByteArrayView data)
        : at(data.data())
        , end(data.data() + data.size())
    {
    }

    // Nullopt means "not plain" rather than "broken": read() then hands the same bytes to
    // QJsonDocument, which gives the verdict and the error text.
    std::optional<QList<BootstrapServices::Service>> document()
    {
        QList<BootstrapServices::Service> services;
        bool seen = false;
        skipSpace();
        if (!object([&](QByteArrayView key) {
                if (key != "services")
                    return value(1);
                if (seen)
                    return false;
                seen = true;
                // A "services" that is no array is stepped over and leaves the list empty, the
                // same answer readJson() gives.
                return peek('[') ? serviceList(services) : value(1);
            }))
            return std::nullopt;
        skipSpace();
        if (at != end)
            return std::nullopt;
        return services;
    }

private:
    // Bounds the recursion of value(), and with it the stack that a deeply nested input can use
    // up.
    static constexpr int maxDepth = 32;

    bool peek(char c) const { return at < end && *at == c; }
    void skipSpace()
    {
        while (at < end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
            ++at;
    }
    // Skips blanks on both sides of c, so after a success the callers can peek at the next token
    // directly. After a failure only blanks have been consumed, which lets another take() try a
    // different character.
    bool take(char c)
    {
        skipSpace();
        if (!peek(c))
            return false;
        ++at;
        skipSpace();
        return true;
    }

    bool string(QByteArrayView *text)
    {
        if (!peek('"'))
            return false;
        const char *start = ++at;
        while (at < end && *at != '"') {
            const unsigned char c = static_cast<unsigned char>(*at);
            // With these refused, the raw bytes between the quotes are the text itself: keys can
            // be compared and strings copied without decoding.
            if (c < 0x20 || c >= 0x80 || c == '\\')
                return false;
            ++at;
        }
        if (at == end)
            return false;
        *text = QByteArrayView(start, at - start);
        ++at;
        return true;
    }

    // "{ key: value, ... }", member(key) reading each value.
    template <typename Member>
    bool object(Member member)
    {
        if (!take('{'))
            return false;
        // The empty object is settled here because the loop insists on a key after "{" and after
        // each comma; a trailing comma therefore fails in string().
        if (take('}'))
            return true;
        do {
            QByteArrayView key;
            if (!string(&key) || !take(':') || !member(key))
                return false;
        } while (take(','));
        return take('}');
    }

    // "[ item, ... ]", item() reading each one.
    template <typename Item>
    bool array(Item item)
    {
        if (!take('['))
            return false;
        if (take(']'))
            return true;
        do {
            if (!item())
                return false;
        } while (take(','));
        return take(']');
    }

    // Any value, stepped over.
    bool value(int depth)
    {
        skipSpace();
        if (depth > maxDepth)
            return false;
        if (peek('{'))
            return object([&](QByteArrayView) { return value(depth + 1); });
        if (peek('['))
            return array([&] { return value(depth + 1); });
        // What is left must be a string; a number or a literal has no opening quote and ends the
        // plain reading.
        QByteArrayView ignored;
        return string(&ignored);
    }

    bool strings(QStringList &into)
    {
        return array([&] {
            QByteArrayView text;
            if (peek('"')) {
                if (!string(&text))
                    return false;
                into.append(QString::fromLatin1(text));
                return true;
            }
            // An item that is no string still takes a place, as an empty string, just as
            // toString() yields in stringsOf().
            into.append(QString());
            // Depth counts from the root object: its members are at 1, the services at 2, their
            // items at 3, and what the lists hold at 4.
            return value(4);
        });
    }

    bool serviceList(QList<BootstrapServices::Service> &services)
    {
        // Each element adds one service, even one of the wrong shape, so positions in the result
        // match those in the file.
        return array([&] {
            BootstrapServices::Service service;
            if (!peek('[')) {
                services.append(service);
                return value(2);
            }
            int items = 0;
            bool lists = true;
            const bool read = array([&] {
                ++items;
                // Only the first two items may be lists to keep: [["a","b"],["u"]] gives entries
                // a, b and urls u, while a third item clears the flag.
                if (items <= 2 && peek('['))
                    return strings(items == 1 ? service.entries : service.urls);
                lists = false;
                return value(3);
            });
            service.pairOfLists = lists && items == 2;
            // Drops what strings() stored before the shape proved wrong; readJson() fills the
            // lists only for a proper pair.
            if (!service.pairOfLists)
                service = BootstrapServices::Service();
            services.append(service);
            return read;
        });
    }

    const char *at;
    const char *end;
};

QStringList stringsOf(const QJsonArray &array)
{
    QStringList strings;
    strings.reserve(array.size());
    for (const QJsonValue &v : array)
        strings.append(v.toString());
    return strings;
}

} // namespace

std::optional<QList<BootstrapServices::Service>> BootstrapServices::read(const QByteArray &data, QString *why)
{
    // The quick reader comes first and must agree with readJson() on whatever it accepts. On
    // success why stays untouched.
    if (std::optional<QList<Service>> plain = readPlain(data))
        return plain;
    return readJson(data, why);
}

std::optional<QList<BootstrapServices::Service>> BootstrapServices::readPlain(QByteArrayView data)
{
    return PlainReader(data).document();
}

std::optional<QList<BootstrapServices::Service>> BootstrapServices::readJson(const QByteArray &data, QString *why)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    // A failure writes through why unchecked, so it must point to a string.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        *why = error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not an object");
        return std::nullopt;
    }
    QList<Service> services;
    const QJsonValue list = doc.object().value(QLatin1String("services"));
    // A valid object without a "services" array is an empty list, not an error.
    if (!list.isArray())
        return services;
    for (const QJsonValue &value : list.toArray()) {
        // toArray() turns a value that is no array into an empty one, which then fails the size
        // test below.
        const QJsonArray pair = value.toArray();
        Service service;
        service.pairOfLists = pair.size() == 2 && pair.at(0).isArray() && pair.at(1).isArray();
        if (service.pairOfLists) {
            service.entries = stringsOf(pair.at(0).toArray());
            service.urls = stringsOf(pair.at(1).toArray());
        }
        services.append(service);
    }
    return services;
}
