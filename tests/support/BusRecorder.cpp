#include "BusRecorder.h"

BusRecorder::BusRecorder(std::initializer_list<std::string> names) {
    for (auto& name : names) {
        GameEventManager::Callback cb = [this, name](const EventValue& v) {
            std::string e = name;
            if (v.isText())
                e += "=" + v.text();
            else if (v.hasValue())
                e += "=<" + (describe_ ? describe_(v) : std::string("value")) + ">";
            events_.push_back(e);
            values_.push_back(v);
        };
        GameEventManager::AddEventListener(name, cb);
        entries_.push_back({name, cb});
    }
}

BusRecorder::~BusRecorder() {
    for (auto& e : entries_) GameEventManager::RemoveEventListner(e.name, e.listener);
}
