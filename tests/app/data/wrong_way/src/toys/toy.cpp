#include "core/flow.h"
