/*
 * Reads the id from SysPlayerPrefs; an empty result is replaced by a new one, saved before
 * returning.
 */
#include "app/PlatformIdentity.h"

#include "core/SysPlayerPrefs.h"
#include "framework/CommonsFunc.h"

std::string installationPlatformId() {
    constexpr const char* kKey = "uuid";
    std::string id = SysPlayerPrefs::GetValue(kKey);
    if (id.empty()) {
        id = CommonsFunc::uuid();
        SysPlayerPrefs::Save(kKey, id);
    }
    return id;
}
