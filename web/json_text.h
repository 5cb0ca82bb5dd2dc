#pragma once
// JSON text written piece by piece, for what the page takes over in one
// piece: one string crosses into JavaScript, where JSON.parse makes it
// objects, instead of one call across for every field or output.

#include <string>
#include <string_view>
#include <utility>

namespace greedy::web {

// A JSON value as text: a string, number, flag, null, array or object.
class Json {
public:
    static Json Null() { return Json("null"); }
    static Json Number(int number) { return Json(std::to_string(number)); }
    static Json Flag(bool flag) { return Json(flag ? "true" : "false"); }
    static Json Text(std::string_view text);

    const std::string& Written() const { return text_; }

private:
    friend class JsonArray;
    friend class JsonObject;
    static Json Raw(std::string text) { return Json(std::move(text)); }
    explicit Json(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

// Appends `text` to `out` as a JSON string, quotes included.
void AppendJsonText(std::string& out, std::string_view text);

// An array, item by item.
class JsonArray {
public:
    JsonArray& Add(const Json& item);
    operator Json() const;

private:
    std::string items_;
};

// An array of texts, one for each string of `texts`.
template <typename Range>
Json TextArray(const Range& texts)
{
    JsonArray array;
    for (const auto& text : texts)
        array.Add(Json::Text(text));
    return array;
}

// An object, field by field: JsonObject().With("left", ...).With(...).
class JsonObject {
public:
    JsonObject& With(std::string_view key, const Json& value);
    JsonObject& With(std::string_view key, std::string_view text) { return With(key, Json::Text(text)); }
    JsonObject& With(std::string_view key, const char* text) { return With(key, Json::Text(text)); }
    JsonObject& With(std::string_view key, const std::string& text) { return With(key, Json::Text(text)); }
    JsonObject& With(std::string_view key, int number) { return With(key, Json::Number(number)); }
    JsonObject& With(std::string_view key, bool flag) { return With(key, Json::Flag(flag)); }
    operator Json() const;

private:
    std::string fields_;
};

} // namespace greedy::web
