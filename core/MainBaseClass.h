#pragma once
// The singleton base of the main part (HttpClient, VersionModel, ...); see LazySingleton.
#include "core/LazySingleton.h"

template <class T>
using MainBaseClass = LazySingleton<T>;
