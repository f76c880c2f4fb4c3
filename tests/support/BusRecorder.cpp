/*
 * Subscribes to the given event names on construction and appends each event to two lists in step,
 * so entry i of both belongs to the same event.
 */
#include "BusRecorder.h"

BusRecorder::BusRecorder(std::initializer_list<std::string> names) {
    for (auto& name : names)
        // Owner::none(): the subscription ends with the recorder.
        subscriptions_.push_back(GameEventManager::subscribe(
            name, {engine::Owner::none(), [this, name](const EventValue& v) {
                       // Without a describe function, a non-text value of X is noted as
                       // "X=<value>".
                       std::string e = name;
                       if (v.isText())
                           e += "=" + v.text();
                       else if (v.hasValue())
                           e += "=<" + (describe_ ? describe_(v) : std::string("value")) + ">";
                       events_.push_back(e);
                       values_.push_back(v);
                   }}));
}
