// Never compiled: the include rules must refuse the window model's include of its Qt runtime.
#pragma once

#include "ui/qt/qt_runtime.h"
