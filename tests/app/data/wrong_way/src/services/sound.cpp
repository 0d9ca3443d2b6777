#include "../items/bullet.h"
