#pragma once
#include "core/enum.h"
