#pragma once
// The singleton base of the updatable part (ModuleManager, ...); see core/LazySingleton.h.
#include "core/LazySingleton.h"

template <class T>
using BaseClass = LazySingleton<T>;
