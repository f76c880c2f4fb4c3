/*
 * Compares signature and receiver first; copies share one operation object, so pointer equality
 * settles them quickly.
 */
#include "core/Listener.h"

bool operator==(const Listener& a, const Listener& b) {
    if (a.signature_ != b.signature_ || a.receiverAddress_ != b.receiverAddress_) return false;
    if (a.operation_ == b.operation_) return true;
    return a.operation_ && b.operation_ && a.operation_->same(*b.operation_);
}
