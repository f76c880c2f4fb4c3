/*
 * Passes the text unchanged to the SDK singleton's toast call.
 */
#include "ads/AdToast.h"

#include "engine/ads/AdSdk.h"

void AdToast::show(const std::string& text) {
    engine::ads::AdSdk::instance().toast(text);
}
