/*
 * Turns a request body into a list of name and value pairs, with the reader chosen by the
 * Content-Type header, and answers lookups by scanning that list from the front. Repeated names
 * are all kept in the list.
 */
#include "standin/ApiForm.h"

namespace standin {

namespace {

// `prefix` must be in lower case already, since only `text` is folded. Matching just the start
// lets the header carry parameters after the type, such as a charset or a multipart boundary.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

ApiForm ApiForm::parse(const httplib::Request& req) {
    std::vector<std::pair<std::string, std::string>> fields;
    const std::string type = req.get_header_value("Content-Type");
    if (startsWithNoCase(type, "multipart/form-data")) {
        for (const auto& [name, part] : req.files) fields.emplace_back(name, part.content);
    } else if (startsWithNoCase(type, "application/x-www-form-urlencoded")) {
        // Split by hand: the library's parsed params also hold the address's query.
        size_t start = 0;
        // The last item sets `start` to size + 1, which ends the loop. For "a=1&&b" the items are
        // "a=1", an empty one that is skipped, and "b", which becomes a field with an empty value.
        while (start <= req.body.size()) {
            size_t end = req.body.find('&', start);
            if (end == std::string::npos) end = req.body.size();
            std::string item = req.body.substr(start, end - start);
            if (!item.empty()) {
                size_t eq = item.find('=');
                std::string name = item.substr(0, eq);
                std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
                // Decoding comes after the splitting, so an encoded "%26" or "%3D" inside a value
                // is not taken for a separator. The `true` turns "+" into a space.
                fields.emplace_back(httplib::detail::decode_url(name, true),
                                    httplib::detail::decode_url(value, true));
            }
            start = end + 1;
        }
    }
    return ApiForm(std::move(fields));
}

std::optional<std::string> ApiForm::field(const std::string& name) const {
    for (const auto& [n, v] : fields_)
        if (n == name) return v;
    return std::nullopt;
}

std::string ApiForm::text(const std::string& name, const std::string& fallback) const {
    return field(name).value_or(fallback);
}

}  // namespace standin
