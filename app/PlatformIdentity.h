#pragma once
// This installation's platform user id, which the login sends on the phone's platform. It
// is made once, as a fresh GUID text, and kept in the preferences of the data folder (key
// "uuid", the id the login keeps on the desktop editor's platform), so each start logs in as
// the same player and another installation as another. It is never logged.
#include <string>

// The stored id; made and stored first when there is none.
std::string installationPlatformId();
