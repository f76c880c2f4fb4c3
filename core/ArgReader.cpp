/*
 * Walks the argument list with a single index that flags and values both advance, so an argument
 * taken as a value is not read again as a flag.
 */
#include "core/ArgReader.h"

bool ArgReader::next() {
    if (unread_ >= args_.size()) return false;
    flag_ = unread_++;
    return true;
}

bool ArgReader::value(std::string& out) {
    if (unread_ >= args_.size()) {
        error_ = flag() + " needs a value";
        return false;
    }
    out = args_[unread_++];
    return true;
}

bool ArgReader::refuse(const std::string& what, const std::string& value) {
    error_ = flag() + " takes " + what + ", not \"" + value + "\"";
    return false;
}

bool ArgReader::unknown() {
    error_ = "unknown flag \"" + flag() + "\"";
    return false;
}
