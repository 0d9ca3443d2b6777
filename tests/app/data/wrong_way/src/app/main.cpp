#include "ui/menu.h"
#include "level/trap.h"
