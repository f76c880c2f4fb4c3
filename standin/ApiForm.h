#pragma once
// The fields of one game API request, as the client sent them: a URL-encoded body or a
// multipart form. The query of the address does not count.
#include <httplib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace standin {

class ApiForm {
  public:
    ApiForm() = default;
    explicit ApiForm(std::vector<std::pair<std::string, std::string>> fields) : fields_(std::move(fields)) {}

    // The body's fields; an empty form for a body of another kind.
    static ApiForm parse(const httplib::Request& req);

    // The first value of that name; nothing when absent.
    std::optional<std::string> field(const std::string& name) const;
    // The value, or `fallback` when absent.
    std::string text(const std::string& name, const std::string& fallback = "") const;
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }

  private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace standin
