#pragma once
// The start scene's bootstrap: fills its progress bar in 0.5 s, then fetches the version
// configuration; once that has filled, it launches the game ("default") and destroys its
// object 3 s later. When the fetch or the fill fails it stays, with its bar full, and
// nothing is launched or retried.
#include <memory>

#include "engine/GameObject.h"
#include "engine/Launcher.h"
#include "engine/ui/Image.h"

class Bootstrap : public engine::Component {
  public:
    // The progress bar; set by the scene.
    std::shared_ptr<engine::ui::Image> prograssbar;
    // What the launcher starts: the two start objects, and the game's screens once the scene
    // adds them.
    engine::GameTypes gameTypes = defaultGameTypes();

    static engine::GameTypes defaultGameTypes();

    void start() override;

    // Launches the game part and starts the self-destruction.
    void Onclick_PassAndLaunch();
    void Onclick_DownLoadAndLaunch() {}
    void Onclick_DownloadSubPackageLoadAndLaunch() {}

    std::string typeName() const override { return "Bootstrap"; }

  private:
    void onFilled();
    void onVersionData();
    void IE_Destroy();
};
