// JSON decoding into maps and lists; a reply that does not parse decodes to nothing.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace qv {

using Json = nlohmann::json;

// JSON text of a value; a text in it that is no valid UTF-8 has its bad bytes replaced, so this never throws.
inline std::string dumpJson(const Json& value, int indent = -1) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

inline std::optional<Json> decodeJson(const std::string& text) {
    Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

}  // namespace qv
