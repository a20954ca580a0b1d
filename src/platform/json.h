// JSON decoding into maps and lists; a reply that does not parse decodes to nothing.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace qv {

using Json = nlohmann::json;

inline std::optional<Json> decodeJson(const std::string& text) {
    Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

}  // namespace qv
