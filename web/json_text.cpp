/*
 * Builds JSON by appending to strings, with no tree of values behind it. Arrays and objects gather
 * items already written, with commas between them, and get their brackets only on conversion to
 * Json. A builder nothing was added to therefore gives [] or {}.
 */
#include "web/json_text.h"

#include <cstdio>

namespace greedy::web {

void AppendJsonText(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += escape;
            } else {
                // Bytes of UTF-8 sequences pass as they are: JSON text is UTF-8.
                out += c;
            }
        }
    }
    out += '"';
}

Json Json::Text(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    AppendJsonText(out, text);
    return Json(std::move(out));
}

JsonArray& JsonArray::Add(const Json& item)
{
    if (!items_.empty())
        items_ += ',';
    items_ += item.Written();
    return *this;
}

JsonArray::operator Json() const { return Json::Raw("[" + items_ + "]"); }

JsonObject& JsonObject::With(std::string_view key, const Json& value)
{
    if (!fields_.empty())
        fields_ += ',';
    AppendJsonText(fields_, key);
    fields_ += ':';
    fields_ += value.Written();
    return *this;
}

JsonObject::operator Json() const { return Json::Raw("{" + fields_ + "}"); }

} // namespace greedy::web
