#pragma once
// Masks the player's secrets in text that is about to be logged: server replies, error
// pages, rows and forms.
//
//   engine::log::info("http result=>" + SecretMask::text(body));
//
// JSON members named "pass_key", "id_name", "id_number" or "platform_uid" get their value
// replaced by "***", also inside a JSON document carried as a string value
// ({"a":"{\"pass_key\":\"x\"}"}), URL-encoded in a form value, or URL-encoded as a whole
// string value ({"a":"%7B%22pass_key%22%3A%22x%22%7D"}). Form pairs (name=value, as
// in a URL-encoded body) of those names and of the request signature's "server_time" and
// "server_imei" get the same. Names are compared as the parsers read them: JSON escapes
// ("pass\u005fkey") and percent escapes ("pass%5Fkey") decoded. Empty values and JSON null
// stay as they are: they hide nothing and tell a reader that the field is unset. The text
// needs not be valid JSON; what does not look like one of those members or pairs is left
// alone. The cost is linear in the text's size (texts inside texts are read eight levels
// deep, and deeper ones masked whole).
#include <string>
#include <string_view>

class SecretMask {
  public:
    SecretMask() = delete;

    static constexpr std::string_view kMask = "***";

    static std::string text(std::string_view text);
    // Whether a JSON member of this name is masked ("pass_key", "id_name", "id_number",
    // "platform_uid").
    static bool isSecretMember(std::string_view name);
};
