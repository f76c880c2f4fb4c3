#pragma once
// The version configuration of this run, fetched once at start-up from the version
// endpoint (the tap-check mode, the developer mode or the local version picks the address).
#include <functional>
#include <memory>
#include <string>

#include "core/MainBaseClass.h"
#include "core/VersionDataVo.h"
#include "engine/Owner.h"

class VersionModel : public MainBaseClass<VersionModel> {
  public:
    // Empty until a fetch replaces it; a fetch whose reply fails to fill leaves the new,
    // partly filled object here.
    std::shared_ptr<VersionDataVo> data = std::make_shared<VersionDataVo>();

    // The larger of the float stored under "local_version" (0 when absent) and
    // GameConfig::version.
    float getLocalVersion() const;
    void setLocalVersion(float version);

    // Posts the version request. When it is answered 200 with a JSON object that fills a new
    // VersionDataVo, calls `cb` (while `owner` lives) and then raises
    // "UPDATE_VERSION_CONFIG_FINISH". Any failure is logged (by the HTTP client or its
    // guard) and ends the start-up there.
    void getVersionData(engine::Owner owner, std::function<void()> cb);

  private:
    friend MainBaseClass<VersionModel>;
    VersionModel() = default;
};
