#pragma once
#include "core/flow.h"
